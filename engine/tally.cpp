#include "engine/tally.h"

#include <cstddef>

#include "engine/number_words.h"

namespace quillory {
namespace {

// A byte that begins no valid UTF-8 sequence stands for itself, as a value above every code point.
constexpr char32_t StrayByteBase = 0x110000;

struct Character {
    char32_t value;
    std::size_t length;  // bytes taken from the text
};

constexpr bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The character that starts at text[at], which must exist. Only well-formed sequences decode: no overlong
// forms, no surrogates, nothing above U+10FFFF.
Character DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const Character stray{StrayByteBase + lead, 1};
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondMin = 0xA0;
        } else if (lead == 0xED) {
            secondMax = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondMin = 0x90;
        } else if (lead == 0xF4) {
            secondMax = 0x8F;
        }
    } else {
        return stray;
    }
    if (text.size() - at < length) {
        return stray;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < secondMin || second > secondMax) {
        return stray;
    }
    char32_t value = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return stray;
        }
        value = (value << 6) | (byte & 0x3FU);
    }
    return {value, length};
}

constexpr char32_t FoldAscii(char32_t ch) {
    return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

constexpr bool IsVowel(char32_t folded) {
    return folded == 'A' || folded == 'E' || folded == 'I' || folded == 'O' || folded == 'U';
}

char32_t TestedLetter(std::string_view box) {
    return box.empty() ? U' ' : FoldAscii(DecodeAt(box, 0).value);
}

// What one character adds: bit i is one for Counts[i].
class Classifier {
public:
    explicit Classifier(const TPuzzleSettings& settings)
        : settings_(settings),
          letter1_(TestedLetter(settings.Letter1Text)),
          letter2_(TestedLetter(settings.Letter2Text)) {
        // Filled by marking the few bytes that count, rather than classifying all 128: most texts tallied
        // are number words a few bytes long.
        if (settings.CountVowels) {
            for (const char vowel : std::string_view("AEIOUaeiou")) {
                ascii_[static_cast<unsigned char>(vowel)] |= 1U << Vowels;
            }
        }
        if (settings.CountLetter1) {
            MarkAscii(letter1_, 1U << FirstLetter);
        }
        if (settings.CountLetter2 && !(settings.CountLetter1 && letter2_ == letter1_)) {
            MarkAscii(letter2_, 1U << SecondLetter);
        }
    }

    [[nodiscard]] unsigned char Ascii(unsigned char byte) const { return ascii_[byte]; }

    [[nodiscard]] unsigned char Classify(char32_t ch) const {
        const char32_t folded = FoldAscii(ch);
        unsigned char bits = 0;
        if (settings_.CountLetter1 && folded == letter1_) {
            bits |= 1U << FirstLetter;
        } else if (settings_.CountLetter2 && folded == letter2_) {
            bits |= 1U << SecondLetter;
        }
        if (settings_.CountVowels && IsVowel(folded)) {
            bits |= 1U << Vowels;
        }
        return bits;
    }

private:
    // letter is folded, so it stands for its lower-case form too.
    void MarkAscii(char32_t letter, unsigned bit) {
        if (letter < ascii_.size()) {
            ascii_[letter] |= bit;
            if (letter >= 'A' && letter <= 'Z') {
                ascii_[letter - 'A' + 'a'] |= bit;
            }
        }
    }

    const TPuzzleSettings& settings_;
    char32_t letter1_;
    char32_t letter2_;
    std::array<unsigned char, 0x80> ascii_{};
};

const std::string& WordOf(const TWordTable& WordTable, std::int32_t value, std::string& scratch) {
    if (static_cast<std::size_t>(value) < WordTable.size()) {
        return WordTable[static_cast<std::size_t>(value)].Text;
    }
    scratch = IntToWords(value);
    return scratch;
}

}  // namespace

void CountLetters(const TPuzzleSettings& settings, TWordCountRec& rec) {
    const Classifier classifier(settings);
    const std::string_view text = rec.Text;
    std::array<std::int32_t, 3> counts{};
    for (std::size_t at = 0; at < text.size();) {
        unsigned char bits = 0;
        if (const auto byte = static_cast<unsigned char>(text[at]); byte < 0x80) {
            bits = classifier.Ascii(byte);
            ++at;
        } else {
            const Character ch = DecodeAt(text, at);
            bits = classifier.Classify(ch.value);
            at += ch.length;
        }
        counts[FirstLetter] += static_cast<std::int32_t>(bits & 1U);
        counts[SecondLetter] += static_cast<std::int32_t>((bits >> 1U) & 1U);
        counts[Vowels] += static_cast<std::int32_t>((bits >> 2U) & 1U);
    }
    rec.Counts = counts;
}

bool CandidateFits(const TWordCountRec& SentenceTally, const TWordTable& WordTable, std::int32_t a,
                   std::int32_t b, std::int32_t c) {
    const auto inTable = [&](std::int32_t value) {
        return static_cast<std::size_t>(value) < WordTable.size();
    };
    for (const std::int32_t value : {a, b, c}) {
        if (value >= 0 && !inTable(value)) {
            return false;
        }
    }
    // Summed wide: a statement of billions of characters must not overflow.
    std::array<std::int64_t, 3> totals{SentenceTally.Counts[0], SentenceTally.Counts[1],
                                       SentenceTally.Counts[2]};
    for (const std::int32_t value : {a, b, c}) {
        if (value >= 0) {
            const auto& counts = WordTable[static_cast<std::size_t>(value)].Counts;
            for (std::size_t k = 0; k < totals.size(); ++k) {
                totals[k] += counts[k];
            }
        }
    }
    return TotalsMatch(totals, a, b, c);
}

std::string CandidatePhrase(const TPuzzleSettings& settings, const TWordTable& WordTable, std::int32_t a,
                            std::int32_t b, std::int32_t c) {
    std::string phrase;
    std::string scratch;
    const auto appendLetterCount = [&](std::int32_t value, const std::string& letterText) {
        if (value >= 0) {
            phrase.append(WordOf(WordTable, value, scratch)).append(" ").append(letterText).append("'s, ");
        }
    };
    appendLetterCount(a, settings.Letter1Text);
    appendLetterCount(b, settings.Letter2Text);
    if (c >= 0) {
        phrase.append(WordOf(WordTable, c, scratch)).append(" vowels");
    }
    if (!phrase.empty() && phrase.front() >= 'a' && phrase.front() <= 'z') {
        phrase.front() = static_cast<char>(phrase.front() - 'a' + 'A');
    }
    return phrase;
}

TCandidate TestCandidate(const TPuzzleSettings& settings, const TWordCountRec& SentenceTally,
                         const TWordTable& WordTable, std::int32_t a, std::int32_t b, std::int32_t c) {
    return {CandidateFits(SentenceTally, WordTable, a, b, c), CandidatePhrase(settings, WordTable, a, b, c)};
}

}  // namespace quillory
