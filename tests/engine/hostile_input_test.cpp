// SPDX-License-Identifier: MIT
// Huge and odd input through the real commands: every answer is the line the rules give.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "brief_compare.h"
#include "commands.h"
#include "puzzle_fixtures.h"
#include "tally.h"

namespace quillory {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) {
        text += piece;
    }
    return text;
}

constexpr std::size_t MiB = 1U << 20;

TEST(HostileInput, TenMegabyteStatementHasNoSolution) {
    const TPuzzleSettings settings{Repeated(testing::InitialStatement, 10 * MiB), "L", "N"};
    TWordCountRec sentence;
    TWordTable table;
    EXPECT_EQ(SolvePuzzle(settings, sentence, table), Lines{"No solution"});
    EXPECT_GT(sentence.Counts[FirstLetter], 500000);
    EXPECT_EQ(CheckGuesses(settings, sentence, table, "six", "5", "sixteen"),
              "Sorry, Six L's, five N's, sixteen vowels Is not a solution");
}

// Counts of texts of megabytes, exact.
TEST(HostileInput, CountsStayExactAcrossMegabytes) {
    struct Case {
        std::string piece;
        std::size_t copies;
        std::array<std::int32_t, 3> expected;
    };
    const Case cases[] = {
        {"a", 5 * MiB + 3, {0, 0, 5 * MiB + 3}},
        // Multi-byte characters among ASCII ones, each one character.
        {"\xc3\xa9L", 3 * MiB, {3 * MiB, 0, 0}},
        {"Ln\xf0\x9f\x98\x80u", 2 * MiB + 1, {2 * MiB + 1, 2 * MiB + 1, 2 * MiB + 1}},
    };
    const TPuzzleSettings settings = testing::InitialSettings();
    for (const auto& [piece, copies, expected] : cases) {
        TWordCountRec rec{{}, Repeated(piece, piece.size() * copies)};
        CountLetters(settings, rec);
        EXPECT_EQ(rec.Counts, expected) << piece << " x " << copies;
    }
}

// A total that a 32-bit count cannot hold stops at the largest value instead of wrapping round: the
// statement's count plus the count in the words of the one tested value, 0.
TEST(HostileInput, TotalsSaturateAtTheLargestCount) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t statement, words, expected;
    };
    const Case cases[] = {
        {Largest - 1, 1, Largest},
        {Largest, 1, Largest},
        {Largest - 5, 10, Largest},
        {0, 5, 5},
    };
    for (const auto& [statement, words, expected] : cases) {
        const TWordCountRec tally{{statement, statement, statement}, ""};
        const TWordTable table{{{words, words, words}, "zero"}};
        EXPECT_EQ(CountTotals(tally, table, 0, -1, -1),
                  (std::array<std::int32_t, 3>{expected, expected, expected}))
            << statement << " + " << words;
    }
}

// A 32-bit count cannot hold 2^31 characters: it stops at the largest value, which no candidate reaches.
// The text takes 2 GiB, so the test runs only where QUILLORY_TWO_GIB_TEXT=1 asks for it. Where a string
// cannot be that long (a 32-bit size_t), no text can reach the limit either.
TEST(HostileInput, CountsSaturatePastTwoGigabytes) {
    const char* const asked = std::getenv("QUILLORY_TWO_GIB_TEXT");
    if (asked == nullptr || std::string_view(asked) != "1") {
        GTEST_SKIP() << "a text of 2 GiB; QUILLORY_TWO_GIB_TEXT=1 runs it";
    }
    constexpr std::uint64_t Length = (std::uint64_t{1} << 31) + 5;
    if (Length > std::string().max_size()) {
        GTEST_SKIP() << "a string here holds at most " << std::string().max_size() << " characters";
    }
    TWordCountRec rec{{}, std::string(static_cast<std::size_t>(Length), 'A')};
    CountLetters({"", "A", "N"}, rec);
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(rec.Counts, (std::array<std::int32_t, 3>{Largest, 0, Largest}));
}

TEST(HostileInput, MegabyteLetterBoxesShowInFull) {
    const std::string box1 = std::string("L").append(MiB, 'x');
    const std::string box2 = std::string("N").append(Repeated("\xf0\x9f\x98\x80", MiB));
    const TPuzzleSettings settings{testing::InitialStatement, box1, box2};
    TWordCountRec sentence;
    TWordTable table;
    EXPECT_PRED_FORMAT2(testing::SameLines, SolvePuzzle(settings, sentence, table),
                        (Lines{"", "Six " + box1 + "'s, five " + box2 + "'s, sixteen vowels", "",
                               "Six " + box1 + "'s, seven " + box2 + "'s, seventeen vowels"}));
    EXPECT_PRED_FORMAT2(testing::SameText, CheckGuesses(settings, sentence, table, "six", "5", "16"),
                        "Six " + box1 + "'s, five " + box2 + "'s, sixteen vowels is correct!");
}

TEST(HostileInput, MegabyteGuessOfDigitsIsNotANumber) {
    const std::string digits(MiB, '9');
    TWordCountRec sentence;
    TWordTable table;
    EXPECT_PRED_FORMAT2(testing::SameText,
                        CheckGuesses(testing::InitialSettings(), sentence, table, "six", digits, "16"),
                        "Sorry, \"" + digits + "\" is not a number from 0 to 99");
}

struct OddTextCase {
    TPuzzleSettings settings;
    std::string guess1, guess2, guess3;
    Lines solved;
    std::string checked;
};

TEST(HostileInput, NulBytesAndInvalidUtf8InEveryText) {
    const std::string junk = "\0\xff\xc3\xed\xa0\x80\xf4\x90"s;
    const OddTextCase cases[] = {
        // None of the junk is a letter or a vowel, so the statement still counts 6, 4 and 10.
        {{testing::InitialStatement + junk, "L", "N"},
         "\0six\0"s,
         " 5\xff"s,
         "sixteen",
         {"", "Six L's, five N's, sixteen vowels", "", "Six L's, seven N's, seventeen vowels"},
         "Sorry, \"5\xff\" is not a number from 0 to 99"s},
        {{testing::InitialStatement, "L" + junk, "N" + junk},
         "6",
         "s\0ix"s,
         "16",
         {"", "Six L" + junk + "'s, five N" + junk + "'s, sixteen vowels", "",
          "Six L" + junk + "'s, seven N" + junk + "'s, seventeen vowels"},
         "Sorry, \"s\0ix\" is not a number from 0 to 99"s},
        // Junk as the tested letters: each counts as a letter of its own, the statement holds none.
        {{testing::InitialStatement, junk, junk.substr(1), true, true, false},
         "zero",
         "\0\0"s,
         "",
         {"", "Zero " + junk + "'s, zero " + junk.substr(1) + "'s, "},
         "Sorry, \"\" is not a number from 0 to 99"},
    };
    for (const auto& [settings, guess1, guess2, guess3, solved, checked] : cases) {
        TWordCountRec sentence;
        TWordTable table;
        EXPECT_EQ(SolvePuzzle(settings, sentence, table), solved);
        EXPECT_EQ(CheckGuesses(settings, sentence, table, guess1, guess2, guess3), checked);
    }
}

}  // namespace
}  // namespace quillory
