// SPDX-License-Identifier: MIT
// The fuzz targets' reference: the counting rule, the spelling of 0..99, the answer phrase and the whole
// search for fillings, each written the slow, obvious way and sharing no code with the engine, so that the
// targets check the engine against something other than itself. It uses only the engine's plain settings
// struct.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tally.h"

namespace quillory::reference {

// The code points of a UTF-8 text, decoded the slow, obvious way: a sequence is its lead byte's length of
// bytes whose value has no shorter form and is a scalar value; anything else is one stray byte, stood for by
// a value above every code point.
inline std::vector<char32_t> NaiveDecode(std::string_view text) {
    std::vector<char32_t> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >> 5 == 0x6) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >> 4 == 0xE) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >> 3 == 0x1E) {
            length = 4;
            value = lead & 0x07;
        }
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            valid = byte >> 6 == 0x2;
            value = value << 6 | (byte & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && value >= shortest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        if (valid) {
            characters.push_back(value);
            at += length;
        } else {
            characters.push_back(0x110000 + lead);
            at += 1;
        }
    }
    return characters;
}

inline char32_t NaiveUpper(char32_t ch) {
    return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
}

inline std::array<std::int64_t, 3> NaiveCounts(const TPuzzleSettings& settings, std::string_view text) {
    const auto testedLetter = [](std::string_view box) {
        return box.empty() ? U' ' : NaiveUpper(NaiveDecode(box).front());
    };
    const char32_t letter1 = testedLetter(settings.Letter1Text);
    const char32_t letter2 = testedLetter(settings.Letter2Text);
    std::array<std::int64_t, 3> counts{};
    for (const char32_t ch : NaiveDecode(text)) {
        const char32_t upper = NaiveUpper(ch);
        if (settings.CountLetter1 && upper == letter1) {
            ++counts[0];
        } else if (settings.CountLetter2 && upper == letter2) {
            ++counts[1];
        }
        if (settings.CountVowels && std::u32string_view(U"AEIOU").find(upper) != std::u32string_view::npos) {
            ++counts[2];
        }
    }
    return counts;
}

// 0..99 as a reader writes them out.
inline std::string Spelled(std::int32_t n) {
    static const char* const Below20[] = {"zero",    "one",     "two",       "three",    "four",
                                          "five",    "six",     "seven",     "eight",    "nine",
                                          "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                          "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const Tens[] = {"twenty", "thirty",  "forty",  "fifty",
                                       "sixty",  "seventy", "eighty", "ninety"};
    if (n < 20) {
        return Below20[n];
    }
    std::string words = Tens[n / 10 - 2];
    if (n % 10 != 0) {
        words = words + "-" + Below20[n % 10];
    }
    return words;
}

inline std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// A candidate as the answer box words it; a switched-off count (a negative value) is left out.
inline std::string Phrase(const TPuzzleSettings& settings, const std::array<std::int32_t, 3>& values) {
    std::string phrase;
    if (values[0] >= 0) {
        phrase += Spelled(values[0]) + " " + settings.Letter1Text + "'s, ";
    }
    if (values[1] >= 0) {
        phrase += Spelled(values[1]) + " " + settings.Letter2Text + "'s, ";
    }
    if (values[2] >= 0) {
        phrase += Spelled(values[2]) + " vowels";
    }
    return Capitalized(phrase);
}

using WordCounts = std::array<std::array<std::int64_t, 3>, 100>;  // entry n counts Spelled(n)

// The totals of a filling: the statement's counts plus the counts of each tested value's words.
inline std::array<std::int64_t, 3> Totals(const WordCounts& words,
                                          const std::array<std::int64_t, 3>& sentence,
                                          const std::array<std::int32_t, 3>& values) {
    std::array<std::int64_t, 3> totals = sentence;
    for (const std::int32_t value : values) {
        if (value >= 0) {
            for (std::size_t k = 0; k < totals.size(); ++k) {
                totals[k] += words[static_cast<std::size_t>(value)][k];
            }
        }
    }
    return totals;
}

// The counts of every number word 0..99 under the settings.
inline WordCounts CountWords(const TPuzzleSettings& settings) {
    WordCounts words;
    for (std::int32_t n = 0; n < 100; ++n) {
        words[static_cast<std::size_t>(n)] = NaiveCounts(settings, Spelled(n));
    }
    return words;
}

// Whether every tested value (a non-negative one) equals its total.
inline bool Fits(const WordCounts& words, const std::array<std::int64_t, 3>& sentence,
                 const std::array<std::int32_t, 3>& values) {
    const auto totals = Totals(words, sentence, values);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k] >= 0 && totals[k] != values[k]) {
            return false;
        }
    }
    return true;
}

// Every filling with values up to MaxCount, trying each from 0, one by one: a switched-off count is -1.
inline std::vector<std::array<std::int32_t, 3>> Fillings(const TPuzzleSettings& settings) {
    const WordCounts words = CountWords(settings);
    const auto sentence = NaiveCounts(settings, settings.Sentence);
    const std::array<bool, 3> on{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    const auto first = [&on](std::size_t k) { return on[k] ? 0 : -1; };
    const auto last = [&on](std::size_t k) { return on[k] ? MaxCount : -1; };
    std::vector<std::array<std::int32_t, 3>> fillings;
    for (std::int32_t a = first(0); a <= last(0); ++a) {
        for (std::int32_t b = first(1); b <= last(1); ++b) {
            for (std::int32_t c = first(2); c <= last(2); ++c) {
                if (Fits(words, sentence, {a, b, c})) {
                    fillings.push_back({a, b, c});
                }
            }
        }
    }
    return fillings;
}

// Recounting from the statement's own counts, all three tested: the round whose counts are a filling, or 0
// where the counts leave 0..MaxCount or come back to counts already had, as a list of them all shows.
inline std::int32_t RoundsToFilling(const TPuzzleSettings& settings) {
    const WordCounts words = CountWords(settings);
    const auto sentence = NaiveCounts(settings, settings.Sentence);
    std::vector<std::array<std::int64_t, 3>> had;
    std::array<std::int64_t, 3> counts = sentence;
    for (std::int32_t round = 1;; ++round) {
        for (const std::int64_t count : counts) {
            if (count < 0 || count > MaxCount) {
                return 0;
            }
        }
        for (const auto& earlier : had) {
            if (earlier == counts) {
                return 0;
            }
        }
        had.push_back(counts);
        const std::array<std::int32_t, 3> values{static_cast<std::int32_t>(counts[0]),
                                                 static_cast<std::int32_t>(counts[1]),
                                                 static_cast<std::int32_t>(counts[2])};
        counts = Totals(words, sentence, values);
        bool inRange = true;
        for (const std::int64_t count : counts) {
            inRange = inRange && count >= 0 && count <= MaxCount;
        }
        if (inRange && Fits(words, sentence,
                            {static_cast<std::int32_t>(counts[0]), static_cast<std::int32_t>(counts[1]),
                             static_cast<std::int32_t>(counts[2])})) {
            return round;
        }
    }
}

}  // namespace quillory::reference
