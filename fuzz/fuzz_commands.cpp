// SPDX-License-Identifier: MIT
// Any bytes as what a user can type: a statement, two letter boxes, three switches, three guesses made in
// each of the ways a user writes one, and a leftover puzzle state of any size. Everything is checked against
// the fuzz targets' reference (reference.h), which shares no code with the engine:
// - CountLetters agrees with a naive count, character by character, for the statement and for every entry
//   of the word table, whose texts are the reference's own spellings of 0..20;
// - SolvePuzzle lists exactly the fillings that the reference finds by trying every value from 0, with the
//   reference's phrase for each;
// - JudgeGuesses gives, for guesses whose reading the reference knows from how it wrote them, the exact line
//   (the reference's phrase, or the first unreadable guess named as typed, trimmed) and every count's
//   verdict;
// - GiveHint, with the same settings and guesses, reveals nothing exactly when every switched-on count
//   holds, finds no filling exactly when the reference finds none, and otherwise reveals, as its word, a
//   count of one of the reference's fillings in a switched-on box whose guess was not already that value;
// - values far outside the table never fit and never read past it (the fuzz preset checks vector indexing);
// - with every count switched off, both commands say there is nothing to solve, in the reference's words.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "hint.h"
#include "reference.h"

namespace {

using namespace quillory;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameCounts(const TWordCountRec& rec, const std::array<std::int64_t, 3>& expected) {
    return rec.Counts[0] == expected[0] && rec.Counts[1] == expected[1] && rec.Counts[2] == expected[2];
}

// A guess written the way a user might, and what it means: a value of 0..99, or none.
struct Guess {
    std::string text;
    std::optional<std::int32_t> value;
};

std::string Hex(std::int32_t n) {
    const char* const digits = "0123456789abcdef";
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[n % 16]);
        n /= 16;
    } while (n > 0);
    return hex;
}

Guess MakeGuess(FuzzedDataProvider& input, const std::string& junk) {
    const auto kind = input.ConsumeIntegralInRange<int>(0, 3);
    const auto n = input.ConsumeIntegralInRange<std::int32_t>(0, 120);
    const auto style = input.ConsumeIntegral<std::uint32_t>();
    Guess guess;
    switch (kind) {
        case 0: {  // a numeral: decimal, signed, with leading zeros, or hexadecimal
            const std::string forms[] = {std::to_string(n), "+" + std::to_string(n), "00" + std::to_string(n),
                                         "$" + Hex(n),      "0x" + Hex(n),           "x" + Hex(n)};
            guess.text = forms[style % 6];
            if (n <= 99) {
                guess.value = n;
            }
            break;
        }
        case 1: {  // words, with the tens and the ones apart, run together or hyphenated
            const std::int32_t value = n % 100;
            guess.text = reference::Spelled(value);
            if (const auto hyphen = guess.text.find('-'); hyphen != std::string::npos) {
                const char* const joins[] = {"-", " ", ""};
                guess.text.replace(hyphen, 1, joins[style % 3]);
            }
            guess.value = value;
            break;
        }
        case 2:  // a negative number
            guess.text = "-" + std::to_string(n + 1);
            break;
        default:  // no number at all; a mark no numeral or word begins with
            guess.text = "#" + junk;
            break;
    }
    // Any letter's case, and blanks around.
    for (std::size_t i = 0; i < guess.text.size() && i < 24; ++i) {
        if ((style >> (8 + i) & 1) != 0 && guess.text[i] >= 'a' && guess.text[i] <= 'z') {
            guess.text[i] = static_cast<char>(guess.text[i] - 'a' + 'A');
        }
    }
    const char* const blanks[] = {"", " ", "\t", "  \n"};
    guess.text = blanks[style >> 2 & 3] + guess.text + blanks[style >> 4 & 3];
    return guess;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return text;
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
    std::array<Guess, 3> guesses;
    for (Guess& guess : guesses) {
        const std::string junk = input.ConsumeRandomLengthString(24);
        guess = MakeGuess(input, junk);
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
    const auto sentenceCounts = reference::NaiveCounts(settings, settings.Sentence);
    Require(SameCounts(sentence, sentenceCounts));
    const reference::WordCounts words = reference::CountWords(settings);
    for (std::int32_t n = 0; n <= MaxCount; ++n) {
        Require(table[n].Text == reference::Spelled(n));
        Require(SameCounts(table[n], words[static_cast<std::size_t>(n)]));
    }

    const std::array<bool, 3> on{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    const std::vector<std::array<std::int32_t, 3>> fillings = reference::Fillings(settings);
    std::vector<std::string> expected;
    for (const auto& filling : fillings) {
        expected.insert(expected.end(), {"", reference::Phrase(settings, filling)});
    }
    const bool nothingToSolve = !on[0] && !on[1] && !on[2];
    constexpr const char* NothingToSolve =
        "Every count is switched off, so there is nothing to solve: switch one on.";
    if (nothingToSolve) {
        expected = {NothingToSolve};
    } else if (expected.empty()) {
        expected.emplace_back("No solution");
    }
    Require(solved == expected);

    // Values far outside the table never fit and never read past it.
    Require(!TestCandidate(settings, sentence, table, probe[0], probe[1], probe[2]).Fits ||
            (probe[0] <= MaxCount && probe[1] <= MaxCount && probe[2] <= MaxCount));

    const TGuessJudgement judgement =
        JudgeGuesses(settings, sentence, table, guesses[0].text, guesses[1].text, guesses[2].text);
    std::string line;
    std::array<std::int32_t, 3> values{-1, -1, -1};
    std::array<TCountVerdict, 3> verdicts{};
    for (std::size_t k = 0; k < guesses.size(); ++k) {
        if (!on[k]) {
            continue;
        }
        if (guesses[k].value) {
            values[k] = *guesses[k].value;
        } else {
            verdicts[k] = TCountVerdict::NotANumber;
            if (line.empty()) {
                line =
                    "Sorry, \"" + std::string(Trimmed(guesses[k].text)) + "\" is not a number from 0 to 99";
            }
        }
    }
    if (nothingToSolve) {
        line = NothingToSolve;
    } else if (line.empty()) {
        const auto totals = reference::Totals(words, sentenceCounts, values);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k] >= 0) {
                verdicts[k] = totals[k] == values[k] ? TCountVerdict::Holds : TCountVerdict::DoesNotHold;
            }
        }
        const std::string phrase = reference::Phrase(settings, values);
        line = reference::Fits(words, sentenceCounts, values) ? phrase + " is correct!"
                                                              : "Sorry, " + phrase + " Is not a solution";
    }
    Require(judgement.Line == line);
    Require(judgement.Verdicts == verdicts);

    // A hint reveals nothing exactly when every switched-on count holds, finds no filling exactly when the
    // reference finds none, and otherwise puts a count of one of the reference's fillings into a switched-on
    // box whose guess was not that value already.
    const THint hint = GiveHint(settings, sentence, table, guesses[0].text, guesses[1].text, guesses[2].text);
    bool allHold = true;
    for (std::size_t k = 0; k < on.size(); ++k) {
        allHold = allHold && (!on[k] || verdicts[k] == TCountVerdict::Holds);
    }
    if (allHold) {
        Require(hint.Kind == THintKind::NothingToReveal);
    } else if (fillings.empty()) {
        Require(hint.Kind == THintKind::NoFilling);
    } else {
        Require(hint.Kind == THintKind::Reveal);
        Require(hint.Box < on.size() && on[hint.Box]);
        Require(std::any_of(fillings.begin(), fillings.end(),
                            [&hint](const auto& filling) { return filling[hint.Box] == hint.Value; }));
        Require(guesses[hint.Box].value != hint.Value);
        Require(hint.Word == reference::Spelled(hint.Value));
    }
    return 0;
}
