// Puzzle commands: what the window's two buttons run. Includes the whole engine.
//
// Both commands start from whatever SentenceTally and WordTable hold, rebuild them for the settings and
// return the answer lines; nothing is kept between calls.
//
// SolvePuzzle tries, for each switched-on count, every value from the statement's own count up to MaxCount
// (a switched-off count takes the single value -1), and lists an empty line and the phrase for each
// candidate that fits, or "No solution".
//
// CheckGuesses reads the guess of each switched-on count with WordsToInt. A guess that is not a whole number
// from 0 to 99 gets the line Sorry, "GUESS" is not a number from 0 to 99 (the first such guess, trimmed);
// otherwise the table is widened to the largest guess and the one line says whether the guesses fit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/number_words.h"
#include "engine/tally.h"

namespace quillory {

// Tallies the statement and the words for 0..MaxCount; the table ends up with exactly MaxCount + 1 entries.
void PrepareTallies(const TPuzzleSettings& settings, TWordCountRec& SentenceTally, TWordTable& WordTable);

[[nodiscard]] std::vector<std::string> SolvePuzzle(const TPuzzleSettings& settings,
                                                   TWordCountRec& SentenceTally, TWordTable& WordTable);

[[nodiscard]] std::string CheckGuesses(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                                       TWordTable& WordTable, std::string_view guess1,
                                       std::string_view guess2, std::string_view guess3);

}  // namespace quillory
