// Puzzle maker: a new puzzle from a seed, the same on every platform, and the line that announces it.
//
// MakePuzzle turns a seed into settings for which SolvePuzzle finds exactly one filling: one of
// PuzzleWordings with two different letters from A to Z, in upper case, in place of its {1} and {2}, and all
// three counts switched on. The seed orders the whole table of candidates, every wording with every ordered
// pair of letters, in a walk that visits each candidate once, and the maker takes the first candidate with
// exactly one filling, as ListFillings (commands.h) finds them. Every wording has such a pair, so the walk
// ends with one. Only fixed integer arithmetic goes from the seed to the puzzle, so a seed makes the same
// puzzle everywhere.
//
// DateSeed gives the seed of a day's puzzle: distinct dates from year 0 to year 429495 (months 1 to 12,
// days 1 to 31) give distinct seeds. It takes any three numbers and checks no calendar.
//
// NewPuzzleLine announces a puzzle by what it asks for, such as
// "A new puzzle: find the counts of T's, S's and vowels.", naming each switched-on count with its letter
// box's text as typed, as the answer phrases do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

namespace quillory {

// A statement's blank: where the player writes a count. The counting rule does not read it: an underscore
// is no letter.
inline constexpr std::string_view BlankMark = "__________";

// The statements the maker writes, {1} and {2} standing for the two tested letters. Each has its three
// blanks in the guess boxes' order: first letter, second letter, vowels.
inline constexpr std::array<std::string_view, 5> PuzzleWordings{
    "This rectangle holds __________ {1}'s, __________ {2}'s, and __________ vowels in all.",
    "This sentence holds __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "Look closely: here are __________ {1}'s, __________ {2}'s and __________ vowels.",
    "My own count: __________ {1}'s, __________ {2}'s, __________ vowels.",
    "Just __________ {1}'s, __________ {2}'s, and __________ vowels make up this puzzle.",
};

// The wording's statement with the letters in place of its first {1} and {2}, where it has them, and the
// letters in the letter boxes.
[[nodiscard]] TPuzzleSettings FillWording(std::string_view wording, char letter1, char letter2);

[[nodiscard]] TPuzzleSettings MakePuzzle(std::uint32_t seed);

[[nodiscard]] std::uint32_t DateSeed(std::int32_t year, std::int32_t month, std::int32_t day);

[[nodiscard]] std::string NewPuzzleLine(const TPuzzleSettings& settings);

}  // namespace quillory
