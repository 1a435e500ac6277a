// Any bytes as what a user can type: a statement, two letter boxes, three switches and three guesses, and
// a leftover puzzle state of any size. Checks what must hold for every input:
// - SolvePuzzle lists exactly the candidates found fitting when all are tried one by one, and each of
//   them fits when re-tested with TestCandidate;
// - CheckGuesses calls guesses within 0..20 correct exactly when that filling is listed;
// - every answer has text, and no table is read out of bounds (the fuzz preset checks vector indexing).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/commands.h"

namespace {

using namespace quillory;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TPuzzleSettings settings;
    settings.CountLetter1 = input.ConsumeBool();
    settings.CountLetter2 = input.ConsumeBool();
    settings.CountVowels = input.ConsumeBool();
    settings.Letter1Text = input.ConsumeRandomLengthString(16);
    settings.Letter2Text = input.ConsumeRandomLengthString(16);
    std::array<std::string, 3> guesses;
    for (std::string& guess : guesses) {
        guess = input.ConsumeRandomLengthString(24);
    }
    const auto leftoverEntries = input.ConsumeIntegralInRange<std::size_t>(0, 120);
    const std::array<std::int32_t, 3> probe{input.ConsumeIntegral<std::int32_t>(),
                                            input.ConsumeIntegral<std::int32_t>(),
                                            input.ConsumeIntegral<std::int32_t>()};
    settings.Sentence = input.ConsumeRemainingBytesAsString();

    TWordCountRec sentence{{-5, 7, 1 << 30}, "leftover"};
    TWordTable table(leftoverEntries, TWordCountRec{{1, 2, 3}, "leftover"});
    const std::vector<std::string> solved = SolvePuzzle(settings, sentence, table);
    Require(table.size() == MaxCount + 1);

    // Every candidate, one by one.
    const std::array<bool, 3> on{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    const auto last = [&on](std::size_t k) { return on[k] ? MaxCount : -1; };
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> fitting;
    std::vector<std::string> expected;
    for (std::int32_t a = on[0] ? 0 : -1; a <= last(0); ++a) {
        for (std::int32_t b = on[1] ? 0 : -1; b <= last(1); ++b) {
            for (std::int32_t c = on[2] ? 0 : -1; c <= last(2); ++c) {
                if (CandidateFits(sentence, table, a, b, c)) {
                    const TCandidate candidate = TestCandidate(settings, sentence, table, a, b, c);
                    Require(candidate.Fits);
                    fitting.emplace(a, b, c);
                    expected.insert(expected.end(), {"", candidate.Phrase});
                }
            }
        }
    }
    if (expected.empty()) {
        expected.emplace_back("No solution");
    }
    Require(solved == expected);

    // Values far outside the table never fit and never read past it.
    Require(!TestCandidate(settings, sentence, table, probe[0], probe[1], probe[2]).Fits ||
            (probe[0] <= MaxCount && probe[1] <= MaxCount && probe[2] <= MaxCount));

    const std::string answer = CheckGuesses(settings, sentence, table, guesses[0], guesses[1], guesses[2]);
    Require(!answer.empty());
    std::array<std::int32_t, 3> values{-1, -1, -1};
    bool allWithinSearch = true;
    bool anyNotANumber = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (on[k]) {
            values[k] = WordsToInt(guesses[k]);
            allWithinSearch = allWithinSearch && values[k] >= 0 && values[k] <= MaxCount;
            anyNotANumber = anyNotANumber || values[k] < 0 || values[k] > 99;
        }
    }
    const bool correct = answer.ends_with(" is correct!");
    if (anyNotANumber) {
        Require(answer.starts_with("Sorry, \"") && answer.ends_with("\" is not a number from 0 to 99"));
    } else {
        Require(correct != answer.starts_with("Sorry, "));
        Require(answer.ends_with(" Is not a solution") != correct);
    }
    if (allWithinSearch) {
        Require(correct == fitting.contains({values[0], values[1], values[2]}));
    }
    return 0;
}
