// SPDX-License-Identifier: MIT
// Number words: English spellings of 0..99 and the reading of a typed guess.
//
// IntToWords spells 0..99 in lower case ("zero", "thirteen", "twenty-one") and gives the empty string for
// any other value. WordsToInt reads a guess typed as an integer literal (decimal, or hexadecimal after "$",
// "x" or "0x", with an optional sign) or as a number word; it ignores surrounding characters of code 32 and
// below and the case of A-Z, compares bytes, and returns -1 for a text that is neither. A typed negative
// number reads as its own value. Both functions are pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillory {

[[nodiscard]] std::string IntToWords(std::int32_t n);
[[nodiscard]] std::int32_t WordsToInt(std::string_view text);

// The text with every character of code 32 and below removed from both ends.
[[nodiscard]] std::string_view TrimControlAndSpace(std::string_view text);

}  // namespace quillory
