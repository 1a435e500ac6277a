// SPDX-License-Identifier: MIT
// Any bytes as a typed guess. WordsToInt must be pure, stay within its range, and read every integer
// literal of the accepted form as the value that an independent parse (std::from_chars) gives.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "number_words.h"

namespace {

// Optional sign, then decimal digits, or hex digits after "$", "x" or "0x"; text is already trimmed and
// lower-cased.
std::optional<std::int32_t> ReferenceLiteral(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x')) {
        base = 16;
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (base == 16) {
        if (magnitude > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    }
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    if (magnitude > static_cast<std::uint64_t>(limit)) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string TrimmedLowerCase(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    std::string lowered;
    for (const char ch : text) {
        lowered += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + ('a' - 'A')) : ch;
    }
    return lowered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t value = quillory::WordsToInt(text);
    if (quillory::WordsToInt(text) != value) {
        std::abort();
    }
    if (const auto literal = ReferenceLiteral(TrimmedLowerCase(text))) {
        if (value != *literal) {
            std::abort();
        }
    } else if (value < -1 || value > 99) {
        // Not a literal: only a number word (0..99) or -1 remains.
        std::abort();
    }
    return 0;
}
