// SPDX-License-Identifier: MIT
#include "tally.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "number_words.h"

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
    return folded == U'A' || folded == U'E' || folded == U'I' || folded == U'O' || folded == U'U';
}

char32_t TestedLetter(std::string_view box) {
    return box.empty() ? U' ' : FoldAscii(DecodeAt(box, 0).value);
}

bool InTable(const TWordTable& WordTable, std::int32_t value) {
    return value < 0 || static_cast<std::size_t>(value) < WordTable.size();
}

bool AllInTable(const TWordTable& WordTable, std::int32_t a, std::int32_t b, std::int32_t c) {
    return InTable(WordTable, a) && InTable(WordTable, b) && InTable(WordTable, c);
}

}  // namespace

void CountLetters(const TPuzzleSettings& settings, TWordCountRec& rec) {
    const char32_t letter1 = TestedLetter(settings.Letter1Text);
    const char32_t letter2 = TestedLetter(settings.Letter2Text);
    const std::string_view text = rec.Text;
    // Counted wide, then stopped at the largest 32-bit count, far above any count a candidate can reach.
    std::array<std::int64_t, 3> counts{};
    for (std::size_t at = 0; at < text.size();) {
        const Character ch = DecodeAt(text, at);
        at += ch.length;
        const char32_t folded = FoldAscii(ch.value);
        if (settings.CountLetter1 && folded == letter1) {
            ++counts[FirstLetter];
        } else if (settings.CountLetter2 && folded == letter2) {
            ++counts[SecondLetter];
        }
        if (settings.CountVowels && IsVowel(folded)) {
            ++counts[Vowels];
        }
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        rec.Counts[k] = static_cast<std::int32_t>(
            std::min<std::int64_t>(counts[k], std::numeric_limits<std::int32_t>::max()));
    }
}

void TallyWordsUpTo(const TPuzzleSettings& settings, TWordTable& WordTable, std::int32_t largest) {
    for (auto n = static_cast<std::int32_t>(WordTable.size()); n <= largest; ++n) {
        TWordCountRec& entry = WordTable.emplace_back();
        entry.Text = IntToWords(n);
        CountLetters(settings, entry);
    }
}

std::array<std::int32_t, 3> CountTotals(const TWordCountRec& SentenceTally, const TWordTable& WordTable,
                                        std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::array<std::int32_t, 3> values{a, b, c};
    std::array<std::int32_t, 3> totals{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Summed wide: a statement's count may be as large as a 32-bit count gets.
        std::int64_t total = SentenceTally.Counts[k];
        for (const std::int32_t value : values) {
            if (value >= 0) {
                total += WordTable[static_cast<std::size_t>(value)].Counts[k];
            }
        }
        totals[k] = static_cast<std::int32_t>(
            std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    }
    return totals;
}

std::array<bool, 3> CountsHold(const TWordCountRec& SentenceTally, const TWordTable& WordTable,
                               std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::array<std::int32_t, 3> values{a, b, c};
    const std::array<std::int32_t, 3> totals = CountTotals(SentenceTally, WordTable, a, b, c);
    std::array<bool, 3> holds{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        holds[k] = values[k] < 0 || totals[k] == values[k];
    }
    return holds;
}

bool CandidateFits(const TWordCountRec& SentenceTally, const TWordTable& WordTable, std::int32_t a,
                   std::int32_t b, std::int32_t c) {
    if (!AllInTable(WordTable, a, b, c)) {
        return false;
    }
    const auto holds = CountsHold(SentenceTally, WordTable, a, b, c);
    return holds[FirstLetter] && holds[SecondLetter] && holds[Vowels];
}

std::string CandidatePhrase(const TPuzzleSettings& settings, const TWordTable& WordTable, std::int32_t a,
                            std::int32_t b, std::int32_t c) {
    const auto wordOf = [&WordTable](std::int32_t value) -> const std::string& {
        return WordTable[static_cast<std::size_t>(value)].Text;
    };
    std::string phrase;
    const auto appendLetterCount = [&](std::int32_t value, const std::string& letterText) {
        if (value >= 0) {
            phrase.append(wordOf(value)).append(" ").append(letterText).append("'s, ");
        }
    };
    appendLetterCount(a, settings.Letter1Text);
    appendLetterCount(b, settings.Letter2Text);
    if (c >= 0) {
        phrase.append(wordOf(c)).append(" vowels");
    }
    if (!phrase.empty() && phrase.front() >= 'a' && phrase.front() <= 'z') {
        phrase.front() = static_cast<char>(phrase.front() - 'a' + 'A');
    }
    return phrase;
}

TCandidate TestCandidate(const TPuzzleSettings& settings, const TWordCountRec& SentenceTally,
                         const TWordTable& WordTable, std::int32_t a, std::int32_t b, std::int32_t c) {
    if (!AllInTable(WordTable, a, b, c)) {
        return {};
    }
    return {CandidateFits(SentenceTally, WordTable, a, b, c), CandidatePhrase(settings, WordTable, a, b, c)};
}

}  // namespace quillory
