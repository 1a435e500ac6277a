// SPDX-License-Identifier: MIT
// Hint: one count of a filling, for the first guess box that needs it.
//
// GiveHint judges the guesses as JudgeGuesses does and then, in this order:
// - where every switched-on count Holds (all of them, when every count is switched off), there is nothing
//   to reveal: NothingToReveal, even where the guesses go beyond MaxCount, which SolvePuzzle does not try;
// - where SolvePuzzle finds no filling, NoFilling;
// - otherwise it Reveals one count of one filling. The filling is, of those that SolvePuzzle lists, the one
//   that keeps the most guesses that hold, then the one that agrees with the most other guesses, and of
//   those the first. The box is one whose guess is not already that filling's count (some guess is not:
//   guesses that all were would all hold): the first switched-on one whose count does not hold (or whose
//   guess is no number), or, where each of those already has the filling's count, the first whose count
//   holds, which it does only beside the other guesses as they are. An empty box, or a guess beside one
//   that is no number, is judged NotTested, so the next hint passes over a box that a hint has filled, and
//   three hints in a row fill in a whole filling.
// A hint reveals exactly one count; it rebuilds SentenceTally and WordTable, as the commands do.
//
// HintLine words a hint for the answer box: "Hint: the count of T's is seven." (the letter box's text as
// typed), "Every count holds already: there is nothing to reveal." or "No solution", as Solve says it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands.h"

namespace quillory {

enum class THintKind { Reveal, NothingToReveal, NoFilling };

struct THint {
    THintKind Kind = THintKind::NoFilling;
    std::size_t Box = 0;      // with Reveal: FirstLetter, SecondLetter or Vowels
    std::int32_t Value = -1;  // with Reveal: that count in the filling
    std::string Word;         // with Reveal: IntToWords(Value)
};

[[nodiscard]] THint GiveHint(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                             TWordTable& WordTable, std::string_view guess1, std::string_view guess2,
                             std::string_view guess3);

[[nodiscard]] std::string HintLine(const TPuzzleSettings& settings, const THint& hint);

}  // namespace quillory
