// SPDX-License-Identifier: MIT
#include "tally.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "number_words.h"
#include "puzzle_fixtures.h"

namespace quillory {
namespace {

using namespace std::string_literals;
using Counts = std::array<std::int32_t, 3>;

Counts Tally(const TPuzzleSettings& settings, std::string text) {
    TWordCountRec rec{{-7, -7, -7}, std::move(text)};
    CountLetters(settings, rec);
    return rec.Counts;
}

TEST(CountLetters, TalliesTheNumberWords) {
    // first letter L / second letter N / vowels, for zero .. twenty
    const Counts expected[] = {{0, 0, 2}, {0, 1, 2}, {0, 0, 1}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 0, 1},
                               {0, 1, 2}, {0, 0, 2}, {0, 2, 2}, {0, 1, 1}, {1, 1, 3}, {1, 0, 2}, {0, 1, 3},
                               {0, 1, 4}, {0, 1, 3}, {0, 1, 3}, {0, 2, 4}, {0, 1, 4}, {0, 3, 4}, {0, 1, 1}};
    ASSERT_EQ(std::size(expected), std::size_t{MaxCount} + 1)
        << "the table covers 0 to " << std::size(expected) - 1;
    const TPuzzleSettings settings = testing::InitialSettings();
    for (std::size_t n = 0; n < std::size(expected); ++n) {
        const std::string word = IntToWords(static_cast<std::int32_t>(n));
        EXPECT_EQ(Tally(settings, word), expected[n]) << word;
    }
}

// The text repeated: long enough to be far past any short-text shortcut a counting loop might take.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t k = 0; k < times; ++k) {
        out += text;
    }
    return out;
}

struct CountCase {
    std::string text;
    std::string letter1, letter2;
    bool countLetter1, countLetter2, countVowels;
    Counts expected;
};

TEST(CountLetters, AppliesTheCountingRule) {
    const std::string longText = Repeated("Hello, Nan! ", 20);                         // 240 bytes
    const std::string longAccented = Repeated("\xc3\xa9t\xc3\xa9 ELAN\xc3\x89 ", 16);  // 208 bytes
    const CountCase cases[] = {
        {testing::InitialStatement, "L", "N", true, true, true, {6, 4, 10}},
        {"", "L", "N", true, true, true, {0, 0, 0}},
        {"Yay, y", "L", "N", true, true, true, {0, 0, 1}},
        // Switched-off counts stay zero, in short texts and long ones alike.
        {"Hello, Nan", "L", "N", false, true, false, {0, 2, 0}},
        {"Hello, Nan", "L", "N", true, false, true, {2, 0, 3}},
        {longText, "L", "N", true, true, true, {40, 40, 60}},
        {longText, "L", "N", false, true, true, {0, 40, 60}},
        {longText, "L", "N", true, false, true, {40, 0, 60}},
        {longText, "L", "N", true, true, false, {40, 40, 0}},
        {longAccented, "\xc3\xa9", "N", true, true, true, {32, 16, 32}},
        {longAccented, "\xc3\xa9", "N", false, true, true, {0, 16, 32}},
        {longAccented, "\xc3\xa9", "N", true, false, true, {32, 0, 32}},
        {longAccented, "\xc3\xa9", "N", true, true, false, {32, 16, 0}},
        // The same letter twice: the first switch takes it; with that switch off, the second.
        {"Here we see", "E", "E", true, true, true, {5, 0, 5}},
        {"Here we see", "E", "e", false, true, true, {0, 5, 5}},
        // A tested vowel counts as its letter and as a vowel.
        {"banana", "A", "N", true, true, true, {3, 2, 3}},
        // An empty box tests the space; only a box's first character is tested.
        {"a b c", "", "N", true, true, true, {2, 0, 1}},
        {"Hello", "LL", "N", true, true, true, {2, 0, 2}},
        // A lower-case box counts what the upper-case letter counts, from a to z.
        {"Hello, Nan", "l", "n", true, true, true, {2, 2, 3}},
        {"Zig zag, Zoe", "z", "A", true, true, true, {3, 1, 4}},
        {"Jazz, ZZ Top", "Z", "a", true, true, true, {4, 1, 2}},
        // Blank marks count like any other character.
        {"__________ L's", "_", "L", true, true, true, {10, 1, 0}},
        {"a\0b\0"s, "\0"s, "B", true, true, true, {2, 1, 1}},
        // One character is one code point, and only ASCII folds: an accented letter is neither its base
        // letter nor a vowel.
        {"\xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89", "E", "T", true, true, true, {0, 2, 0}},
        {"\xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89", "\xc3\xa9", "\xc3\x89", true, true, true, {2, 2, 0}},
        {"a\xf0\x9f\x98\x80 b\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80x", "b", true, true, true, {2, 1, 1}},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9", "\xc3\xa9", true, true, true, {2, 0, 0}},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9", "\xc3\xa9", false, true, true, {0, 2, 0}},
        // A stray byte is one character and never swallows the ASCII byte after it.
        {"\xc3(\xc3", "(", "\xc3", true, true, true, {1, 2, 0}},
        {"A\xe2\x82", "\xe2", "A", true, true, true, {1, 1, 1}},
        // Overlong forms, surrogates and values above U+10FFFF are stray bytes, one character each.
        {"\xc0\xaf\xe0\x80\x80", "\x80", "\xc0", true, true, true, {2, 1, 0}},
        {"\xed\xa0\x80\xed\x9f\xbf", "\xed", "\xa0", true, true, true, {1, 1, 0}},
        {"\xf4\x90\x80\x80\xf4\x8f\xbf\xbf", "\xf4", "\x90", true, true, true, {1, 1, 0}},
        // A well-formed sequence is never split: its lead byte alone matches nothing.
        {"\xf0\x9f\x98\x80", "\xf0", "\x80", true, true, true, {0, 0, 0}},
    };
    for (const auto& [text, letter1, letter2, on1, on2, onVowels, expected] : cases) {
        const TPuzzleSettings settings{"", letter1, letter2, on1, on2, onVowels};
        EXPECT_EQ(Tally(settings, text), expected)
            << '"' << text.substr(0, 40) << "\" with " << letter1 << ", " << letter2 << " and switches "
            << on1 << on2 << onVowels;
    }
}

struct CandidateCase {
    std::int32_t a, b, c;
    bool fits;
    std::string phrase;
};

TEST(TestCandidate, JudgesAndPhrasesCandidates) {
    TPuzzleSettings settings = testing::InitialSettings();
    TWordCountRec sentence{{6, 4, 10}, settings.Sentence};
    TWordTable table;
    for (std::int32_t n = 0; n <= MaxCount; ++n) {
        table.push_back({{}, IntToWords(n)});
        CountLetters(settings, table.back());
    }
    constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
    const CandidateCase cases[] = {
        {6, 5, 16, true, "Six L's, five N's, sixteen vowels"},
        {6, 7, 17, true, "Six L's, seven N's, seventeen vowels"},
        {6, 4, 16, false, "Six L's, four N's, sixteen vowels"},
        {-1, -1, -1, true, ""},
        {6, 5, -1, false, "Six L's, five N's, "},
        {-1, -1, 16, false, "Sixteen vowels"},
        {-1, 5, 15, true, "Five N's, fifteen vowels"},
        {-7, 5, std::numeric_limits<std::int32_t>::min(), false, "Five N's, "},
        // Values past the table are never looked up there: they never fit and have no phrase.
        {21, 5, 16, false, ""},
        {6, 5, Int32Max, false, ""},
    };
    for (const auto& [a, b, c, fits, phrase] : cases) {
        const TCandidate candidate = TestCandidate(settings, sentence, table, a, b, c);
        EXPECT_EQ(candidate.Fits, fits) << a << ", " << b << ", " << c;
        EXPECT_EQ(candidate.Phrase, phrase) << a << ", " << b << ", " << c;
    }

    settings.Letter1Text = "";
    EXPECT_EQ(TestCandidate(settings, sentence, table, 11, -1, -1).Phrase, "Eleven 's, ");
    settings.Letter1Text = "LL";
    EXPECT_EQ(TestCandidate(settings, sentence, table, 6, -1, -1).Phrase, "Six LL's, ");

    const TCandidate fromEmptyTable = TestCandidate(settings, sentence, {}, 0, 0, 0);
    EXPECT_FALSE(fromEmptyTable.Fits);
    EXPECT_EQ(fromEmptyTable.Phrase, "");
}

}  // namespace
}  // namespace quillory
