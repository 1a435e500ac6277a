// SPDX-License-Identifier: MIT
// Game: the puzzle being played and how it has gone, as both front ends hold it. A front end keeps one TGame,
// passes it with its controls' values to the commands below and shows what they answer: the puzzle for the
// boxes, the answer box's lines, what each guess box shows. Nothing here reads a clock or a random
// generator: the front end gives today's date and a seed of its own.
//
// Which puzzle each command gives:
// - FirstGame: the puzzle that the program opens with, as the front end's form holds it; its level is the
//   one that MeasureDifficulty grades it.
// - MadeGame(level, seed, shown): New Puzzle, MakePuzzle(level, seed), or where that is the puzzle shown, of
//   the seeds after it the first whose puzzle is not, so that a new puzzle never repeats the one it replaces.
// - DayGame(date): Today's Puzzle, DayPuzzle of the date, at the day's level, with its number.
// - LinkedGame(puzzle, level, dayNumber): a puzzle passed in a link; it is the day's puzzle of that number
//   where the number is a day's from No. 1 on and its puzzle is the one linked, else a linked puzzle at the
//   level given.
// Each starts with no checks, no hints and nothing revealed, and StartOver gives the same game again, as it
// started; its line is StartOverLine.
//
// CheckGame judges the guesses as JudgeGuesses does and counts the check. A box whose guess still reads as
// the number that a hint revealed in it shows Revealed rather than its verdict. Where every switched-on count
// holds and the puzzle shown is the one given, the game is solved: the first such check records how many
// checks and hints it took, and the line "… is correct!" gains SolvedLine. A check of a puzzle that the
// player has rewritten judges it all the same but solves nothing. With every count switched off the answer is
// NothingToSolveLine alone, as Solve's, and no check is counted.
//
// HintGame teaches in steps, about the box that GiveHint would fill (the first switched-on count that does
// not hold or has no number; see hint.h):
//   1. what the statement holds of that letter or of vowels without its number words, and for a letter in
//      which of its words (a word is a run of letters, with apostrophes inside it, each word named once):
//      "Without its number words, the statement holds two Z's: in "puzzle".";
//   2. what it holds with the player's number words filled in, against the box's guess where it has one:
//      "With your words filled in, it holds nineteen vowels, not eighteen." (where no guess is a number yet,
//      "None of your guesses is a number yet, so it still holds ...");
//   3. the box filled with that count in a filling, as GiveHint gives it, which shows Revealed from then on.
// With step 3 the answer's Marks are what every box shows after the reveal: Revealed where a revealed word
// stands, elsewhere the verdicts of the guesses as they now are (as a check would show them, counting no
// check). The other answers change no guess, and the front end leaves the marks as they are.
// Once a guess, a letter, a switch or the statement changes, no verdict stands any more, but a revealed word
// does: StandingMarks is Revealed where a switched-on box's guess still reads as the number that a hint
// revealed in it, as CheckGame shows it, and None elsewhere.
// Each Hint on the same box takes the next step; a Hint about another box, or any after step 3, starts again
// at step 1. Every step counts as a hint. Where every switched-on count holds, the answer is HintLine's
// "nothing to reveal"; where no filling exists, "No solution" and why; with every count switched off,
// NothingToSolveLine.
//
// ShareText is a result that gives nothing of the answer away, and the link:
// "Quillory No. 12, 2 January 2027: solved in 3 checks with 1 hint" on a line, the link on the next (a day
// before No. 1, which only a clock set back gives, has no number here, in SolvedLine or in the fragment);
// another puzzle than the day's is named by its level, "Quillory (Easy): ...", and before the solve the line
// says "not solved yet, 2 checks and 1 hint so far" ("not solved yet" alone before any check or hint).
// PuzzleFragment is the link's part after the address:
// "#" and the fields s (statement), a and b (the letter boxes), on (the three switches as 0s and 1s), level
// (easy, medium, hard) and, for the day's puzzle, no (its number), form-encoded as a browser's
// URLSearchParams writes them, so that the page reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "puzzle_maker.h"

namespace quillory {

struct TDate {
    std::int32_t Year = 0, Month = 0, Day = 0;
};

enum class TPuzzleOrigin { First, Made, Day, Link };

struct TGame {
    TPuzzleSettings Given;  // the puzzle as given, which StartOver puts back
    TPuzzleOrigin Origin = TPuzzleOrigin::First;
    TLevel Level = TLevel::Medium;
    TDate Date;                  // with Origin Day: the day's date
    std::int64_t DayNumber = 0;  // with Origin Day: its number, No. 1 on 22 December 2026
    std::int32_t Checks = 0;
    std::int32_t Hints = 0;
    std::array<std::string, 3> Revealed;  // the word a hint revealed in each guess box, or empty
    std::size_t HintBox = 0;              // the box that the last hint was about
    std::int32_t HintStep = 0;            // 0 before any hint, then 1, 2 or 3
    bool Solved = false;
    std::int32_t SolvedChecks = 0;  // with Solved: the checks and hints that the solve took
    std::int32_t SolvedHints = 0;
};

// What a guess box shows: its count's verdict, or Revealed where a hint put in its word.
enum class TGuessMark { None, Holds, DoesNotHold, NotANumber, Revealed };

// What a command answers: the answer box's lines (which BriefAnnouncement makes brief for assistive
// technology) and what each guess box shows.
struct TGameAnswer {
    std::vector<std::string> Lines;
    std::array<TGuessMark, 3> Marks{};
};

struct THintAnswer {
    TGameAnswer Answer;
    std::int32_t Step = 0;  // 1, 2 or 3, or 0 where the hint taught nothing
    std::size_t Box = 0;    // with a step: the box it is about
    std::string Word;       // with step 3: the word put in the box
};

[[nodiscard]] TGame FirstGame(const TPuzzleSettings& puzzle);
[[nodiscard]] TGame MadeGame(TLevel level, std::uint32_t seed, const TPuzzleSettings& shown);
[[nodiscard]] TGame DayGame(TDate date);
[[nodiscard]] TGame LinkedGame(const TPuzzleSettings& puzzle, TLevel level, std::int64_t dayNumber);
[[nodiscard]] TGame StartOver(const TGame& game);

// The line that announces a game's puzzle when it is given: NewPuzzleLine, or DayPuzzleLine for the day's.
[[nodiscard]] std::string GameLine(const TGame& game);

[[nodiscard]] TGameAnswer CheckGame(TGame& game, const TPuzzleSettings& shown, std::string_view guess1,
                                    std::string_view guess2, std::string_view guess3);
[[nodiscard]] THintAnswer HintGame(TGame& game, const TPuzzleSettings& shown, std::string_view guess1,
                                   std::string_view guess2, std::string_view guess3);
[[nodiscard]] std::array<TGuessMark, 3> StandingMarks(const TGame& game, const TPuzzleSettings& shown,
                                                      std::string_view guess1, std::string_view guess2,
                                                      std::string_view guess3);

// "Solved in 3 checks with 1 hint.", "Solved No. 12 in 1 check with no hints."; before the solve,
// "Not solved yet, 2 checks and 1 hint so far." ("Not solved yet." before any check or hint).
[[nodiscard]] std::string SolvedLine(const TGame& game);

// The words of a mark for assistive technology and tooltips, such as "Revealed by a hint"; empty for None.
[[nodiscard]] std::string GuessMarkText(TGuessMark mark);

// What assistive technology hears of the marks, as the eye sees them all at once: a line for each box that
// shows one, in the boxes' order, by its count's name, such as "L's: revealed by a hint".
[[nodiscard]] std::vector<std::string> GuessMarkLines(const TPuzzleSettings& settings,
                                                      const std::array<TGuessMark, 3>& marks);

// "Easy", "Medium", "Hard"; LevelFromName reads those names in any case of A-Z, as the fragment's lower-case
// ones, and gives Medium for any other text.
[[nodiscard]] std::string LevelName(TLevel level);
[[nodiscard]] TLevel LevelFromName(std::string_view name);

// The fragment of the puzzle shown, with the level chosen for New Puzzle and, where the puzzle shown is the
// day's puzzle as given, the day's number.
[[nodiscard]] std::string PuzzleFragment(const TGame& game, const TPuzzleSettings& shown, TLevel chosen);
[[nodiscard]] std::string ShareText(const TGame& game, std::string_view link);

// What a front end says once the result is on the clipboard, and, where the browser cannot copy it, the line
// above the result shown for the player to copy.
inline constexpr const char* ResultCopiedLine =
    "Your result and the puzzle's link are copied: paste them to share them.";
inline constexpr const char* ResultToCopyLine = "Copy your result and the puzzle's link to share them:";

}  // namespace quillory
