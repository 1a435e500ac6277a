#include "engine/tally.h"

#include <algorithm>
#include <cstddef>
#include <limits>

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
    // Bit n stands for the letter 'A' + n.
    constexpr std::uint32_t VowelBits =
        1U << 0 | 1U << ('E' - 'A') | 1U << ('I' - 'A') | 1U << ('O' - 'A') | 1U << ('U' - 'A');
    return folded - U'A' < 26U && ((VowelBits >> (folded - U'A')) & 1U) != 0;
}

char32_t TestedLetter(std::string_view box) {
    return box.empty() ? U' ' : FoldAscii(DecodeAt(box, 0).value);
}

// The three counts of a stretch of text, packed into one 64-bit word with Counts[k] in bits 21k to 21k + 20,
// so that one addition counts a character in all three.
using PackedCounts = std::uint64_t;
constexpr int FieldBits = 21;
constexpr PackedCounts FieldMask = (PackedCounts{1} << FieldBits) - 1;

// One in the field of Counts[index].
constexpr PackedCounts One(std::size_t index) {
    return PackedCounts{1} << (index * FieldBits);
}

// What one character adds to the packed counts. The counting rule lives here alone.
class Classifier {
public:
    explicit Classifier(const TPuzzleSettings& settings)
        : letter1_(settings.CountLetter1 ? TestedLetter(settings.Letter1Text) : NoCharacter),
          letter2_(settings.CountLetter2 ? TestedLetter(settings.Letter2Text) : NoCharacter),
          countVowels_(settings.CountVowels) {}

    // Free of branches, as it runs for every character of a short text.
    [[nodiscard]] PackedCounts Classify(char32_t ch) const {
        const char32_t folded = FoldAscii(ch);
        const bool first = folded == letter1_;
        const bool second = !first && folded == letter2_;
        const bool vowel = countVowels_ && IsVowel(folded);
        return PackedCounts{first} * One(FirstLetter) + PackedCounts{second} * One(SecondLetter) +
               PackedCounts{vowel} * One(Vowels);
    }

private:
    // Stands for the letter of a switched-off count: no character decodes to it.
    static constexpr char32_t NoCharacter = U'\xFFFFFFFF';

    char32_t letter1_;
    char32_t letter2_;
    bool countVowels_;
};

// Counts the text's characters, with addsOf(byte) for each ASCII byte and the classifier for the rest.
// Each count saturates at the largest 32-bit value, far above any count that a candidate can reach.
template <typename AsciiAdds>
std::array<std::int32_t, 3> Tally(std::string_view text, const Classifier& classifier, AsciiAdds addsOf) {
    // A chunk holds at most FieldMask characters, so that no packed count overflows into the next.
    constexpr std::size_t ChunkBytes = FieldMask;
    std::array<std::int64_t, 3> totals{};
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t chunkEnd = std::min(text.size(), at + ChunkBytes);
        PackedCounts packed = 0;
        while (at < chunkEnd) {
            if (const auto byte = static_cast<unsigned char>(text[at]); byte < 0x80) {
                packed += addsOf(byte);
                ++at;
            } else {
                const Character ch = DecodeAt(text, at);
                packed += classifier.Classify(ch.value);
                at += ch.length;
            }
        }
        for (std::size_t k = 0; k < totals.size(); ++k) {
            totals[k] += static_cast<std::int64_t>((packed >> (k * FieldBits)) & FieldMask);
        }
    }
    std::array<std::int32_t, 3> saturated{};
    for (std::size_t k = 0; k < totals.size(); ++k) {
        saturated[k] = static_cast<std::int32_t>(
            std::min<std::int64_t>(totals[k], std::numeric_limits<std::int32_t>::max()));
    }
    return saturated;
}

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
    const auto classify = [&classifier](unsigned char byte) { return classifier.Classify(byte); };
    // Most texts tallied are number words a few bytes long; only a longer text repays looking its ASCII
    // bytes up in a table made by classifying each of them.
    constexpr std::size_t AsciiBytes = 0x80;
    if (text.size() <= AsciiBytes) {
        rec.Counts = Tally(text, classifier, classify);
        return;
    }
    std::array<PackedCounts, AsciiBytes> asciiTable;  // every entry is set below
    for (std::size_t byte = 0; byte < asciiTable.size(); ++byte) {
        asciiTable[byte] = classify(static_cast<unsigned char>(byte));
    }
    rec.Counts = Tally(text, classifier, [&asciiTable](unsigned char byte) { return asciiTable[byte]; });
}

std::array<std::int64_t, 3> CandidateTotals(const TWordCountRec& SentenceTally, const TWordTable& WordTable,
                                            std::int32_t a, std::int32_t b, std::int32_t c) {
    // Summed wide: a statement's count may be as large as a 32-bit count gets.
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
    return totals;
}

bool CandidateFits(const TWordCountRec& SentenceTally, const TWordTable& WordTable, std::int32_t a,
                   std::int32_t b, std::int32_t c) {
    for (const std::int32_t value : {a, b, c}) {
        if (value >= 0 && static_cast<std::size_t>(value) >= WordTable.size()) {
            return false;
        }
    }
    return TotalsMatch(CandidateTotals(SentenceTally, WordTable, a, b, c), a, b, c);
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
