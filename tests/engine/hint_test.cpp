// SPDX-License-Identifier: MIT
#include "hint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "puzzle_fixtures.h"
#include "puzzle_maker.h"

namespace quillory {
namespace {

struct HintCase {
    TPuzzleSettings settings;
    std::array<std::string, 3> guesses;
    THintKind kind;
    std::size_t box;
    std::int32_t value;
    std::string line;
};

TPuzzleSettings Switched(bool letter1, bool letter2, bool vowels, TPuzzleSettings settings) {
    settings.CountLetter1 = letter1;
    settings.CountLetter2 = letter2;
    settings.CountVowels = vowels;
    return settings;
}

// The start settings hold 6 L's, 4 N's and 10 vowels and have two fillings, (6, 5, 16) and (6, 7, 17). Each
// judgement worked out by hand: "six" adds an I; "five" an I and an E; "seven" an N and two E's;
// "sixteen" an N, an I and two E's; "seventeen" two N's and four E's.
TEST(Hint, FillsTheFirstBoxThatNeedsItFromAFillingThatKeepsTheGuesses) {
    const TPuzzleSettings start = testing::InitialSettings();
    const TPuzzleSettings firstOff = Switched(false, true, true, start);
    const TPuzzleSettings bn = FillWording(PuzzleWordings[0], 'B', 'N');
    const TPuzzleSettings twentyVowels = Switched(false, false, true, {std::string(20, 'a'), "L", "N"});
    const std::string nothing = "Every count holds already: there is nothing to reveal.";
    const HintCase cases[] = {
        // Nothing guessed: the first filling's first count.
        {start, {"", "", ""}, THintKind::Reveal, 0, 6, "Hint: the count of L's is six."},
        // A right guess beside empty boxes, which leave it untested, is passed over.
        {start, {"6", "", ""}, THintKind::Reveal, 1, 5, "Hint: the count of N's is five."},
        // Untested guesses that agree with the second filling choose it.
        {start, {"6", "7", ""}, THintKind::Reveal, 2, 17, "Hint: the count of vowels is seventeen."},
        // 6 and 16 hold, 7 does not: the filling that keeps both.
        {start, {"6", "7", "16"}, THintKind::Reveal, 1, 5, "Hint: the count of N's is five."},
        // 4 holds beside six and zero, as none of their words has an N, though no filling keeps it: the
        // vowels, which do not hold, are revealed, not the N's.
        {start, {"6", "4", "0"}, THintKind::Reveal, 2, 16, "Hint: the count of vowels is sixteen."},
        // None holds: the filling that agrees with the most guesses.
        {start, {"seven", "5", "16"}, THintKind::Reveal, 0, 6, "Hint: the count of L's is six."},
        // A guess above 99 is no number.
        {start, {"6", "100", "17"}, THintKind::Reveal, 1, 7, "Hint: the count of N's is seven."},
        // Each filling, held.
        {start, {"6", "5", "16"}, THintKind::NothingToReveal, 0, -1, nothing},
        {start, {"six", "seven", "seventeen"}, THintKind::NothingToReveal, 0, -1, nothing},
        // A switched-off box is never filled, whatever it holds.
        {firstOff, {"x", "", ""}, THintKind::Reveal, 1, 5, "Hint: the count of N's is five."},
        {Switched(true, false, true, start), {"6", "", "16"}, THintKind::NoFilling, 0, -1, "No solution"},
        {Switched(false, false, false, start), {"", "", ""}, THintKind::NothingToReveal, 0, -1, nothing},
        // Twenty A's and "twenty-three" make 23 vowels: a filling, but beyond what Solve tries.
        {twentyVowels, {"", "", "23"}, THintKind::NothingToReveal, 0, -1, nothing},
        {twentyVowels, {"", "", "21"}, THintKind::NoFilling, 0, -1, "No solution"},
        // The first wording holds one B, four N's and ten vowels; its fillings are (1, 6, 16) and (1, 7, 18).
        // "one" adds an N, an O and an E; "eighteen" an N, an I and three E's.
        // 1 and 7 hold: the filling that keeps them, though 16 agrees with the other.
        {bn, {"1", "7", "16"}, THintKind::Reveal, 2, 18, "Hint: the count of vowels is eighteen."},
        // 1 and 17 hold, but no filling keeps 17, and 6 is right already: 17 is the guess to change.
        {bn, {"1", "6", "17"}, THintKind::Reveal, 2, 16, "Hint: the count of vowels is sixteen."},
    };
    for (const HintCase& c : cases) {
        TWordCountRec sentence;
        TWordTable table;
        const THint hint = GiveHint(c.settings, sentence, table, c.guesses[0], c.guesses[1], c.guesses[2]);
        const std::string state = c.settings.Letter1Text + c.settings.Letter2Text + " guessed \"" +
                                  c.guesses[0] + "\", \"" + c.guesses[1] + "\", \"" + c.guesses[2] + "\"";
        EXPECT_EQ(HintLine(c.settings, hint), c.line) << state;
        ASSERT_EQ(hint.Kind, c.kind) << state;
        if (c.kind == THintKind::Reveal) {
            EXPECT_EQ(hint.Box, c.box) << state;
            EXPECT_EQ(hint.Value, c.value) << state;
            EXPECT_EQ(hint.Word, IntToWords(c.value)) << state;
        }
    }
}

// From empty boxes, or from wrong guesses, each hint fills one more box, and three of them solve the puzzle.
TEST(Hint, ThreeHintsFillInAMadePuzzle) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const TPuzzleSettings settings = MakePuzzle(seed);
        for (const std::string start : {"", "0"}) {
            std::array<std::string, 3> guesses{start, start, start};
            TWordCountRec sentence;
            TWordTable table;
            for (std::size_t box = 0; box < guesses.size(); ++box) {
                const THint hint = GiveHint(settings, sentence, table, guesses[0], guesses[1], guesses[2]);
                ASSERT_EQ(hint.Kind, THintKind::Reveal) << "seed " << seed << ", hint " << box + 1;
                EXPECT_EQ(hint.Box, box) << "seed " << seed;
                guesses[hint.Box] = hint.Word;
            }
            EXPECT_EQ(GiveHint(settings, sentence, table, guesses[0], guesses[1], guesses[2]).Kind,
                      THintKind::NothingToReveal)
                << "seed " << seed;
            EXPECT_TRUE(CheckGuesses(settings, sentence, table, guesses[0], guesses[1], guesses[2])
                            .ends_with(" is correct!"))
                << "seed " << seed << ": " << guesses[0] << ", " << guesses[1] << ", " << guesses[2];
        }
    }
}

}  // namespace
}  // namespace quillory
