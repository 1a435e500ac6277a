// SPDX-License-Identifier: MIT
// Puzzle commands: what the window's two buttons run, and the search for fillings that Solve, the hint and
// the puzzle maker share. Includes the whole engine.
//
// ListFillings and both commands start from whatever SentenceTally and WordTable hold, rebuild them for the
// settings and return their answer; nothing is kept between calls.
//
// ListFillings tries, for each switched-on count, every value from the statement's own count up to MaxCount,
// and for a switched-off count the single value -1, which leaves it untested; the first letter's count is
// outermost. It gives the candidates that fit, as values and in that order, each once, and stops after
// `limit` of them. No value below the statement's own count can fit, as number words only add to it. Of the
// vowel values it tries, for each pair of letter counts, only those whose own word's vowels make up the
// difference between the value and the rest of its total, as no other can hold.
//
// SolvePuzzle lists an empty line and the phrase for each filling that ListFillings gives, or
// "No solution".
//
// With all three counts switched off there is nothing to find or judge: both commands answer with
// NothingToSolveLine alone, and every verdict is NotTested; ListFillings, which says nothing, gives the one
// filling {-1, -1, -1}.
//
// JudgeGuesses reads the guess of each switched-on count with WordsToInt and judges each count on its own
// as well as the three together:
// - a switched-off count is NotTested;
// - a switched-on guess that is not a whole number from 0 to LargestGuess is NotANumber, and while any guess
//   is, the other counts are NotTested (their totals need every number) and the line is
//   Sorry, "GUESS" is not a number from 0 to 99, naming the first such guess, trimmed;
// - otherwise the table is widened to the largest guess, each switched-on count Holds when its total (the
//   statement's count plus that count in the word of every tested guess) equals its guess and DoesNotHold
//   when it does not, and the line says whether the guesses fit: "PHRASE is correct!" exactly when no
//   count DoesNotHold, else "Sorry, PHRASE Is not a solution".
// CheckGuesses is the line alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "number_words.h"
#include "tally.h"

namespace quillory {

// The largest guess that Check reads as a number: the largest that IntToWords spells.
inline constexpr std::int32_t LargestGuess = 99;

inline constexpr const char* NothingToSolveLine =
    "Every count is switched off, so there is nothing to solve: switch one on.";

// Tallies the statement and the words for 0..MaxCount; the table ends up with exactly MaxCount + 1 entries.
void PrepareTallies(const TPuzzleSettings& settings, TWordCountRec& SentenceTally, TWordTable& WordTable);

// The counts of a filling, in the order of TWordCountRec::Counts; -1 for a switched-off count.
using TFilling = std::array<std::int32_t, 3>;

[[nodiscard]] std::vector<TFilling> ListFillings(const TPuzzleSettings& settings,
                                                 TWordCountRec& SentenceTally, TWordTable& WordTable,
                                                 std::size_t limit);

[[nodiscard]] std::vector<std::string> SolvePuzzle(const TPuzzleSettings& settings,
                                                   TWordCountRec& SentenceTally, TWordTable& WordTable);

enum class TCountVerdict { NotTested, Holds, DoesNotHold, NotANumber };

struct TGuessJudgement {
    std::string Line;                         // exactly the line CheckGuesses returns
    std::array<TCountVerdict, 3> Verdicts{};  // first letter, second letter, vowels
};

[[nodiscard]] TGuessJudgement JudgeGuesses(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                                           TWordTable& WordTable, std::string_view guess1,
                                           std::string_view guess2, std::string_view guess3);

[[nodiscard]] std::string CheckGuesses(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                                       TWordTable& WordTable, std::string_view guess1,
                                       std::string_view guess2, std::string_view guess3);

}  // namespace quillory
