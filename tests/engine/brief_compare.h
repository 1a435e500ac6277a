// SPDX-License-Identifier: MIT
// Comparisons of texts and answer lines too long to print: a failure gives both sizes and a short excerpt
// about the first difference, never the texts themselves. For EXPECT_PRED_FORMAT2.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::testing {

// A few bytes of text on either side of `at`, as GoogleTest prints a string.
inline std::string Excerpt(std::string_view text, std::size_t at) {
    constexpr std::size_t Context = 12;
    const std::size_t from = at > Context ? at - Context : 0;
    return ::testing::PrintToString(std::string(text.substr(std::min(from, text.size()), 2 * Context)));
}

inline std::string FirstDifference(std::string_view actual, std::string_view expected) {
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
    return std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
           " bytes, first differing at byte " + std::to_string(at) + ": " + Excerpt(actual, at) + " vs " +
           Excerpt(expected, at);
}

inline ::testing::AssertionResult SameText(const char* actualName, const char* expectedName,
                                           std::string_view actual, std::string_view expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actualName << " differs from " << expectedName << ": " << FirstDifference(actual, expected);
}

inline ::testing::AssertionResult SameLines(const char* actualName, const char* expectedName,
                                            const std::vector<std::string>& actual,
                                            const std::vector<std::string>& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto line = static_cast<std::size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
    auto failure = ::testing::AssertionFailure() << actualName << " differs from " << expectedName << ": "
                                                 << actual.size() << " and " << expected.size() << " lines";
    if (line < actual.size() && line < expected.size()) {
        failure << ", line " << line << " has " << FirstDifference(actual[line], expected[line]);
    } else {
        failure << ", the first " << line << " alike";
    }
    return failure;
}

}  // namespace quillory::testing
