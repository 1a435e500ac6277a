// The page's way into the engine: the window's two commands, with the controls' values in and the answer
// box's text (and, for a check, each count's verdict and its words) out; the puzzle maker, the day's
// puzzle, the hint and their lines, and Start over's; how to play; each box's limit and the line that says a
// text was cut to it, and the links' lines; the guess boxes' names; and the brief announcement of an answer.
// Strings cross as UTF-8. A puzzle comes in as six arguments, statement, letter1, letter2, countLetter1,
// countLetter2, countVowels, before any others, and goes out as an object with those six fields. Verdicts and
// hint kinds cross by their names in the engine ("Holds", "Reveal").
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
#include "hint.h"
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
std::string Solve(const TPuzzleSettings& settings) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const auto lines = quillory::SolvePuzzle(settings, sentenceTally, wordTable);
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

using ThreeTexts = std::array<std::string, 3>;

// Check's line, each count's verdict by name, in the engine's terms, and in words (empty for a count not
// tested), and the judged counts' verdicts, each said by its count's name.
struct Judgement {
    std::string line;
    ThreeTexts verdicts;
    ThreeTexts said;
    emscripten::val counts = emscripten::val::array();
};

Judgement Check(const TPuzzleSettings& settings, const std::string& guess1, const std::string& guess2,
                const std::string& guess3) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const quillory::TGuessJudgement judgement =
        quillory::JudgeGuesses(settings, sentenceTally, wordTable, guess1, guess2, guess3);
    Judgement result{judgement.Line,
                     {},
                     {},
                     emscripten::val::array(quillory::CountVerdictLines(settings, judgement.Verdicts))};
    for (std::size_t k = 0; k < judgement.Verdicts.size(); ++k) {
        result.verdicts[k] = VerdictName(judgement.Verdicts[k]);
        result.said[k] = quillory::VerdictText(judgement.Verdicts[k]);
    }
    return result;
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

// The hint's kind by name; with Reveal the guess box (0, 1 or 2), the count's word and the words of the
// verdict that its mark shows, as the count holds in the filling; the line that the answer box shows.
struct HintAnswer {
    std::string kind;
    std::size_t box = 0;
    std::string word;
    std::string said;
    std::string line;
};

HintAnswer Hint(const TPuzzleSettings& settings, const std::string& guess1, const std::string& guess2,
                const std::string& guess3) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const quillory::THint hint =
        quillory::GiveHint(settings, sentenceTally, wordTable, guess1, guess2, guess3);
    const bool revealed = hint.Kind == quillory::THintKind::Reveal;
    return {HintKindName(hint.Kind), hint.Box, hint.Word,
            revealed ? quillory::VerdictText(quillory::TCountVerdict::Holds) : std::string(),
            quillory::HintLine(settings, hint)};
}

// The line of the day's puzzle: the puzzle's six arguments, then the date's year, month and day.
std::string DayPuzzleLine(const TPuzzleSettings& settings, std::int32_t year, std::int32_t month,
                          std::int32_t day) {
    return quillory::DayPuzzleLine(settings, year, month, day);
}

std::string StartOverLine() {
    return quillory::StartOverLine;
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
    emscripten::value_object<Judgement>("Judgement")
        .field("line", &Judgement::line)
        .field("verdicts", &Judgement::verdicts)
        .field("said", &Judgement::said)
        .field("counts", &Judgement::counts);
    emscripten::value_object<HintAnswer>("HintAnswer")
        .field("kind", &HintAnswer::kind)
        .field("box", &HintAnswer::box)
        .field("word", &HintAnswer::word)
        .field("said", &HintAnswer::said)
        .field("line", &HintAnswer::line);
    emscripten::function("solve", &OnPuzzle<&Solve>::Call);
    emscripten::function("check", &OnPuzzle<&Check>::Call);
    emscripten::function("longestText", &quillory::LongestText);
    emscripten::function("textCutLine", &quillory::TextCutLine);
    emscripten::function("announcement", &Announcement);
    emscripten::function("guessBoxName", &GuessBoxName);
    emscripten::function("makePuzzle", emscripten::select_overload<quillory::TPuzzleSettings(std::uint32_t)>(
                                           &quillory::MakePuzzle));
    emscripten::function("dayPuzzle", &quillory::DayPuzzle);
    emscripten::function("newPuzzleLine", &OnPuzzle<&quillory::NewPuzzleLine>::Call);
    emscripten::function("dayPuzzleLine", &OnPuzzle<&DayPuzzleLine>::Call);
    emscripten::function("startOverLine", &StartOverLine);
    emscripten::function("hint", &OnPuzzle<&Hint>::Call);
    emscripten::function("howToPlayLines", &HowToPlayLines);
    emscripten::function("unreadableLinkLine", &quillory::UnreadableLinkLine);
    emscripten::function("linkDirectionControlsLine", &quillory::LinkDirectionControlsLine);
}
