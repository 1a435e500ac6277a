// SPDX-License-Identifier: MIT
// Count names and verdict words: how the engine and both front ends name a count and say its verdict.
//
// Each count is named by its letter as its box holds it, or as the vowels: "L's", "N's", "vowels"; the
// hint, the new puzzle's line and the verdicts all take the name from CountName. A guess box is named by its
// count, and each judged count's verdict is said by that name, so that a listener hears which count holds.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "commands.h"

namespace quillory {

// The count's name: the letter box's text and "'s" for FirstLetter and SecondLetter, "vowels" for Vowels.
[[nodiscard]] std::string CountName(const TPuzzleSettings& settings, std::size_t count);

// "This count holds", "This count does not hold", "Not a number from 0 to 99", or empty for NotTested.
[[nodiscard]] std::string VerdictText(TCountVerdict verdict);

// Such as "Guess for the count of L's".
[[nodiscard]] std::string GuessBoxName(const TPuzzleSettings& settings, std::size_t count);

// A line that says something of one count by its name, such as "L's: this count holds": the name begins the
// sentence, and the words, written to stand alone, go on after the colon.
[[nodiscard]] std::string CountLine(const TPuzzleSettings& settings, std::size_t count, std::string words);

// One line for each judged count, in order, such as "L's: this count holds"; none for a count NotTested.
[[nodiscard]] std::vector<std::string> CountVerdictLines(const TPuzzleSettings& settings,
                                                         const std::array<TCountVerdict, 3>& verdicts);

}  // namespace quillory
