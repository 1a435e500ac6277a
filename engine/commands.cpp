// SPDX-License-Identifier: MIT
#include "commands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace quillory {
namespace {

// The values a count's loop takes: from the statement's own count to MaxCount when it is switched on, the
// single -1 when it is off.
struct SearchRange {
    std::int32_t first;
    std::int32_t last;
};

SearchRange RangeOf(bool switchedOn, std::int32_t sentenceCount) {
    return switchedOn ? SearchRange{sentenceCount, MaxCount} : SearchRange{-1, -1};
}

bool NothingToSolve(const TPuzzleSettings& settings) {
    return !settings.CountLetter1 && !settings.CountLetter2 && !settings.CountVowels;
}

std::string NotANumberLine(std::string_view guess) {
    std::string line = "Sorry, \"";
    line.append(TrimControlAndSpace(guess))
        .append("\" is not a number from 0 to ")
        .append(std::to_string(LargestGuess));
    return line;
}

}  // namespace

void PrepareTallies(const TPuzzleSettings& settings, TWordCountRec& SentenceTally, TWordTable& WordTable) {
    SentenceTally.Text = settings.Sentence;
    CountLetters(settings, SentenceTally);
    WordTable.clear();
    TallyWordsUpTo(settings, WordTable, MaxCount);
}

std::vector<TFilling> ListFillings(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                                   TWordTable& WordTable, std::size_t limit) {
    PrepareTallies(settings, SentenceTally, WordTable);
    const auto& counts = SentenceTally.Counts;
    const SearchRange first = RangeOf(settings.CountLetter1, counts[FirstLetter]);
    const SearchRange second = RangeOf(settings.CountLetter2, counts[SecondLetter]);
    const SearchRange vowels = RangeOf(settings.CountVowels, counts[Vowels]);
    // A vowel count c holds only where c, less its own word's vowels, equals the vowels that the statement
    // and the letter counts' words bring: the vowel values are grouped by that difference, so that each
    // (a, b) tries only the values that can hold, in increasing order.
    constexpr std::int32_t ShareOffset = MaxCount + 1;  // no word of 0..MaxCount has more vowels
    const auto slotOf = [](std::int32_t share) {
        return static_cast<std::size_t>(std::int64_t{share} + ShareOffset);
    };
    std::array<std::vector<std::int32_t>, 2 * static_cast<std::size_t>(ShareOffset)> vowelValuesByShare;
    for (std::int32_t c = std::max(vowels.first, 0); c <= vowels.last; ++c) {
        vowelValuesByShare[slotOf(c - WordTable[static_cast<std::size_t>(c)].Counts[Vowels])].push_back(c);
    }
    const std::vector<std::int32_t> untested{-1};
    const std::vector<std::int32_t> none;
    const auto vowelValuesFor = [&](std::int32_t a, std::int32_t b) -> const std::vector<std::int32_t>& {
        if (!settings.CountVowels) {
            return untested;
        }
        const std::int32_t share = CountTotals(SentenceTally, WordTable, a, b, -1)[Vowels];
        return share <= MaxCount ? vowelValuesByShare[slotOf(share)] : none;
    };
    std::vector<TFilling> fillings;
    for (std::int32_t a = first.first; a <= first.last; ++a) {
        for (std::int32_t b = second.first; b <= second.last; ++b) {
            for (const std::int32_t c : vowelValuesFor(a, b)) {
                if (fillings.size() == limit) {
                    return fillings;
                }
                if (CandidateFits(SentenceTally, WordTable, a, b, c)) {
                    fillings.push_back({a, b, c});
                }
            }
        }
    }
    return fillings;
}

std::vector<std::string> SolvePuzzle(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                                     TWordTable& WordTable) {
    if (NothingToSolve(settings)) {
        PrepareTallies(settings, SentenceTally, WordTable);
        return {NothingToSolveLine};
    }
    std::vector<std::string> lines;
    for (const TFilling& filling :
         ListFillings(settings, SentenceTally, WordTable, std::numeric_limits<std::size_t>::max())) {
        lines.emplace_back();
        lines.push_back(CandidatePhrase(settings, WordTable, filling[0], filling[1], filling[2]));
    }
    if (lines.empty()) {
        lines.emplace_back("No solution");
    }
    return lines;
}

TGuessJudgement JudgeGuesses(const TPuzzleSettings& settings, TWordCountRec& SentenceTally,
                             TWordTable& WordTable, std::string_view guess1, std::string_view guess2,
                             std::string_view guess3) {
    PrepareTallies(settings, SentenceTally, WordTable);
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    const std::array<std::string_view, 3> guesses{guess1, guess2, guess3};
    TGuessJudgement judgement;
    if (NothingToSolve(settings)) {
        judgement.Line = NothingToSolveLine;
        return judgement;
    }
    std::array<std::int32_t, 3> values{-1, -1, -1};
    for (std::size_t k = 0; k < guesses.size(); ++k) {
        if (!switchedOn[k]) {
            continue;
        }
        values[k] = WordsToInt(guesses[k]);
        if (values[k] < 0 || values[k] > LargestGuess) {
            judgement.Verdicts[k] = TCountVerdict::NotANumber;
            if (judgement.Line.empty()) {
                judgement.Line = NotANumberLine(guesses[k]);
            }
        }
    }
    if (!judgement.Line.empty()) {
        return judgement;
    }
    TallyWordsUpTo(settings, WordTable, std::max({values[0], values[1], values[2]}));

    // The guesses fit exactly when every count holds, an untested one included.
    const auto holds = CountsHold(SentenceTally, WordTable, values[0], values[1], values[2]);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k] >= 0) {
            judgement.Verdicts[k] = holds[k] ? TCountVerdict::Holds : TCountVerdict::DoesNotHold;
        }
    }
    const bool fits = std::all_of(holds.begin(), holds.end(), [](bool held) { return held; });
    const std::string phrase = CandidatePhrase(settings, WordTable, values[0], values[1], values[2]);
    judgement.Line = fits ? phrase + " is correct!" : "Sorry, " + phrase + " Is not a solution";
    return judgement;
}

std::string CheckGuesses(const TPuzzleSettings& settings, TWordCountRec& SentenceTally, TWordTable& WordTable,
                         std::string_view guess1, std::string_view guess2, std::string_view guess3) {
    return JudgeGuesses(settings, SentenceTally, WordTable, guess1, guess2, guess3).Line;
}

}  // namespace quillory
