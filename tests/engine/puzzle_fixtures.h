// SPDX-License-Identifier: MIT
// Settings shared by the engine tests: the statement and letters the window starts with.
#pragma once

#include "tally.h"

namespace quillory::testing {

inline constexpr const char* InitialStatement =
    "This rectangle holds __________ L's, \n"
    "__________ N's, and __________ vowels \n"
    "in all.\n";

inline TPuzzleSettings InitialSettings() {
    return {InitialStatement, "L", "N"};
}

}  // namespace quillory::testing
