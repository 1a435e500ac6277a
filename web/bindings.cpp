// SPDX-License-Identifier: MIT
// The page's way into the engine: Solve, with the controls' values in and the answer box's text out; the
// game that the page plays, with its commands and their lines; how to play; each box's limit and the line
// that says a text was cut to it, and the links' lines; the guess boxes' names; and the brief announcement of
// an answer.
// Strings cross as UTF-8. A puzzle comes in as six arguments, statement, letter1, letter2, countLetter1,
// countLetter2, countVowels, before any others, and goes out as an object with those six fields. A game's
// marks cross by their names in the engine ("Holds", "Revealed", "None"), and so do its origin ("First",
// "Made", "Day", "Link") and its levels ("Easy", "Medium", "Hard").
//
// The game is a plain object, so that the page can keep it in history.state: {given (a puzzle), origin,
// level, date: {year, month, day}, dayNumber, checks, hints, revealed: [three words], hintBox, hintStep,
// solved, solvedChecks, solvedHints}. The page passes it back as it got it, and each command that changes it
// returns the changed game:
//   firstGame(puzzle), madeGame(shown puzzle, level, seed), dayGame(year, month, day),
//   linkedGame(puzzle, level, dayNumber), startOver(game) -> game;
//   gameLine(game), shareText(game, link) -> string; resultCopiedLine(), resultToCopyLine() -> the lines
//   that say the result is copied, or is there to copy by hand;
//   checkGame(shown puzzle, game, guess1, guess2, guess3) -> {game, lines, marks, said, heard};
//   hintGame(shown puzzle, game, guess1, guess2, guess3) -> {game, lines, step, box, word, marks, said,
//   heard}; standingMarks(shown puzzle, game, guess1, guess2, guess3) -> {marks, said};
//   puzzleFragment(shown puzzle, game, chosen level) -> "#s=...".
// lines are the answer box's lines joined with line feeds; marks are what each guess box shows, by name, and
// said their words (empty for "None"); heard is a line for each mark, by its count's name, for assistive
// technology.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "announcement.h"
#include "box_limits.h"
#include "commands.h"
#include "count_names.h"
#include "game.h"
#include "how_to_play.h"
#include "links.h"
#include "puzzle_maker.h"

namespace {

using quillory::TPuzzleSettings;

// A command on the puzzle, bound for the page: the puzzle's six arguments, then the command's own.
template <auto Command>
struct OnPuzzle;

template <typename Result, typename... Rest, Result (*Command)(const TPuzzleSettings&, Rest...)>
struct OnPuzzle<Command> {
    static Result Call(const std::string& statement, const std::string& letter1, const std::string& letter2,
                       bool countLetter1, bool countLetter2, bool countVowels, Rest... rest) {
        return Command({statement, letter1, letter2, countLetter1, countLetter2, countVowels}, rest...);
    }
};

// The answer lines as the answer box shows them: one after another, separated by line feeds.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) {
            text += '\n';
        }
        text += lines[k];
    }
    return text;
}

std::string Solve(const TPuzzleSettings& settings) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    return Joined(quillory::SolvePuzzle(settings, sentenceTally, wordTable));
}

using ThreeTexts = std::array<std::string, 3>;

std::string StartOverLine() {
    return quillory::StartOverLine;
}

std::string ResultCopiedLine() {
    return quillory::ResultCopiedLine;
}

std::string ResultToCopyLine() {
    return quillory::ResultToCopyLine;
}

emscripten::val HowToPlayLines() {
    return emscripten::val::array(quillory::HowToPlayLines());
}

// The name of the guess box for count 0, 1 or 2, after the letters' boxes.
std::string GuessBoxName(const std::string& letter1, const std::string& letter2, std::size_t count) {
    return quillory::GuessBoxName({{}, letter1, letter2}, count);
}

// The brief announcement of the answer lines, given as an array of strings.
std::string Announcement(const emscripten::val& lines) {
    return quillory::BriefAnnouncement(emscripten::vecFromJSArray<std::string>(lines));
}

using quillory::TGame;
using quillory::TGuessMark;
using quillory::TLevel;
using quillory::TPuzzleOrigin;

const char* GuessMarkName(TGuessMark mark) {
    switch (mark) {
        case TGuessMark::None:
            break;
        case TGuessMark::Holds:
            return "Holds";
        case TGuessMark::DoesNotHold:
            return "DoesNotHold";
        case TGuessMark::NotANumber:
            return "NotANumber";
        case TGuessMark::Revealed:
            return "Revealed";
    }
    return "None";
}

constexpr std::array<TPuzzleOrigin, 4> Origins{TPuzzleOrigin::First, TPuzzleOrigin::Made, TPuzzleOrigin::Day,
                                               TPuzzleOrigin::Link};

const char* OriginName(TPuzzleOrigin origin) {
    switch (origin) {
        case TPuzzleOrigin::First:
            break;
        case TPuzzleOrigin::Made:
            return "Made";
        case TPuzzleOrigin::Day:
            return "Day";
        case TPuzzleOrigin::Link:
            return "Link";
    }
    return "First";
}

// The game's fields that have no type of their own in JavaScript, by name or as a number.
std::string GameOrigin(const TGame& game) {
    return OriginName(game.Origin);
}

void SetGameOrigin(TGame& game, std::string name) {
    for (const TPuzzleOrigin origin : Origins) {
        if (name == OriginName(origin)) {
            game.Origin = origin;
        }
    }
}

std::string GameLevel(const TGame& game) {
    return quillory::LevelName(game.Level);
}

void SetGameLevel(TGame& game, std::string name) {
    game.Level = quillory::LevelFromName(name);
}

// A JavaScript number holds every day number exactly.
double GameDayNumber(const TGame& game) {
    return static_cast<double>(game.DayNumber);
}

void SetGameDayNumber(TGame& game, double number) {
    game.DayNumber = static_cast<std::int64_t>(number);
}

struct GameAnswer {
    TGame game;
    std::string lines;
    ThreeTexts marks;
    ThreeTexts said;
    emscripten::val heard = emscripten::val::array();
};

struct GameHintAnswer {
    TGame game;
    std::string lines;
    std::int32_t step = 0;
    std::size_t box = 0;
    std::string word;
    ThreeTexts marks;
    ThreeTexts said;
    emscripten::val heard = emscripten::val::array();
};

void NameMarks(const std::array<TGuessMark, 3>& marks, ThreeTexts& names, ThreeTexts& said) {
    for (std::size_t k = 0; k < marks.size(); ++k) {
        names[k] = GuessMarkName(marks[k]);
        said[k] = quillory::GuessMarkText(marks[k]);
    }
}

TGame FirstGame(const TPuzzleSettings& puzzle) {
    return quillory::FirstGame(puzzle);
}

TGame MadeGame(const TPuzzleSettings& shown, const std::string& level, std::uint32_t seed) {
    return quillory::MadeGame(quillory::LevelFromName(level), seed, shown);
}

TGame DayGame(std::int32_t year, std::int32_t month, std::int32_t day) {
    return quillory::DayGame({year, month, day});
}

TGame LinkedGame(const TPuzzleSettings& puzzle, const std::string& level, double dayNumber) {
    return quillory::LinkedGame(puzzle, quillory::LevelFromName(level), static_cast<std::int64_t>(dayNumber));
}

GameAnswer CheckGame(const TPuzzleSettings& shown, TGame game, const std::string& guess1,
                     const std::string& guess2, const std::string& guess3) {
    const quillory::TGameAnswer answer = quillory::CheckGame(game, shown, guess1, guess2, guess3);
    GameAnswer result{game,
                      Joined(answer.Lines),
                      {},
                      {},
                      emscripten::val::array(quillory::GuessMarkLines(shown, answer.Marks))};
    NameMarks(answer.Marks, result.marks, result.said);
    return result;
}

// What the boxes show once what a check read has changed: the marks by name and their words.
struct StandingMarksAnswer {
    ThreeTexts marks;
    ThreeTexts said;
};

StandingMarksAnswer StandingMarks(const TPuzzleSettings& shown, const TGame& game, const std::string& guess1,
                                  const std::string& guess2, const std::string& guess3) {
    StandingMarksAnswer result;
    NameMarks(quillory::StandingMarks(game, shown, guess1, guess2, guess3), result.marks, result.said);
    return result;
}

GameHintAnswer HintGame(const TPuzzleSettings& shown, TGame game, const std::string& guess1,
                        const std::string& guess2, const std::string& guess3) {
    const quillory::THintAnswer hint = quillory::HintGame(game, shown, guess1, guess2, guess3);
    GameHintAnswer result{
        game,      Joined(hint.Answer.Lines),
        hint.Step, hint.Box,
        hint.Word, {},
        {},        emscripten::val::array(quillory::GuessMarkLines(shown, hint.Answer.Marks))};
    NameMarks(hint.Answer.Marks, result.marks, result.said);
    return result;
}

std::string PuzzleFragment(const TPuzzleSettings& shown, const TGame& game, const std::string& chosen) {
    return quillory::PuzzleFragment(game, shown, quillory::LevelFromName(chosen));
}

std::string ShareText(const TGame& game, const std::string& link) {
    return quillory::ShareText(game, link);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillory) {
    using quillory::TInputBox;
    emscripten::enum_<TInputBox>("InputBox")
        .value("Statement", TInputBox::Statement)
        .value("Letter1", TInputBox::Letter1)
        .value("Letter2", TInputBox::Letter2)
        .value("Guess1", TInputBox::Guess1)
        .value("Guess2", TInputBox::Guess2)
        .value("Guess3", TInputBox::Guess3)
        .value("Instructions", TInputBox::Instructions)
        .value("Answers", TInputBox::Answers);
    emscripten::value_object<TPuzzleSettings>("Puzzle")
        .field("statement", &TPuzzleSettings::Sentence)
        .field("letter1", &TPuzzleSettings::Letter1Text)
        .field("letter2", &TPuzzleSettings::Letter2Text)
        .field("countLetter1", &TPuzzleSettings::CountLetter1)
        .field("countLetter2", &TPuzzleSettings::CountLetter2)
        .field("countVowels", &TPuzzleSettings::CountVowels);
    emscripten::value_array<ThreeTexts>("ThreeTexts")
        .element(emscripten::index<0>())
        .element(emscripten::index<1>())
        .element(emscripten::index<2>());
    emscripten::function("solve", &OnPuzzle<&Solve>::Call);
    emscripten::function("longestText", &quillory::LongestText);
    emscripten::function("textCutLine", &quillory::TextCutLine);
    emscripten::function("announcement", &Announcement);
    emscripten::function("guessBoxName", &GuessBoxName);
    emscripten::function("startOverLine", &StartOverLine);
    emscripten::function("howToPlayLines", &HowToPlayLines);
    emscripten::function("unreadableLinkLine", &quillory::UnreadableLinkLine);
    emscripten::function("linkDirectionControlsLine", &quillory::LinkDirectionControlsLine);
    emscripten::value_object<quillory::TDate>("Date")
        .field("year", &quillory::TDate::Year)
        .field("month", &quillory::TDate::Month)
        .field("day", &quillory::TDate::Day);
    emscripten::value_object<TGame>("Game")
        .field("given", &TGame::Given)
        .field("origin", &GameOrigin, &SetGameOrigin)
        .field("level", &GameLevel, &SetGameLevel)
        .field("date", &TGame::Date)
        .field("dayNumber", &GameDayNumber, &SetGameDayNumber)
        .field("checks", &TGame::Checks)
        .field("hints", &TGame::Hints)
        .field("revealed", &TGame::Revealed)
        .field("hintBox", &TGame::HintBox)
        .field("hintStep", &TGame::HintStep)
        .field("solved", &TGame::Solved)
        .field("solvedChecks", &TGame::SolvedChecks)
        .field("solvedHints", &TGame::SolvedHints);
    emscripten::value_object<GameAnswer>("GameAnswer")
        .field("game", &GameAnswer::game)
        .field("lines", &GameAnswer::lines)
        .field("marks", &GameAnswer::marks)
        .field("said", &GameAnswer::said)
        .field("heard", &GameAnswer::heard);
    emscripten::value_object<StandingMarksAnswer>("StandingMarksAnswer")
        .field("marks", &StandingMarksAnswer::marks)
        .field("said", &StandingMarksAnswer::said);
    emscripten::value_object<GameHintAnswer>("GameHintAnswer")
        .field("game", &GameHintAnswer::game)
        .field("lines", &GameHintAnswer::lines)
        .field("step", &GameHintAnswer::step)
        .field("box", &GameHintAnswer::box)
        .field("word", &GameHintAnswer::word)
        .field("marks", &GameHintAnswer::marks)
        .field("said", &GameHintAnswer::said)
        .field("heard", &GameHintAnswer::heard);
    emscripten::function("firstGame", &OnPuzzle<&FirstGame>::Call);
    emscripten::function("madeGame", &OnPuzzle<&MadeGame>::Call);
    emscripten::function("dayGame", &DayGame);
    emscripten::function("linkedGame", &OnPuzzle<&LinkedGame>::Call);
    emscripten::function("startOver", &quillory::StartOver);
    emscripten::function("gameLine", &quillory::GameLine);
    emscripten::function("checkGame", &OnPuzzle<&CheckGame>::Call);
    emscripten::function("hintGame", &OnPuzzle<&HintGame>::Call);
    emscripten::function("standingMarks", &OnPuzzle<&StandingMarks>::Call);
    emscripten::function("puzzleFragment", &OnPuzzle<&PuzzleFragment>::Call);
    emscripten::function("shareText", &ShareText);
    emscripten::function("resultCopiedLine", &ResultCopiedLine);
    emscripten::function("resultToCopyLine", &ResultToCopyLine);
}
