// SPDX-License-Identifier: MIT
// The page's way into the engine: plain exported functions that take their arguments and give their answer
// as lists of UTF-8 texts, which the page's engine script (engine.js) turns into and from JavaScript values.
//
// A call: the script asks quillory_argument(bytes) for room for each argument in turn and writes its UTF-8
// there, then calls the command, which reads the arguments in order, forgets them, and leaves its answer's
// texts for quillory_answer_count, quillory_answer_text(k) and quillory_answer_bytes(k) until the next
// command. A flag is "1" for true and anything else for false; a number is written in decimal.
//
// A puzzle is six texts: statement, letter1, letter2, countLetter1, countLetter2, countVowels. A game is its
// puzzle as given and then, one text each: origin ("First", "Made", "Day", "Link"), level ("Easy", "Medium",
// "Hard"), year, month, day, dayNumber, checks, hints, the three revealed words, hintBox, hintStep, solved,
// solvedChecks, solvedHints. A mark is named as in the engine ("Holds", "Revealed", "None"...).
// Each command below names its arguments, then "->" and its answer's texts:
//   solve(puzzle) -> lines
//   longestText(box), textCutLine(box) -> the limit, the line (box: TInputBox's value)
//   announcement(line...) -> announcement
//   guessBoxName(letter1, letter2, count) -> name
//   howToPlayLines() -> line...
//   startOverLine, unreadableLinkLine, linkDirectionControlsLine, resultCopiedLine,
//   resultToCopyLine() -> line
//   firstGame(puzzle), madeGame(shown puzzle, level, seed), dayGame(year, month, day),
//   linkedGame(puzzle, level, dayNumber), startOver(game) -> game
//   gameLine(game) -> line
//   shareText(game, link) -> text
//   puzzleFragment(shown puzzle, game, chosen level) -> "#s=..."
//   checkGame(shown puzzle, game, guess1, guess2, guess3) -> game, lines, 3 marks, their 3 words, heard...
//   hintGame(as checkGame) -> game, lines, step, box, word, 3 marks, their 3 words, heard...
//   standingMarks(as checkGame) -> 3 marks, their 3 words
// lines are the answer box's lines joined with line feeds; a mark's words are empty for "None"; heard is a
// line for each mark, by its count's name, for assistive technology.
#include <emscripten/emscripten.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

using quillory::TGame;
using quillory::TGuessMark;
using quillory::TPuzzleOrigin;
using quillory::TPuzzleSettings;

std::vector<std::string> Arguments;
std::size_t NextArgument = 0;
std::vector<std::string> Answer;

std::string TakeText() {
    return NextArgument < Arguments.size() ? std::move(Arguments[NextArgument++]) : std::string();
}

template <typename Number>
Number TakeNumber() {
    const std::string text = TakeText();
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool TakeFlag() {
    return TakeText() == "1";
}

TPuzzleSettings TakePuzzle() {
    TPuzzleSettings puzzle;
    puzzle.Sentence = TakeText();
    puzzle.Letter1Text = TakeText();
    puzzle.Letter2Text = TakeText();
    puzzle.CountLetter1 = TakeFlag();
    puzzle.CountLetter2 = TakeFlag();
    puzzle.CountVowels = TakeFlag();
    return puzzle;
}

constexpr std::array<std::string_view, 4> OriginNames{"First", "Made", "Day", "Link"};

TGame TakeGame() {
    TGame game;
    game.Given = TakePuzzle();
    const std::string origin = TakeText();
    for (std::size_t k = 0; k < OriginNames.size(); ++k) {
        if (origin == OriginNames[k]) {
            game.Origin = static_cast<TPuzzleOrigin>(k);
        }
    }
    game.Level = quillory::LevelFromName(TakeText());
    game.Date.Year = TakeNumber<std::int32_t>();
    game.Date.Month = TakeNumber<std::int32_t>();
    game.Date.Day = TakeNumber<std::int32_t>();
    game.DayNumber = TakeNumber<std::int64_t>();
    game.Checks = TakeNumber<std::int32_t>();
    game.Hints = TakeNumber<std::int32_t>();
    for (std::string& word : game.Revealed) {
        word = TakeText();
    }
    game.HintBox = TakeNumber<std::size_t>();
    game.HintStep = TakeNumber<std::int32_t>();
    game.Solved = TakeFlag();
    game.SolvedChecks = TakeNumber<std::int32_t>();
    game.SolvedHints = TakeNumber<std::int32_t>();
    return game;
}

// Ends the reading of a command's arguments and starts its answer.
void StartAnswer() {
    Arguments.clear();
    NextArgument = 0;
    Answer.clear();
}

void Give(std::string text) {
    Answer.push_back(std::move(text));
}

template <typename Number>
void GiveNumber(Number number) {
    Give(std::to_string(number));
}

void GiveFlag(bool flag) {
    Give(flag ? "1" : "0");
}

void GivePuzzle(const TPuzzleSettings& puzzle) {
    Give(puzzle.Sentence);
    Give(puzzle.Letter1Text);
    Give(puzzle.Letter2Text);
    GiveFlag(puzzle.CountLetter1);
    GiveFlag(puzzle.CountLetter2);
    GiveFlag(puzzle.CountVowels);
}

void GiveGame(const TGame& game) {
    GivePuzzle(game.Given);
    Give(std::string(OriginNames[static_cast<std::size_t>(game.Origin)]));
    Give(quillory::LevelName(game.Level));
    GiveNumber(game.Date.Year);
    GiveNumber(game.Date.Month);
    GiveNumber(game.Date.Day);
    GiveNumber(game.DayNumber);
    GiveNumber(game.Checks);
    GiveNumber(game.Hints);
    for (const std::string& word : game.Revealed) {
        Give(word);
    }
    GiveNumber(game.HintBox);
    GiveNumber(game.HintStep);
    GiveFlag(game.Solved);
    GiveNumber(game.SolvedChecks);
    GiveNumber(game.SolvedHints);
}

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

constexpr std::string_view GuessMarkName(TGuessMark mark) {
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

void GiveMarks(const std::array<TGuessMark, 3>& marks) {
    for (const TGuessMark mark : marks) {
        Give(std::string(GuessMarkName(mark)));
    }
    for (const TGuessMark mark : marks) {
        Give(quillory::GuessMarkText(mark));
    }
}

// The shown puzzle, the game and the three guesses that a check, a hint and the standing marks read.
struct TPlay {
    TPuzzleSettings Shown;
    TGame Game;
    std::array<std::string, 3> Guesses;
};

TPlay TakePlay() {
    TPlay play{TakePuzzle(), TakeGame(), {}};
    for (std::string& guess : play.Guesses) {
        guess = TakeText();
    }
    return play;
}

void GiveMarkedAnswer(const TPuzzleSettings& shown, const quillory::TGameAnswer& answer) {
    GiveMarks(answer.Marks);
    for (std::string& line : quillory::GuessMarkLines(shown, answer.Marks)) {
        Give(std::move(line));
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quillory_argument(std::size_t bytes) {
    return Arguments.emplace_back(bytes, '\0').data();
}

EMSCRIPTEN_KEEPALIVE std::size_t quillory_answer_count() {
    return Answer.size();
}

EMSCRIPTEN_KEEPALIVE const char* quillory_answer_text(std::size_t k) {
    return Answer[k].data();
}

EMSCRIPTEN_KEEPALIVE std::size_t quillory_answer_bytes(std::size_t k) {
    return Answer[k].size();
}

EMSCRIPTEN_KEEPALIVE void quillory_solve() {
    const TPuzzleSettings puzzle = TakePuzzle();
    StartAnswer();
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    Give(Joined(quillory::SolvePuzzle(puzzle, sentenceTally, wordTable)));
}

EMSCRIPTEN_KEEPALIVE void quillory_longestText() {
    const auto box = static_cast<quillory::TInputBox>(TakeNumber<std::int32_t>());
    StartAnswer();
    GiveNumber(quillory::LongestText(box));
}

EMSCRIPTEN_KEEPALIVE void quillory_textCutLine() {
    const auto box = static_cast<quillory::TInputBox>(TakeNumber<std::int32_t>());
    StartAnswer();
    Give(quillory::TextCutLine(box));
}

EMSCRIPTEN_KEEPALIVE void quillory_announcement() {
    std::vector<std::string> lines;
    while (NextArgument < Arguments.size()) {
        lines.push_back(TakeText());
    }
    StartAnswer();
    Give(quillory::BriefAnnouncement(lines));
}

EMSCRIPTEN_KEEPALIVE void quillory_guessBoxName() {
    TPuzzleSettings letters;
    letters.Letter1Text = TakeText();
    letters.Letter2Text = TakeText();
    const auto count = TakeNumber<std::size_t>();
    StartAnswer();
    Give(quillory::GuessBoxName(letters, count));
}

EMSCRIPTEN_KEEPALIVE void quillory_howToPlayLines() {
    StartAnswer();
    Answer = quillory::HowToPlayLines();
}

EMSCRIPTEN_KEEPALIVE void quillory_startOverLine() {
    StartAnswer();
    Give(quillory::StartOverLine);
}

EMSCRIPTEN_KEEPALIVE void quillory_unreadableLinkLine() {
    StartAnswer();
    Give(quillory::UnreadableLinkLine());
}

EMSCRIPTEN_KEEPALIVE void quillory_linkDirectionControlsLine() {
    StartAnswer();
    Give(quillory::LinkDirectionControlsLine());
}

EMSCRIPTEN_KEEPALIVE void quillory_resultCopiedLine() {
    StartAnswer();
    Give(quillory::ResultCopiedLine);
}

EMSCRIPTEN_KEEPALIVE void quillory_resultToCopyLine() {
    StartAnswer();
    Give(quillory::ResultToCopyLine);
}

EMSCRIPTEN_KEEPALIVE void quillory_firstGame() {
    const TPuzzleSettings puzzle = TakePuzzle();
    StartAnswer();
    GiveGame(quillory::FirstGame(puzzle));
}

EMSCRIPTEN_KEEPALIVE void quillory_madeGame() {
    const TPuzzleSettings shown = TakePuzzle();
    const quillory::TLevel level = quillory::LevelFromName(TakeText());
    const auto seed = TakeNumber<std::uint32_t>();
    StartAnswer();
    GiveGame(quillory::MadeGame(level, seed, shown));
}

EMSCRIPTEN_KEEPALIVE void quillory_dayGame() {
    quillory::TDate date;
    date.Year = TakeNumber<std::int32_t>();
    date.Month = TakeNumber<std::int32_t>();
    date.Day = TakeNumber<std::int32_t>();
    StartAnswer();
    GiveGame(quillory::DayGame(date));
}

EMSCRIPTEN_KEEPALIVE void quillory_linkedGame() {
    const TPuzzleSettings puzzle = TakePuzzle();
    const quillory::TLevel level = quillory::LevelFromName(TakeText());
    const auto dayNumber = TakeNumber<std::int64_t>();
    StartAnswer();
    GiveGame(quillory::LinkedGame(puzzle, level, dayNumber));
}

EMSCRIPTEN_KEEPALIVE void quillory_startOver() {
    const TGame game = TakeGame();
    StartAnswer();
    GiveGame(quillory::StartOver(game));
}

EMSCRIPTEN_KEEPALIVE void quillory_gameLine() {
    const TGame game = TakeGame();
    StartAnswer();
    Give(quillory::GameLine(game));
}

EMSCRIPTEN_KEEPALIVE void quillory_shareText() {
    const TGame game = TakeGame();
    const std::string link = TakeText();
    StartAnswer();
    Give(quillory::ShareText(game, link));
}

EMSCRIPTEN_KEEPALIVE void quillory_puzzleFragment() {
    const TPuzzleSettings shown = TakePuzzle();
    const TGame game = TakeGame();
    const quillory::TLevel chosen = quillory::LevelFromName(TakeText());
    StartAnswer();
    Give(quillory::PuzzleFragment(game, shown, chosen));
}

EMSCRIPTEN_KEEPALIVE void quillory_checkGame() {
    TPlay play = TakePlay();
    StartAnswer();
    const quillory::TGameAnswer answer =
        quillory::CheckGame(play.Game, play.Shown, play.Guesses[0], play.Guesses[1], play.Guesses[2]);
    GiveGame(play.Game);
    Give(Joined(answer.Lines));
    GiveMarkedAnswer(play.Shown, answer);
}

EMSCRIPTEN_KEEPALIVE void quillory_hintGame() {
    TPlay play = TakePlay();
    StartAnswer();
    const quillory::THintAnswer hint =
        quillory::HintGame(play.Game, play.Shown, play.Guesses[0], play.Guesses[1], play.Guesses[2]);
    GiveGame(play.Game);
    Give(Joined(hint.Answer.Lines));
    GiveNumber(hint.Step);
    GiveNumber(hint.Box);
    Give(hint.Word);
    GiveMarkedAnswer(play.Shown, hint.Answer);
}

EMSCRIPTEN_KEEPALIVE void quillory_standingMarks() {
    const TPlay play = TakePlay();
    StartAnswer();
    GiveMarks(
        quillory::StandingMarks(play.Game, play.Shown, play.Guesses[0], play.Guesses[1], play.Guesses[2]));
}

}  // extern "C"
