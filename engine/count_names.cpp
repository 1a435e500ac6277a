// SPDX-License-Identifier: MIT
#include "count_names.h"

#include <utility>

namespace quillory {
namespace {

enum class Case { Upper, Lower };

// The text with its first letter, where it is one of a-z or A-Z, in the given case.
std::string WithInitial(std::string text, Case wanted) {
    if (!text.empty()) {
        char& first = text.front();
        if (wanted == Case::Upper && first >= 'a' && first <= 'z') {
            first = static_cast<char>(first - 'a' + 'A');
        } else if (wanted == Case::Lower && first >= 'A' && first <= 'Z') {
            first = static_cast<char>(first - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

std::string VerdictText(TCountVerdict verdict) {
    switch (verdict) {
        case TCountVerdict::Holds:
            return "This count holds";
        case TCountVerdict::DoesNotHold:
            return "This count does not hold";
        case TCountVerdict::NotANumber:
            return "Not a number from 0 to " + std::to_string(LargestGuess);
        case TCountVerdict::NotTested:
            break;
    }
    return {};
}

std::string CountName(const TPuzzleSettings& settings, std::size_t count) {
    switch (count) {
        case FirstLetter:
            return settings.Letter1Text + "'s";
        case SecondLetter:
            return settings.Letter2Text + "'s";
        default:
            return "vowels";
    }
}

std::string GuessBoxName(const TPuzzleSettings& settings, std::size_t count) {
    return "Guess for the count of " + CountName(settings, count);
}

std::string CountLine(const TPuzzleSettings& settings, std::size_t count, std::string words) {
    return WithInitial(CountName(settings, count), Case::Upper) + ": " +
           WithInitial(std::move(words), Case::Lower);
}

std::vector<std::string> CountVerdictLines(const TPuzzleSettings& settings,
                                           const std::array<TCountVerdict, 3>& verdicts) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < verdicts.size(); ++k) {
        std::string verdict = VerdictText(verdicts[k]);
        if (!verdict.empty()) {
            lines.push_back(CountLine(settings, k, std::move(verdict)));
        }
    }
    return lines;
}

}  // namespace quillory
