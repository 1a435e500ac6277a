// SPDX-License-Identifier: MIT
#include "number_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace quillory {
namespace {

using namespace std::string_literals;

// Pins down the conversion between counts and their spelling in both directions. IntToWords spells
// 0 to 99 and answers anything else with an empty string, while WordsToInt takes decimal,
// hexadecimal or spelled text and answers -1 for what it cannot read. Tables of cases fix the
// edges of each, and a last loop feeds the output of the first into the second.
struct IntToWordsCase {
    std::int32_t n;
    std::string expected;
};

TEST(IntToWords, SpellsZeroToNinetyNine) {
    const IntToWordsCase cases[] = {
        {0, "zero"},
        {1, "one"},
        {7, "seven"},
        {9, "nine"},
        {10, "ten"},
        {13, "thirteen"},
        {19, "nineteen"},
        {20, "twenty"},
        {21, "twenty-one"},
        {45, "forty-five"},
        {90, "ninety"},
        {99, "ninety-nine"},
        {100, ""},
        {-1, ""},
        {std::numeric_limits<std::int32_t>::max(), ""},
        {std::numeric_limits<std::int32_t>::min(), ""},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(IntToWords(n), expected) << "n = " << n;
    }
}

struct WordsToIntCase {
    std::string text;
    std::int32_t expected;
};

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Hexadecimal digits fill 32 bits and read as two's complement, so $80000000 is the smallest value
// and $ffffffff is -1, the same result as unreadable text. Decimal has to fit the signed range:
// 2147483648 gives -1 as a refusal. Leading zeros do not count towards either limit.
TEST(WordsToInt, ReadsIntegerLiterals) {
    const WordsToIntCase cases[] = {
        {"12", 12},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {" \t\r\n 5\x01 ", 5},
        {"$14", 20},
        {"0x14", 20},
        {"X1f", 31},
        {"0XFF", 255},
        {"-$10", -16},
        {"+x10", 16},
        {"$ffffffff", -1},
        {"$7fffffff", Int32Max},
        {"$80000000", Int32Min},
        {"$00000000001", 1},
        {"2147483647", Int32Max},
        {"-2147483648", Int32Min},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999", -1},
        {"$100000000", -1},
        {"0x", -1},
        {"$", -1},
        {"x", -1},
        {"-", -1},
        {"+", -1},
        {"--5", -1},
        {"+-5", -1},
        {"12abc", -1},
        {"1 2", -1},
        {"0x1g", -1},
        {"$-1", -1},
        {"\xef\xbc\x91", -1},  // a full-width digit one
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WordsToInt(text), expected) << "text = \"" << text << '"';
    }
}

// Words match from the start of the text, and what follows a ten adds to it only if it is a unit:
// "twentyish" and "thirty-ten" keep 20 and 30. The s suffix keeps the NUL in "twenty\0one", which
// would otherwise end the string at "twenty".
TEST(WordsToInt, ReadsNumberWords) {
    const WordsToIntCase cases[] = {
        {"zero", 0},           {"  Twelve ", 12},   {"seventeen", 17}, {"twenty", 20},
        {"Twenty-One", 21},    {"twenty one", 21},  {"twentyone", 21}, {"twenty\0one"s, 21},
        {"forty-two", 42},     {"NINETY-NINE", 99}, {"twentyish", 20}, {"twenty-", 20},
        {"thirty-ten", 30},    {"sixty", 60},       {"", -1},          {" \t ", -1},
        {"dozen", -1},         {"one hundred", -1}, {"banana", -1},    {"tw enty", -1},
        {"\xc3\xa9leven", -1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WordsToInt(text), expected) << "text = \"" << text << '"';
    }
}

// Every spelling the program writes reads back as its value, whatever its case.
TEST(WordsToInt, ReadsBackEverySpelling) {
    // The range stops at 99 because 100 is spelled as an empty string, which reads back as -1.
    for (std::int32_t n = 0; n <= 99; ++n) {
        std::string upper = IntToWords(n);
        for (char& ch : upper) {
            // The cast to unsigned char is needed because toupper is undefined for negative values
            // other than EOF; hyphens pass through unchanged.
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        EXPECT_EQ(WordsToInt(IntToWords(n)), n);
        EXPECT_EQ(WordsToInt(upper), n) << upper;
        // For 21, "twenty-one", "TWENTY-ONE" and "21" all have to give 21.
        EXPECT_EQ(WordsToInt(std::to_string(n)), n);
    }
}

}  // namespace
}  // namespace quillory
