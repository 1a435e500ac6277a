// SPDX-License-Identifier: MIT
#include "hint.h"

#include <array>
#include <limits>
#include <vector>

#include "count_names.h"

namespace quillory {
namespace {

// How well a filling keeps the player's guesses: first the guesses that hold, then the others.
struct Agreement {
    std::int32_t held = 0;
    std::int32_t other = 0;

    bool operator>(const Agreement& rival) const {
        return held != rival.held ? held > rival.held : other > rival.other;
    }
};

}  // namespace

THint GiveHint(const TPuzzleSettings& settings, TWordCountRec& SentenceTally, TWordTable& WordTable,
               std::string_view guess1, std::string_view guess2, std::string_view guess3) {
    const TGuessJudgement judgement =
        JudgeGuesses(settings, SentenceTally, WordTable, guess1, guess2, guess3);
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    std::array<bool, 3> open{};  // switched on and not held: a box a hint may fill
    std::array<std::int32_t, 3> guessed{-1, -1, -1};
    const std::array<std::string_view, 3> guesses{guess1, guess2, guess3};
    bool anyOpen = false;
    for (std::size_t k = 0; k < guesses.size(); ++k) {
        open[k] = switchedOn[k] && judgement.Verdicts[k] != TCountVerdict::Holds;
        anyOpen = anyOpen || open[k];
        if (switchedOn[k]) {
            guessed[k] = WordsToInt(guesses[k]);
        }
    }
    THint hint;
    if (!anyOpen) {
        hint.Kind = THintKind::NothingToReveal;
        return hint;
    }
    const std::vector<TFilling> fillings =
        ListFillings(settings, SentenceTally, WordTable, std::numeric_limits<std::size_t>::max());
    if (fillings.empty()) {
        return hint;
    }

    const auto agreementOf = [&](const TFilling& filling) {
        Agreement agreement;
        for (std::size_t k = 0; k < filling.size(); ++k) {
            if (switchedOn[k] && filling[k] == guessed[k]) {
                ++(open[k] ? agreement.other : agreement.held);
            }
        }
        return agreement;
    };
    const TFilling* chosen = &fillings.front();
    Agreement best = agreementOf(*chosen);
    for (const TFilling& filling : fillings) {
        if (const Agreement agreement = agreementOf(filling); agreement > best) {
            chosen = &filling;
            best = agreement;
        }
    }

    // A box whose guess is already the filling's count would reveal nothing; next, a guess that holds is
    // kept.
    const auto rankOf = [&](std::size_t k) {
        return ((*chosen)[k] == guessed[k] ? 2 : 0) + (open[k] ? 0 : 1);
    };
    std::size_t box = 0;
    for (std::size_t k = 0; k < open.size(); ++k) {
        if (switchedOn[k] && (!switchedOn[box] || rankOf(k) < rankOf(box))) {
            box = k;
        }
    }
    hint.Kind = THintKind::Reveal;
    hint.Box = box;
    hint.Value = (*chosen)[box];
    hint.Word = IntToWords(hint.Value);
    return hint;
}

std::string HintLine(const TPuzzleSettings& settings, const THint& hint) {
    switch (hint.Kind) {
        case THintKind::Reveal:
            break;
        case THintKind::NothingToReveal:
            return "Every count holds already: there is nothing to reveal.";
        case THintKind::NoFilling:
            return "No solution";
    }
    return "Hint: the count of " + CountName(settings, hint.Box) + " is " + hint.Word + ".";
}

}  // namespace quillory
