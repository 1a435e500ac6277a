// SPDX-License-Identifier: MIT
#include "number_words.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace quillory {
namespace {

constexpr std::string_view Zero = "zero";
constexpr std::array<std::string_view, 9> Ones = {"one", "two",   "three", "four", "five",
                                                  "six", "seven", "eight", "nine"};
constexpr std::array<std::string_view, 10> Teens = {"ten",      "eleven",  "twelve",  "thirteen",
                                                    "fourteen", "fifteen", "sixteen", "seventeen",
                                                    "eighteen", "nineteen"};
// Tens[t - 2] stands for 10 * t.
constexpr std::array<std::string_view, 8> Tens = {"twenty", "thirty",  "forty",  "fifty",
                                                  "sixty",  "seventy", "eighty", "ninety"};

constexpr bool IsDecimalDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

constexpr std::optional<std::uint32_t> HexDigitValue(char ch) {
    if (IsDecimalDigit(ch)) {
        return static_cast<std::uint32_t>(ch - '0');
    }
    if (ch >= 'a' && ch <= 'f') {
        return static_cast<std::uint32_t>(ch - 'a' + 10);
    }
    return std::nullopt;
}

// Any value of up to 32 bits, taken as a signed 32-bit pattern; a leading "-" negates that pattern.
std::optional<std::int32_t> ParseHex(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char ch : digits) {
        const auto digit = HexDigitValue(ch);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    auto pattern = static_cast<std::uint32_t>(value);
    if (negative) {
        pattern = 0U - pattern;
    }
    return static_cast<std::int32_t>(pattern);
}

// A decimal value that fits a signed 32-bit integer once its sign is applied.
std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (const char ch : digits) {
        if (!IsDecimalDigit(ch)) {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// An optional sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x"; lower case only.
std::optional<std::int32_t> ParseIntegerLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.starts_with('$') || text.starts_with('x')) {
        return ParseHex(text.substr(1), negative);
    }
    if (text.starts_with("0x")) {
        return ParseHex(text.substr(2), negative);
    }
    return ParseDecimal(text, negative);
}

std::string LowerAsciiLetters(std::string_view text) {
    std::string lowered(text);
    for (char& ch : lowered) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return lowered;
}

template <std::size_t N>
std::optional<std::int32_t> IndexOf(const std::array<std::string_view, N>& table, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == word) {
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

// The first tens word that begins the text decides; a ones word at the very end adds its value, and
// whatever lies between the two is ignored ("twenty-one", "twenty one", "twentyone", "twentyish").
std::optional<std::int32_t> ReadCompound(std::string_view text) {
    for (std::size_t t = 0; t < Tens.size(); ++t) {
        if (!text.starts_with(Tens[t])) {
            continue;
        }
        const auto tens = static_cast<std::int32_t>(10 * (t + 2));
        if (text.size() > Tens[t].size()) {
            for (std::size_t u = 0; u < Ones.size(); ++u) {
                if (text.ends_with(Ones[u])) {
                    return tens + static_cast<std::int32_t>(u + 1);
                }
            }
        }
        return tens;
    }
    return std::nullopt;
}

}  // namespace

std::string IntToWords(std::int32_t n) {
    if (n == 0) {
        return std::string(Zero);
    }
    if (n < 0 || n >= 100) {
        return {};
    }
    if (n >= 20) {
        std::string words(Tens[static_cast<std::size_t>(n / 10 - 2)]);
        if (n % 10 > 0) {
            words += '-';
            words += Ones[static_cast<std::size_t>(n % 10 - 1)];
        }
        return words;
    }
    if (n >= 10) {
        return std::string(Teens[static_cast<std::size_t>(n - 10)]);
    }
    return std::string(Ones[static_cast<std::size_t>(n - 1)]);
}

std::string_view TrimControlAndSpace(std::string_view text) {
    const auto isBlank = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::int32_t WordsToInt(std::string_view text) {
    const std::string guess = LowerAsciiLetters(TrimControlAndSpace(text));
    if (const auto literal = ParseIntegerLiteral(guess)) {
        return *literal;
    }
    if (guess == Zero) {
        return 0;
    }
    if (const auto u = IndexOf(Ones, guess)) {
        return *u + 1;
    }
    if (const auto i = IndexOf(Teens, guess)) {
        return *i + 10;
    }
    return ReadCompound(guess).value_or(-1);
}

}  // namespace quillory
