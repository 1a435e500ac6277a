// SPDX-License-Identifier: MIT
// How to play: what a player does and the rules, in a few short lines, one source for both front ends. The
// commands are named as both front ends caption them, whatever the case of their letters.
//
// The numbers in them come from the engine's own limits: MaxCount for the counts, LargestGuess for the
// guesses that a check reads.
#pragma once

#include <string>
#include <vector>

namespace quillory {

[[nodiscard]] std::vector<std::string> HowToPlayLines();

}  // namespace quillory
