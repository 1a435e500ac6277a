// SPDX-License-Identifier: MIT
#include "game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "count_names.h"
#include "puzzle_fixtures.h"

namespace quillory {

// Marks by name in failure messages.
void PrintTo(TGuessMark mark, std::ostream* out) {
    constexpr std::array<const char*, 5> Names{"None", "Holds", "DoesNotHold", "NotANumber", "Revealed"};
    *out << Names.at(static_cast<std::size_t>(mark));
}

namespace {

std::string Described(const TPuzzleSettings& puzzle) {
    return "\"" + puzzle.Sentence + "\" with " + puzzle.Letter1Text + " and " + puzzle.Letter2Text + ", on " +
           std::to_string(puzzle.CountLetter1) + std::to_string(puzzle.CountLetter2) +
           std::to_string(puzzle.CountVowels);
}

void ExpectSamePuzzle(const TPuzzleSettings& actual, const TPuzzleSettings& expected) {
    EXPECT_EQ(Described(actual), Described(expected));
}

TPuzzleSettings Switched(bool letter1, bool letter2, bool vowels, TPuzzleSettings puzzle) {
    puzzle.CountLetter1 = letter1;
    puzzle.CountLetter2 = letter2;
    puzzle.CountVowels = vowels;
    return puzzle;
}

// Everything a game records of how it has gone, to compare with a fresh game.
auto Progress(const TGame& game) {
    return std::tie(game.Checks, game.Hints, game.Revealed, game.HintBox, game.HintStep, game.Solved,
                    game.SolvedChecks, game.SolvedHints);
}

// The one filling of a made puzzle, in words.
std::array<std::string, 3> FillingWords(const TPuzzleSettings& puzzle) {
    TWordCountRec sentence;
    TWordTable table;
    const std::vector<TFilling> fillings = ListFillings(puzzle, sentence, table, 2);
    EXPECT_EQ(fillings.size(), 1U) << Described(puzzle);
    std::array<std::string, 3> words;
    for (std::size_t k = 0; k < words.size() && !fillings.empty(); ++k) {
        words[k] = IntToWords(fillings.front()[k]);
    }
    return words;
}

TEST(Game, StartsTheFirstPuzzleAtTheLevelItIsOf) {
    for (const TLevel level : Levels) {
        const TGame game = FirstGame(LevelFallback(level));
        ExpectSamePuzzle(game.Given, LevelFallback(level));
        EXPECT_EQ(game.Origin, TPuzzleOrigin::First);
        EXPECT_EQ(game.Level, level) << LevelName(level);
    }
}

// Seeds found by trying: 416 makes the same Easy puzzle as 415, and 2574 the same Medium puzzle as 2573; the
// seed after each makes another.
TEST(Game, MakesTheSeedsPuzzleUnlessItIsTheOneShown) {
    struct Case {
        TLevel level;
        std::uint32_t seed;
        TPuzzleSettings shown;
        std::uint32_t madeFrom;
    };
    constexpr std::uint32_t Top = std::numeric_limits<std::uint32_t>::max();
    const Case cases[] = {
        {TLevel::Easy, 415, testing::InitialSettings(), 415},
        {TLevel::Easy, 415, MakePuzzle(TLevel::Easy, 415), 417},
        {TLevel::Easy, 416, MakePuzzle(TLevel::Easy, 416), 417},
        {TLevel::Medium, 2573, MakePuzzle(TLevel::Medium, 2574), 2575},
        // The same statement and letters with a count switched off is another puzzle.
        {TLevel::Medium, 2573, Switched(true, true, false, MakePuzzle(TLevel::Medium, 2573)), 2573},
        // The seeds wrap round.
        {TLevel::Hard, Top, MakePuzzle(TLevel::Hard, Top), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " at " + LevelName(c.level));
        const TGame game = MadeGame(c.level, c.seed, c.shown);
        ExpectSamePuzzle(game.Given, MakePuzzle(c.level, c.madeFrom));
        EXPECT_EQ(game.Origin, TPuzzleOrigin::Made);
        EXPECT_EQ(game.Level, c.level);
    }
}

// 22 December 2026 was a Tuesday.
TEST(Game, GivesTheDaysPuzzleAtTheWeekdaysLevelWithItsNumber) {
    struct Case {
        TDate date;
        TLevel level;
        std::int64_t number;
    };
    const Case cases[] = {
        {{2026, 12, 21}, TLevel::Easy, 0},     // Monday
        {{2026, 12, 22}, TLevel::Medium, 1},   // Tuesday
        {{2026, 12, 25}, TLevel::Medium, 4},   // Friday
        {{2026, 12, 26}, TLevel::Hard, 5},     // Saturday
        {{2026, 12, 27}, TLevel::Hard, 6},     // Sunday
        {{2026, 12, 28}, TLevel::Easy, 7},     // Monday
        {{2028, 2, 29}, TLevel::Medium, 435},  // Tuesday, a leap day
    };
    for (const Case& c : cases) {
        const TGame game = DayGame(c.date);
        SCOPED_TRACE(DateText(c.date.Year, c.date.Month, c.date.Day));
        ExpectSamePuzzle(game.Given, DayPuzzle(c.date.Year, c.date.Month, c.date.Day));
        EXPECT_EQ(game.Origin, TPuzzleOrigin::Day);
        EXPECT_EQ(game.Level, c.level);
        EXPECT_EQ(game.DayNumber, c.number);
        EXPECT_EQ(std::tie(game.Date.Year, game.Date.Month, game.Date.Day),
                  std::tie(c.date.Year, c.date.Month, c.date.Day));
    }
    EXPECT_EQ(GameLine(DayGame({2027, 1, 2})),
              "Today's puzzle, No. 12, 2 January 2027: find the counts of V's, H's and vowels.");
    EXPECT_EQ(GameLine(FirstGame(testing::InitialSettings())),
              "A new puzzle: find the counts of L's, N's and vowels.");
}

TEST(Game, TakesALinkedPuzzleAsTheDaysWhereTheNumbersPuzzleIsTheOneLinked) {
    constexpr std::int32_t LastYear = std::numeric_limits<std::int32_t>::max();
    const std::int64_t lastDay = DayNumber(LastYear, 12, 31);
    struct Case {
        TPuzzleSettings puzzle;
        std::int64_t number;
        bool isDay;
        TDate date;  // with isDay
    };
    const Case cases[] = {
        {DayPuzzle(2027, 1, 2), 12, true, {2027, 1, 2}},
        {DayPuzzle(2026, 12, 22), 1, true, {2026, 12, 22}},
        {DayPuzzle(2028, 2, 29), 435, true, {2028, 2, 29}},
        {DayPuzzle(LastYear, 12, 31), lastDay, true, {LastYear, 12, 31}},
        // Another day's number, a puzzle changed, numbers before No. 1 and past the last.
        {DayPuzzle(2027, 1, 2), 13, false, {}},
        {Switched(true, false, true, DayPuzzle(2027, 1, 2)), 12, false, {}},
        {DayPuzzle(2026, 12, 21), 0, false, {}},
        {DayPuzzle(2026, 12, 20), -1, false, {}},
        {DayPuzzle(2026, 12, 22), lastDay + 1, false, {}},
        {testing::InitialSettings(), std::numeric_limits<std::int64_t>::max(), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("No. " + std::to_string(c.number) + ": " + Described(c.puzzle));
        const TGame game = LinkedGame(c.puzzle, TLevel::Easy, c.number);
        ExpectSamePuzzle(game.Given, c.puzzle);
        if (c.isDay) {
            EXPECT_EQ(game.Origin, TPuzzleOrigin::Day);
            EXPECT_EQ(game.DayNumber, c.number);
            EXPECT_EQ(game.Level, DayLevel(c.date.Year, c.date.Month, c.date.Day));
            EXPECT_EQ(std::tie(game.Date.Year, game.Date.Month, game.Date.Day),
                      std::tie(c.date.Year, c.date.Month, c.date.Day));
        } else {
            EXPECT_EQ(game.Origin, TPuzzleOrigin::Link);
            EXPECT_EQ(game.Level, TLevel::Easy);
            EXPECT_EQ(game.DayNumber, 0);
        }
    }
}

TEST(Game, StartsOverAsTheGameStarted) {
    const TDate date{2027, 1, 2};
    TGame game = DayGame(date);
    const std::array<std::string, 3> words = FillingWords(game.Given);
    for (std::int32_t hint = 0; hint < 3; ++hint) {
        (void)HintGame(game, game.Given, "", "", "");
    }
    (void)CheckGame(game, game.Given, words[0], words[1], words[2]);
    ASSERT_TRUE(game.Solved);
    ASSERT_FALSE(game.Revealed[0].empty());

    const TGame fresh = DayGame(date);
    const TGame again = StartOver(game);
    EXPECT_EQ(Progress(again), Progress(fresh));
    ExpectSamePuzzle(again.Given, fresh.Given);
    EXPECT_EQ(std::tie(again.Origin, again.Level, again.DayNumber, again.Date.Year, again.Date.Month,
                       again.Date.Day),
              std::tie(fresh.Origin, fresh.Level, fresh.DayNumber, fresh.Date.Year, fresh.Date.Month,
                       fresh.Date.Day));
    EXPECT_EQ(GameLine(again), GameLine(fresh));
}

// The start puzzle holds 6 L's, 4 N's and 10 vowels and has two fillings, (6, 5, 16) and (6, 7, 17):
// its L's are in "rectangle", "holds", "L's", "vowels" and "all" (two), its N's in "rectangle", "N's",
// "and" and "in". "six" adds an I; "four" an O and a U; "zero" an E and an O; "sixteen" an N, an I and
// two E's.
struct HintStepCase {
    std::array<std::string, 3> guesses;
    std::int32_t step;
    std::size_t box;
    std::string line;
    std::string word;
    std::array<TGuessMark, 3> marks;
};

void PlayHints(const TPuzzleSettings& puzzle, const std::vector<HintStepCase>& steps) {
    TGame game = FirstGame(puzzle);
    std::int32_t hints = 0;
    for (const HintStepCase& c : steps) {
        SCOPED_TRACE("guesses \"" + c.guesses[0] + "\", \"" + c.guesses[1] + "\", \"" + c.guesses[2] + "\"");
        const THintAnswer hint = HintGame(game, puzzle, c.guesses[0], c.guesses[1], c.guesses[2]);
        hints += c.step > 0 ? 1 : 0;
        EXPECT_EQ(hint.Step, c.step);
        EXPECT_EQ(hint.Answer.Lines, (std::vector<std::string>{c.line}));
        EXPECT_EQ(hint.Word, c.word);
        EXPECT_EQ(hint.Answer.Marks, c.marks);
        EXPECT_EQ(game.Hints, hints);
        if (c.step > 0) {
            EXPECT_EQ(hint.Box, c.box);
        }
    }
}

constexpr TGuessMark None = TGuessMark::None;
constexpr TGuessMark Holds = TGuessMark::Holds;
constexpr TGuessMark Off = TGuessMark::DoesNotHold;
constexpr TGuessMark NaN = TGuessMark::NotANumber;
constexpr TGuessMark Shown = TGuessMark::Revealed;
constexpr std::array<TGuessMark, 3> Unchanged{None, None, None};

TEST(Game, HintsTeachInThreeStepsThenReveal) {
    PlayHints(
        testing::InitialSettings(),
        {
            {{"", "", ""},
             1,
             0,
             "Without its number words, the statement holds six L's: in \"rectangle\", \"holds\", \"L's\", "
             "\"vowels\" and \"all\".",
             "",
             Unchanged},
            {{"", "", ""},
             2,
             0,
             "None of your guesses is a number yet, so it still holds six L's.",
             "",
             Unchanged},
            {{"", "", ""}, 3, 0, "Hint: the count of L's is six.", "six", {Shown, NaN, NaN}},
            {{"six", "", ""},
             1,
             1,
             "Without its number words, the statement holds four N's: in \"rectangle\", \"N's\", \"and\" and "
             "\"in\".",
             "",
             Unchanged},
        });
    // The vowels do not hold beside 6 and 4, while 6 and 4 do beside zero.
    PlayHints(
        testing::InitialSettings(),
        {
            {{"6", "4", "0"},
             1,
             2,
             "Without its number words, the statement holds ten vowels.",
             "",
             Unchanged},
            {{"6", "4", "0"},
             2,
             2,
             "With your words filled in, it holds fifteen vowels, not zero.",
             "",
             Unchanged},
            {{"6", "4", "0"}, 3, 2, "Hint: the count of vowels is sixteen.", "sixteen", {Holds, Off, Shown}},
        });
}

TEST(Game, HintAboutAnotherBoxStartsAgainAtTheFirstStep) {
    PlayHints(
        testing::InitialSettings(),
        {
            {{"", "", ""},
             1,
             0,
             "Without its number words, the statement holds six L's: in \"rectangle\", \"holds\", \"L's\", "
             "\"vowels\" and \"all\".",
             "",
             Unchanged},
            // A right guess beside empty boxes goes untested, and the hint moves on to the N's.
            {{"6", "", ""},
             1,
             1,
             "Without its number words, the statement holds four N's: in \"rectangle\", \"N's\", \"and\" and "
             "\"in\".",
             "",
             Unchanged},
            {{"6", "", ""}, 2, 1, "With your words filled in, it holds four N's.", "", Unchanged},
            {{"6", "4", "0"},
             1,
             2,
             "Without its number words, the statement holds ten vowels.",
             "",
             Unchanged},
        });
}

TEST(Game, HintsNameTheWordsThatHoldTheLetter) {
    struct Case {
        TPuzzleSettings puzzle;
        std::string line;
    };
    // Each with a filling, so that the hint teaches: worked out by hand for the first letter.
    const Case cases[] = {
        {{"My puzzle: __________ z's, __________ Y's, __________ vowels.", "z", "Y"},
         "Without its number words, the statement holds three z's: in \"puzzle\" and \"z's\"."},
        // Apostrophes inside a word belong to it; one that opens or closes a word does not.
        {{"'Tis true, isn't it' __________ T's, __________ Y's, __________ vowels.", "T", "Y"},
         "Without its number words, the statement holds five T's: in \"Tis\", \"true\", \"isn't\", \"it\" "
         "and "
         "\"T's\"."},
        // A letter beyond ASCII is counted in its words.
        {{"Café, __________ é's, __________ Y's, __________ vowels.", "é", "Y"},
         "Without its number words, the statement holds two é's: in \"Café\" and \"é's\"."},
        // Each word once, however written.
        {{"Box box: __________ X's, __________ Y's, __________ vowels.", "X", "Y"},
         "Without its number words, the statement holds three X's: in \"Box\", \"box\" and \"X's\"."},
        // A mark that no word holds: the comma named before "'s", and those after "Hi", "'s" and "Y's".
        {{"Hi, __________ ,'s, __________ Y's, __________ vowels.", ",", "Y"},
         "Without its number words, the statement holds four ,'s."},
        // One letter, said as one.
        {{"Hi: __________ X's, __________ Y's, __________ vowels.", "X", "Y"},
         "Without its number words, the statement holds one X: in \"X's\"."},
    };
    for (const Case& c : cases) {
        TGame game = FirstGame(c.puzzle);
        const THintAnswer hint = HintGame(game, c.puzzle, "", "", "");
        EXPECT_EQ(hint.Answer.Lines, (std::vector<std::string>{c.line})) << Described(c.puzzle);
    }
}

TEST(Game, HintsWithoutAStepWhereThereIsNothingToTeach) {
    const TPuzzleSettings start = testing::InitialSettings();
    struct Case {
        TPuzzleSettings puzzle;
        std::array<std::string, 3> guesses;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Switched(false, false, false, start), {"", "", ""}, {NothingToSolveLine}},
        {start, {"6", "5", "16"}, {"Every count holds already: there is nothing to reveal."}},
        {Switched(true, false, true, start),
         {"", "", ""},
         {"No solution", "No counts from zero to twenty hold all together in this statement."}},
        {Switched(false, false, true, {std::string(21, 'a'), "L", "N"}),
         {"", "", ""},
         {"No solution",
          "Without its number words, the statement already holds twenty-one vowels, more than the twenty "
          "that a "
          "count goes up to."}},
    };
    for (const Case& c : cases) {
        TGame game = FirstGame(c.puzzle);
        const THintAnswer hint = HintGame(game, c.puzzle, c.guesses[0], c.guesses[1], c.guesses[2]);
        EXPECT_EQ(hint.Answer.Lines, c.lines) << Described(c.puzzle);
        EXPECT_EQ(hint.Step, 0);
        EXPECT_EQ(hint.Answer.Marks, Unchanged);
        EXPECT_EQ(game.Hints, 0);
    }
}

TEST(Game, ChecksKeepARevealedBoxAsRevealedWhileItReadsAsTheRevealedNumber) {
    const TPuzzleSettings start = testing::InitialSettings();
    struct Case {
        std::array<std::string, 3> guesses;
        std::array<TGuessMark, 3> marks;
    };
    const Case cases[] = {
        {{"six", "5", "16"}, {Shown, Holds, Holds}},
        {{" 6 ", "7", "16"}, {Shown, Off, Holds}},
        {{"six", "", ""}, {Shown, NaN, NaN}},
        {{"seven", "5", "16"}, {Off, Off, Off}},
    };
    for (const Case& c : cases) {
        TGame game = FirstGame(start);
        for (std::int32_t step = 0; step < 3; ++step) {
            (void)HintGame(game, start, "", "", "");
        }
        ASSERT_EQ(game.Revealed[0], "six");
        const TGameAnswer answer = CheckGame(game, start, c.guesses[0], c.guesses[1], c.guesses[2]);
        EXPECT_EQ(answer.Marks, c.marks) << c.guesses[0] << ", " << c.guesses[1] << ", " << c.guesses[2];
    }
}

TEST(Game, LeavesOnlyARevealedMarkStandingOnceWhatACheckReadChanges) {
    const TPuzzleSettings start = testing::InitialSettings();
    struct Case {
        TPuzzleSettings shown;
        std::array<std::string, 3> guesses;
        std::array<TGuessMark, 3> marks;
    };
    const Case cases[] = {
        {start, {"six", "5", "16"}, {Shown, None, None}},
        {start, {" 6 ", "banana", ""}, {Shown, None, None}},
        {start, {"seven", "5", "16"}, Unchanged},
        {Switched(false, true, true, start), {"six", "5", "16"}, Unchanged},
    };
    for (const Case& c : cases) {
        TGame game = FirstGame(start);
        for (std::int32_t step = 0; step < 3; ++step) {
            (void)HintGame(game, start, "", "", "");
        }
        ASSERT_EQ(game.Revealed[0], "six");
        EXPECT_EQ(StandingMarks(game, c.shown, c.guesses[0], c.guesses[1], c.guesses[2]), c.marks)
            << c.guesses[0] << ", " << c.guesses[1] << ", " << c.guesses[2] << " in " << Described(c.shown);
    }
}

TEST(Game, SolvesOnTheFirstCheckThatHoldsCountingChecksAndHints) {
    const TPuzzleSettings start = testing::InitialSettings();
    TGame game = FirstGame(start);
    EXPECT_EQ(CheckGame(game, start, "six", "four", "ten").Lines,
              (std::vector<std::string>{"Sorry, Six L's, four N's, ten vowels Is not a solution"}));
    (void)HintGame(game, start, "six", "four", "ten");
    EXPECT_EQ(CheckGame(game, start, "six", "seven", "seventeen").Lines,
              (std::vector<std::string>{"Six L's, seven N's, seventeen vowels is correct!",
                                        "Solved in 2 checks with 1 hint."}));
    // A later check says the solve as it was.
    EXPECT_EQ(CheckGame(game, start, "6", "5", "16").Lines.back(), "Solved in 2 checks with 1 hint.");
    EXPECT_EQ(std::tie(game.Checks, game.Solved, game.SolvedChecks, game.SolvedHints),
              std::make_tuple(3, true, 2, 1));

    TGame day = DayGame({2027, 1, 2});
    const std::array<std::string, 3> words = FillingWords(day.Given);
    EXPECT_EQ(CheckGame(day, day.Given, words[0], words[1], words[2]).Lines.back(),
              "Solved No. 12 in 1 check with no hints.");
}

TEST(Game, SolvesNothingInARewrittenPuzzleOrWithEveryCountOff) {
    const TPuzzleSettings start = testing::InitialSettings();
    TGame game = FirstGame(start);
    // The same counts in other punctuation: the guesses hold, but it is not the puzzle given.
    TPuzzleSettings rewritten = start;
    rewritten.Sentence.back() = '!';
    EXPECT_EQ(CheckGame(game, rewritten, "six", "five", "sixteen").Lines,
              (std::vector<std::string>{"Six L's, five N's, sixteen vowels is correct!"}));
    EXPECT_EQ(std::tie(game.Checks, game.Solved), std::make_tuple(1, false));

    const TGameAnswer off = CheckGame(game, Switched(false, false, false, start), "six", "five", "sixteen");
    EXPECT_EQ(off.Lines, (std::vector<std::string>{NothingToSolveLine}));
    EXPECT_EQ(off.Marks, Unchanged);
    EXPECT_EQ(std::tie(game.Checks, game.Solved), std::make_tuple(1, false));
}

TEST(Game, SaysEachMarkInTheVerdictsWords) {
    EXPECT_EQ(GuessMarkText(TGuessMark::None), "");
    EXPECT_EQ(GuessMarkText(TGuessMark::Holds), VerdictText(TCountVerdict::Holds));
    EXPECT_EQ(GuessMarkText(TGuessMark::DoesNotHold), VerdictText(TCountVerdict::DoesNotHold));
    EXPECT_EQ(GuessMarkText(TGuessMark::NotANumber), VerdictText(TCountVerdict::NotANumber));
    EXPECT_EQ(GuessMarkText(TGuessMark::Revealed), "Revealed by a hint");
    const TPuzzleSettings puzzle{"", "l", "N"};
    EXPECT_EQ(GuessMarkLines(puzzle, {TGuessMark::Revealed, TGuessMark::None, TGuessMark::DoesNotHold}),
              (std::vector<std::string>{"L's: revealed by a hint", "Vowels: this count does not hold"}));
    EXPECT_EQ(GuessMarkLines(puzzle, {TGuessMark::None, TGuessMark::NotANumber, TGuessMark::None}),
              (std::vector<std::string>{"N's: not a number from 0 to 99"}));
}

TEST(Game, NamesTheLevelsAndReadsTheirNames) {
    const std::tuple<std::string, TLevel> cases[] = {
        {"easy", TLevel::Easy},     {"Easy", TLevel::Easy},      {"HARD", TLevel::Hard},
        {"medium", TLevel::Medium}, {"", TLevel::Medium},        {"easy ", TLevel::Medium},
        {"eas", TLevel::Medium},    {"hardest", TLevel::Medium},
    };
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(LevelFromName(name), level) << '"' << name << '"';
    }
    EXPECT_EQ(LevelName(TLevel::Easy), "Easy");
    EXPECT_EQ(LevelName(TLevel::Medium), "Medium");
    EXPECT_EQ(LevelName(TLevel::Hard), "Hard");
}

TEST(Game, WritesTheFragmentAsABrowserFormEncodesIt) {
    const TPuzzleSettings start = testing::InitialSettings();
    const TGame day = DayGame({2027, 1, 2});
    TPuzzleSettings dayRewritten = day.Given;
    dayRewritten.Letter2Text = "S";
    struct Case {
        TGame game;
        TPuzzleSettings shown;
        TLevel chosen;
        std::string fragment;
    };
    const Case cases[] = {
        {FirstGame(start), start, TLevel::Medium,
         "#s=This+rectangle+holds+__________+L%27s%2C+%0A__________+N%27s%2C+and+__________+vowels+%0Ain+all."
         "%0A"
         "&a=L&b=N&on=111&level=medium"},
        {FirstGame(start),
         {"Ça*-._~+&=#%", "é", "", true, false, true},
         TLevel::Easy,
         "#s=%C3%87a*-._%7E%2B%26%3D%23%25&a=%C3%A9&b=&on=101&level=easy"},
        {day, day.Given, TLevel::Easy,
         "#s=On+this+card+there+are+__________+V%27s%2C+__________+H%27s%2C+and+__________+vowels."
         "&a=V&b=H&on=111&level=easy&no=12"},
        // The day's puzzle changed, or given in another game, is no longer the day's.
        {day, dayRewritten, TLevel::Hard,
         "#s=On+this+card+there+are+__________+V%27s%2C+__________+H%27s%2C+and+__________+vowels."
         "&a=V&b=S&on=111&level=hard"},
        {LinkedGame(day.Given, TLevel::Hard, 13), day.Given, TLevel::Hard,
         "#s=On+this+card+there+are+__________+V%27s%2C+__________+H%27s%2C+and+__________+vowels."
         "&a=V&b=H&on=111&level=hard"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PuzzleFragment(c.game, c.shown, c.chosen), c.fragment);
    }
}

TEST(Game, SharesTheResultAndTheLink) {
    const std::string link = "https://quillory.example/#s=x";
    TGame day = DayGame({2027, 1, 2});
    EXPECT_EQ(ShareText(day, link),
              "Quillory No. 12, 2 January 2027: not solved yet\n" + link);
    const std::array<std::string, 3> words = FillingWords(day.Given);
    (void)CheckGame(day, day.Given, "", "", "");
    (void)HintGame(day, day.Given, "", "", "");
    EXPECT_EQ(ShareText(day, link),
              "Quillory No. 12, 2 January 2027: not solved yet, 1 check and 1 hint so far\n" + link);
    EXPECT_EQ(SolvedLine(day), "Not solved yet, 1 check and 1 hint so far.");
    (void)CheckGame(day, day.Given, words[0], words[1], words[2]);
    EXPECT_EQ(ShareText(day, link),
              "Quillory No. 12, 2 January 2027: solved in 2 checks with 1 hint\n" + link);

    TGame made = MadeGame(TLevel::Easy, 415, testing::InitialSettings());
    const std::array<std::string, 3> madeWords = FillingWords(made.Given);
    (void)CheckGame(made, made.Given, madeWords[0], madeWords[1], madeWords[2]);
    EXPECT_EQ(ShareText(made, link), "Quillory (Easy): solved in 1 check with no hints\n" + link);

    // A day before No. 1, as a clock set back gives, goes by its date alone.
    TGame early = DayGame({2026, 3, 2});
    const std::array<std::string, 3> earlyWords = FillingWords(early.Given);
    (void)CheckGame(early, early.Given, earlyWords[0], earlyWords[1], earlyWords[2]);
    EXPECT_EQ(ShareText(early, link), "Quillory, 2 March 2026: solved in 1 check with no hints\n" + link);
    EXPECT_EQ(SolvedLine(early), "Solved in 1 check with no hints.");
    EXPECT_EQ(PuzzleFragment(early, early.Given, TLevel::Medium).find("&no="), std::string::npos);
}

TEST(Game, SharesNoWordOfTheAnswer) {
    const std::string link = "https://quillory.example/";
    // A fortnight of days, every level among them, each solved with hints, then with none.
    for (std::int32_t day = 1; day <= 14; ++day) {
        for (const std::int32_t hints : {3, 0}) {
            TGame game = DayGame({2027, 3, day});
            const std::array<std::string, 3> words = FillingWords(game.Given);
            for (std::int32_t hint = 0; hint < hints; ++hint) {
                (void)HintGame(game, game.Given, "", "", "");
            }
            (void)CheckGame(game, game.Given, words[0], words[1], words[2]);
            ASSERT_TRUE(game.Solved) << Described(game.Given);
            std::string text = ShareText(game, link);
            for (char& c : text) {
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            for (const std::string& word : words) {
                EXPECT_EQ(text.find(word), std::string::npos) << "\"" << word << "\" in: " << text;
            }
        }
    }
}

}  // namespace
}  // namespace quillory
