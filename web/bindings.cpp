// The page's way into the engine: the window's two commands, with the controls' values in and the answer
// box's text (and, for a check, each count's verdict and its words) out; the puzzle maker, the day's seed,
// the hint and their lines; how to play; each box's limit and the line that says a text was cut to it, and
// the line for a link that cannot be read; the guess boxes' names; and the brief announcement of an answer.
// Strings cross as UTF-8; a puzzle crosses as {statement, letter1, letter2, countLetter1, countLetter2,
// countVowels}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "announcement.h"
#include "box_limits.h"
#include "commands.h"
#include "count_names.h"
#include "hint.h"
#include "how_to_play.h"
#include "links.h"
#include "puzzle_maker.h"

namespace {

quillory::TPuzzleSettings Settings(const std::string& statement, const std::string& letter1,
                                   const std::string& letter2, bool countLetter1, bool countLetter2,
                                   bool countVowels) {
    return {statement, letter1, letter2, countLetter1, countLetter2, countVowels};
}

// The answer lines as the answer box shows them: one after another, separated by line feeds.
std::string Solve(const std::string& statement, const std::string& letter1, const std::string& letter2,
                  bool countLetter1, bool countLetter2, bool countVowels) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const auto lines =
        quillory::SolvePuzzle(Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels),
                              sentenceTally, wordTable);
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) {
            text += '\n';
        }
        text += lines[k];
    }
    return text;
}

const char* VerdictName(quillory::TCountVerdict verdict) {
    switch (verdict) {
        case quillory::TCountVerdict::Holds:
            return "Holds";
        case quillory::TCountVerdict::DoesNotHold:
            return "DoesNotHold";
        case quillory::TCountVerdict::NotANumber:
            return "NotANumber";
        case quillory::TCountVerdict::NotTested:
            break;
    }
    return "NotTested";
}

// {line, verdicts, said, counts}: Check's line, each count's verdict by name, in the engine's terms, and in
// words (empty for a count not tested), and the judged counts' verdicts, each said by its count's name.
emscripten::val Check(const std::string& statement, const std::string& letter1, const std::string& letter2,
                      bool countLetter1, bool countLetter2, bool countVowels, const std::string& guess1,
                      const std::string& guess2, const std::string& guess3) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const quillory::TPuzzleSettings settings =
        Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels);
    const quillory::TGuessJudgement judgement =
        quillory::JudgeGuesses(settings, sentenceTally, wordTable, guess1, guess2, guess3);
    emscripten::val verdicts = emscripten::val::array();
    emscripten::val said = emscripten::val::array();
    for (const quillory::TCountVerdict verdict : judgement.Verdicts) {
        verdicts.call<void>("push", std::string(VerdictName(verdict)));
        said.call<void>("push", quillory::VerdictText(verdict));
    }
    emscripten::val result = emscripten::val::object();
    result.set("line", judgement.Line);
    result.set("verdicts", verdicts);
    result.set("said", said);
    result.set("counts", emscripten::val::array(quillory::CountVerdictLines(settings, judgement.Verdicts)));
    return result;
}

emscripten::val PuzzleObject(const quillory::TPuzzleSettings& settings) {
    emscripten::val puzzle = emscripten::val::object();
    puzzle.set("statement", settings.Sentence);
    puzzle.set("letter1", settings.Letter1Text);
    puzzle.set("letter2", settings.Letter2Text);
    puzzle.set("countLetter1", settings.CountLetter1);
    puzzle.set("countLetter2", settings.CountLetter2);
    puzzle.set("countVowels", settings.CountVowels);
    return puzzle;
}

emscripten::val MakePuzzle(std::uint32_t seed) {
    return PuzzleObject(quillory::MakePuzzle(seed));
}

std::string NewPuzzleLine(const std::string& statement, const std::string& letter1,
                          const std::string& letter2, bool countLetter1, bool countLetter2,
                          bool countVowels) {
    return quillory::NewPuzzleLine(
        Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels));
}

const char* HintKindName(quillory::THintKind kind) {
    switch (kind) {
        case quillory::THintKind::Reveal:
            return "Reveal";
        case quillory::THintKind::NothingToReveal:
            return "NothingToReveal";
        case quillory::THintKind::NoFilling:
            break;
    }
    return "NoFilling";
}

// {kind, box, word, said, line}: the hint's kind by name; with Reveal the guess box (0, 1 or 2), the count's
// word and the words of the verdict that its mark shows, as the count holds in the filling; the line that the
// answer box shows.
emscripten::val Hint(const std::string& statement, const std::string& letter1, const std::string& letter2,
                     bool countLetter1, bool countLetter2, bool countVowels, const std::string& guess1,
                     const std::string& guess2, const std::string& guess3) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const quillory::TPuzzleSettings settings =
        Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels);
    const quillory::THint hint =
        quillory::GiveHint(settings, sentenceTally, wordTable, guess1, guess2, guess3);
    emscripten::val result = emscripten::val::object();
    result.set("kind", std::string(HintKindName(hint.Kind)));
    result.set("box", hint.Box);
    result.set("word", hint.Word);
    result.set("said", hint.Kind == quillory::THintKind::Reveal
                           ? quillory::VerdictText(quillory::TCountVerdict::Holds)
                           : std::string());
    result.set("line", quillory::HintLine(settings, hint));
    return result;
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
    emscripten::function("solve", &Solve);
    emscripten::function("check", &Check);
    emscripten::function("longestText", &quillory::LongestText);
    emscripten::function("textCutLine", &quillory::TextCutLine);
    emscripten::function("announcement", &Announcement);
    emscripten::function("guessBoxName", &GuessBoxName);
    emscripten::function("makePuzzle", &MakePuzzle);
    emscripten::function("dateSeed", &quillory::DateSeed);
    emscripten::function("newPuzzleLine", &NewPuzzleLine);
    emscripten::function("hint", &Hint);
    emscripten::function("howToPlayLines", &HowToPlayLines);
    emscripten::function("unreadableLinkLine", &quillory::UnreadableLinkLine);
    emscripten::function("linkDirectionControlsLine", &quillory::LinkDirectionControlsLine);
}
