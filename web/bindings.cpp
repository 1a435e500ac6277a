// The page's way into the engine: the window's two commands, with the controls' values in and the answer
// box's text (and, for a check, each count's verdict) out. Strings cross as UTF-8.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

#include "commands.h"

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
    const auto lines = quillory::SolvePuzzle(
        Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels), sentenceTally, wordTable);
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

// {line, verdicts}: Check's line, and the verdict of each count by name, in the engine's terms.
emscripten::val Check(const std::string& statement, const std::string& letter1, const std::string& letter2,
                      bool countLetter1, bool countLetter2, bool countVowels, const std::string& guess1,
                      const std::string& guess2, const std::string& guess3) {
    quillory::TWordCountRec sentenceTally;
    quillory::TWordTable wordTable;
    const quillory::TGuessJudgement judgement =
        quillory::JudgeGuesses(Settings(statement, letter1, letter2, countLetter1, countLetter2, countVowels),
                               sentenceTally, wordTable, guess1, guess2, guess3);
    emscripten::val verdicts = emscripten::val::array();
    for (const quillory::TCountVerdict verdict : judgement.Verdicts) {
        verdicts.call<void>("push", std::string(VerdictName(verdict)));
    }
    emscripten::val result = emscripten::val::object();
    result.set("line", judgement.Line);
    result.set("verdicts", verdicts);
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quillory) {
    emscripten::function("solve", &Solve);
    emscripten::function("check", &Check);
}
