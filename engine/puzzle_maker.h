// SPDX-License-Identifier: MIT
// Puzzle maker: a new puzzle from a level and a seed, today's puzzle from the date, the same on every
// platform, and the line that announces it.
//
// A made puzzle is one of PuzzleWordings with two different letters of TestedLetters, in upper case, in
// place of its {1} and {2}, all three counts switched on, for which SolvePuzzle finds exactly one filling,
// as ListFillings (commands.h) finds them. The tested letters are the ones that some number word from zero
// to twenty holds: a letter that none holds keeps the statement's own count whatever the filling, so its
// answer would be read off, not reasoned.
//
// Difficulty: MeasureDifficulty plays what a player does first. Write in the statement's own counts (its
// blanks empty), count the letters again with those words in place, write in the new counts, and so on:
// each recount is a round. Where that walk reaches a filling, it settles, and Rounds is how many recounts
// it took; where it goes round in a loop or leaves 0..MaxCount, it never settles, and the player has to
// reason about which words can change which counts. A switched-off count stays untested all the way. LevelOf
// grades a puzzle by that: Easy settles within EasiestRounds rounds, Medium settles later, Hard never
// settles. A round is cheap (a sum of table entries), so the measure costs far less than the search for
// fillings.
//
// MakePuzzle(level, seed): the seed orders the whole table of candidates, every wording with every ordered
// pair of tested letters, in a walk that visits each candidate once, and the maker takes the first candidate
// of the level with exactly one filling; LevelFallback is the answer should a walk find none. MakePuzzle
// with a seed alone makes a Medium puzzle. Only fixed integer arithmetic goes from the seed to the puzzle,
// so a seed makes the same puzzle everywhere.
//
// LevelPool lists every puzzle of a level, once each, in a fixed order that spreads the wordings and the
// letters; it is built on first use, in tens of milliseconds, and kept.
//
// Today's puzzle: DayNumber numbers the days of the proleptic Gregorian calendar from the first release's,
// 22 December 2026, which is day 1 (earlier days have numbers down from 0), with no time zone. DayLevel
// follows the weekday: Monday Easy, Tuesday to Friday Medium, Saturday and Sunday Hard. DayPuzzle takes the
// day's level and steps through that level's pool one puzzle per day of the level, so that a level's
// puzzle comes back only after as many of its days as its pool holds, more than five years for each level.
// The three take a valid date of any 32-bit year.
//
// NewPuzzleLine announces a puzzle by what it asks for, such as
// "A new puzzle: find the counts of T's, S's and vowels.", naming each switched-on count with its letter
// box's text as typed, as the answer phrases do. DayPuzzleLine announces the day's puzzle with its number
// and date, in English whatever the locale, such as
// "Today's puzzle, No. 12, 2 January 2027: find the counts of T's, S's and vowels."; it takes a valid date.
// A day before No. 1, which only a clock set back gives, is named by its date alone.
//
// StartOverLine says that Start Over put back the puzzle being played as it was given.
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
inline constexpr std::array<std::string_view, 42> PuzzleWordings{
    "This rectangle holds __________ {1}'s, __________ {2}'s, and __________ vowels in all.",
    "This sentence holds __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "Look closely: here are __________ {1}'s, __________ {2}'s and __________ vowels.",
    "My own count: __________ {1}'s, __________ {2}'s, __________ vowels.",
    "Just __________ {1}'s, __________ {2}'s, and __________ vowels make up this puzzle.",
    "In this line you will find __________ {1}'s, __________ {2}'s and __________ vowels.",
    "These words contain exactly __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This line was written with __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This puzzle counts itself: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This short statement holds __________ {1}'s, __________ {2}'s and __________ vowels.",
    "One line, three numbers: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Nothing is hidden here but __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Here is a sentence with __________ {1}'s, __________ {2}'s and __________ vowels.",
    "On this card there are __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "This line has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This text has __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "In this box: __________ {1}'s, __________ {2}'s, __________ vowels.",
    "Count with me: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This very line shows __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Right here sit __________ {1}'s, __________ {2}'s and __________ vowels.",
    "What you see: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This sentence has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "I am a sentence with __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Its letters: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This text spells __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Within this box lie __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "Trust me: this line has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Check it: __________ {1}'s, __________ {2}'s and __________ vowels, all in this line.",
    "The truth, in brief: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "These lines hold __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "Strictly speaking, this has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This self-count lists __________ {1}'s, __________ {2}'s and __________ vowels.",
    "My text shows __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Here we find __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Spelled right, this has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This string of words has __________ {1}'s, __________ {2}'s and __________ vowels.",
    "My letters: __________ {1}'s, __________ {2}'s and __________ vowels, no more.",
    "Written here: __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "This claim holds __________ {1}'s, __________ {2}'s and __________ vowels.",
    "Tally this text: __________ {1}'s, __________ {2}'s and __________ vowels.",
    "This frame shows __________ {1}'s, __________ {2}'s, and __________ vowels.",
    "These words hold __________ {1}'s, __________ {2}'s and __________ vowels.",
};

// The letters that some number word from zero to twenty holds, the only ones a made puzzle tests.
inline constexpr std::string_view TestedLetters = "EFGHILNORSTUVWXYZ";

enum class TLevel { Easy, Medium, Hard };
inline constexpr std::array<TLevel, 3> Levels{TLevel::Easy, TLevel::Medium, TLevel::Hard};

// The most rounds of recounting in which an Easy puzzle settles.
inline constexpr std::int32_t EasiestRounds = 2;

struct TDifficulty {
    bool Settles = false;
    std::int32_t Rounds = 0;  // the recounts that reach the filling, where recounting settles
};

// The wording's statement with the letters in place of its first {1} and {2}, where it has them, and the
// letters in the letter boxes.
[[nodiscard]] TPuzzleSettings FillWording(std::string_view wording, char letter1, char letter2);

[[nodiscard]] TDifficulty MeasureDifficulty(const TPuzzleSettings& settings);

[[nodiscard]] TLevel LevelOf(TDifficulty difficulty);

[[nodiscard]] TPuzzleSettings MakePuzzle(TLevel level, std::uint32_t seed);
[[nodiscard]] TPuzzleSettings MakePuzzle(std::uint32_t seed);

// A puzzle of the level with exactly one filling.
[[nodiscard]] TPuzzleSettings LevelFallback(TLevel level);

[[nodiscard]] const std::vector<TPuzzleSettings>& LevelPool(TLevel level);

[[nodiscard]] std::int64_t DayNumber(std::int32_t year, std::int32_t month, std::int32_t day);
[[nodiscard]] TLevel DayLevel(std::int32_t year, std::int32_t month, std::int32_t day);
[[nodiscard]] TPuzzleSettings DayPuzzle(std::int32_t year, std::int32_t month, std::int32_t day);

// A valid date in English, such as "2 January 2027", as DayPuzzleLine writes it.
[[nodiscard]] std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day);

[[nodiscard]] std::string NewPuzzleLine(const TPuzzleSettings& settings);
[[nodiscard]] std::string DayPuzzleLine(const TPuzzleSettings& settings, std::int32_t year,
                                        std::int32_t month, std::int32_t day);

inline constexpr const char* StartOverLine =
    "Started over: the puzzle as it was given, with your guesses cleared.";

}  // namespace quillory
