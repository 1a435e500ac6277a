/*
 * Tests the puzzle maker against the solver. ListFillings must return the fillings that
 * SolvePuzzle prints, compared as phrases, and HasExactlyOneFilling reads the solver's output to
 * judge both the wordings and the puzzles that MakePuzzle draws from seeds. MadeFromWording checks
 * a puzzle's form, the solver its single answer. Pinned puzzles and date seeds hold the values
 * themselves still, and the last test covers the line that announces a new puzzle.
 */
#include "puzzle_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle_fixtures.h"

namespace quillory {
namespace {

// A limit that no list can reach, so ListFillings runs through to its end.
constexpr std::size_t AllFillings = std::numeric_limits<std::size_t>::max();

// Names the settings in failure messages by their three texts; the switches are not shown.
std::string Described(const TPuzzleSettings& settings) {
    return "\"" + settings.Sentence + "\" with " + settings.Letter1Text + " and " + settings.Letter2Text;
}

// The phrases that SolvePuzzle lists, each once, in the order in which it first lists them.
std::vector<std::string> DistinctSolvedPhrases(const TPuzzleSettings& settings) {
    TWordCountRec sentence;
    TWordTable table;
    std::vector<std::string> phrases;
    for (const std::string& line : SolvePuzzle(settings, sentence, table)) {
        // Solve repeats a phrase when a switched-off count leaves several candidates with the same
        // words. The linear search drops the repeats and keeps the order of first appearance,
        // which a set would lose.
        if (!line.empty() && line != "No solution" &&
            std::find(phrases.begin(), phrases.end(), line) == phrases.end()) {
            phrases.push_back(line);
        }
    }
    return phrases;
}

bool HasExactlyOneFilling(const TPuzzleSettings& settings) {
    TWordCountRec sentence;
    TWordTable table;
    const std::vector<std::string> lines = SolvePuzzle(settings, sentence, table);
    // Solve puts an empty line before each phrase, so one filling gives 2 lines, two give 4, and
    // "No solution" is 1. This fits settings with every count on: with the first letter off, a
    // single filling is listed 21 times and would not pass.
    return lines.size() == 2 && lines[0].empty();
}

TEST(PuzzleMaker, ListsTheFillingsThatSolveFindsEachOnce) {
    TPuzzleSettings firstOff = testing::InitialSettings();
    firstOff.CountLetter1 = false;
    TPuzzleSettings secondOff = testing::InitialSettings();
    secondOff.CountLetter2 = false;
    // "twenty" has one vowel, its e, as y is none: 19 + 1 = 20, the largest count a candidate may
    // have.
    TPuzzleSettings twentyVowels{std::string(19, 'a'), "L", "N"};
    twentyVowels.CountLetter1 = twentyVowels.CountLetter2 = false;
    TPuzzleSettings vowelsOnly = testing::InitialSettings();
    vowelsOnly.CountLetter1 = vowelsOnly.CountLetter2 = false;
    const TPuzzleSettings settingsList[] = {
        testing::InitialSettings(),                // two fillings
        firstOff,                                  // one, listed 21 times by Solve
        secondOff,                                 // none
        vowelsOnly,                                // fillings of the vowels alone
        FillWording(PuzzleWordings[0], 'T', 'S'),  // one
        {"Only __________ O's, __________ O's and __________ vowels", "O", "O"},
        {std::string(25, 'l') + " __________ L's", "L", "N"},  // a count beyond MaxCount: none
        twentyVowels,                                          // 19 A's and "twenty": MaxCount itself
    };
    for (const TPuzzleSettings& settings : settingsList) {
        TWordCountRec sentence;
        TWordTable table;
        // This call also fills the table, from which CandidatePhrase below takes its number words;
        // it has to come first.
        const std::vector<TFilling> fillings = ListFillings(settings, sentence, table, AllFillings);
        std::vector<std::string> phrases;
        for (const auto& [a, b, c] : fillings) {
            phrases.push_back(CandidatePhrase(settings, table, a, b, c));
        }
        // Comparing vectors checks the order and the absence of repeats along with the phrases
        // themselves.
        EXPECT_EQ(phrases, DistinctSolvedPhrases(settings)) << Described(settings);
        if (!fillings.empty()) {
            // A limit of 1 must stop at the first filling of the full list, not at just any
            // filling.
            const std::vector<TFilling> first = ListFillings(settings, sentence, table, 1);
            EXPECT_EQ(first, std::vector<TFilling>{fillings.front()}) << Described(settings);
        }
    }
}

TEST(PuzzleMaker, ListsSwitchedOffCountsAsMinusOne) {
    TPuzzleSettings firstOff = testing::InitialSettings();
    firstOff.CountLetter1 = false;
    TWordCountRec sentence;
    TWordTable table;
    // The statement alone has 4 N's and 10 vowels. "five" adds 2 vowels, "fifteen" adds one N and
    // 3 vowels: 4 + 1 = 5 and 10 + 2 + 3 = 15. The -1 keeps the first count's place, so the other
    // two stay in position.
    EXPECT_EQ(ListFillings(firstOff, sentence, table, AllFillings), (std::vector<TFilling>{{-1, 5, 15}}));
}

TEST(PuzzleMaker, EveryWordingHasPairsWithExactlyOneFilling) {
    for (std::size_t wording = 0; wording < PuzzleWordings.size(); ++wording) {
        int withOneFilling = 0;
        for (char first = 'A'; first <= 'Z'; ++first) {
            for (char second = 'A'; second <= 'Z'; ++second) {
                // Pairs of the same letter are skipped before the solver runs, which leaves 26 *
                // 25 = 650 ordered pairs for each wording.
                withOneFilling += first != second && HasExactlyOneFilling(
                                                         FillWording(PuzzleWordings[wording], first, second))
                                      ? 1
                                      : 0;
            }
        }
        EXPECT_GT(withOneFilling, 0) << PuzzleWordings[wording];
        if (wording == 0) {
            // An exact number, so a change to the first wording, the number words or the counting
            // rule is likely to show here even while some pairs still work.
            EXPECT_EQ(withOneFilling, 316) << "of the 650 ordered pairs in the first wording";
        }
    }
    // The maker's answer should its walk ever find none.
    EXPECT_TRUE(HasExactlyOneFilling(FillWording(PuzzleWordings.front(), 'T', 'S')));
}

TEST(PuzzleMaker, FillsTheLettersIntoTheWording) {
    const TPuzzleSettings settings = FillWording(PuzzleWordings[0], 'T', 'S');
    EXPECT_EQ(settings.Sentence,
              "This rectangle holds __________ T's, __________ S's, and __________ vowels in all.");
    EXPECT_EQ(settings.Letter1Text, "T");
    EXPECT_EQ(settings.Letter2Text, "S");
    EXPECT_TRUE(settings.CountLetter1 && settings.CountLetter2 && settings.CountVowels);
    // Text that holds no mark to fill comes back unchanged, braces included.
    EXPECT_EQ(FillWording("No marks {3}", 'T', 'S').Sentence, "No marks {3}");
}

// The wording that the settings fill in, with two different upper-case letters and every count on, or none.
std::optional<std::size_t> MadeFromWording(const TPuzzleSettings& settings) {
    // The size checks make the characters read below the whole text of each box, so "TT" is
    // refused and not taken for T.
    if (settings.Letter1Text.size() != 1 || settings.Letter2Text.size() != 1 || !settings.CountLetter1 ||
        !settings.CountLetter2 || !settings.CountVowels) {
        return std::nullopt;
    }
    const char first = settings.Letter1Text[0];
    const char second = settings.Letter2Text[0];
    if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z' || first == second) {
        return std::nullopt;
    }
    for (std::size_t wording = 0; wording < PuzzleWordings.size(); ++wording) {
        // Filling each wording with the same letters and comparing whole sentences avoids parsing,
        // and any stray change in the sentence leaves it without a match.
        if (FillWording(PuzzleWordings[wording], first, second).Sentence == settings.Sentence) {
            return wording;
        }
    }
    return std::nullopt;
}

TEST(PuzzleMaker, MakesPuzzlesWithExactlyOneFillingTheSameForTheSameSeed) {
    // The ends of the range; the seeds with the longest walk of 0 to 65535 and of all seeds, and the one
    // whose walk tests the most candidates; a date's.
    constexpr std::uint32_t Top = std::numeric_limits<std::uint32_t>::max();
    const std::vector<std::uint32_t> chosenSeeds{
        0, 1U << 31, Top, 31073, 186307, 32218457, DateSeed(2026, 12, 25)};
    // The chosen seeds stay at the front, so that an index below chosenSeeds.size() identifies
    // them in the loop below.
    std::vector<std::uint32_t> seeds = chosenSeeds;
    for (std::uint32_t seed = 1; seed < 2000; ++seed) {
        seeds.push_back(seed);
        // The product wraps modulo 2^32, as unsigned arithmetic does: seed 2 gives 5308871522 -
        // 4294967296 = 1013904226. The factor is odd, so different seeds never give the same
        // product.
        seeds.push_back(seed * 2654435761U);  // spread over the whole range
    }
    std::set<std::tuple<std::string, std::string, std::string>> made;
    std::set<std::size_t> wordingsUsed;
    for (std::size_t at = 0; at < seeds.size(); ++at) {
        const std::uint32_t seed = seeds[at];
        const TPuzzleSettings settings = MakePuzzle(seed);
        const std::optional<std::size_t> wording = MadeFromWording(settings);
        // An ASSERT, since the next line dereferences the optional: a puzzle of the wrong form
        // ends the test here.
        ASSERT_TRUE(wording) << "seed " << seed << ": " << Described(settings);
        wordingsUsed.insert(*wording);
        EXPECT_TRUE(HasExactlyOneFilling(settings)) << "seed " << seed << ": " << Described(settings);
        // Made again from the same seed: each chosen seed and one in eight of the others, which keeps the
        // sanitizers' run short.
        if (at < chosenSeeds.size() || at % 8 == 0) {
            const TPuzzleSettings again = MakePuzzle(seed);
            EXPECT_EQ(std::tie(again.Sentence, again.Letter1Text, again.Letter2Text),
                      std::tie(settings.Sentence, settings.Letter1Text, settings.Letter2Text))
                << "seed " << seed;
        }
        // The set drops puzzles drawn before, so its size is the number of different ones.
        made.emplace(settings.Sentence, settings.Letter1Text, settings.Letter2Text);
    }
    // 4004 draws from the 1648 puzzles, if uniform, would find some 1500 of them; a maker that favoured a
    // part of the table would find fewer.
    EXPECT_GT(made.size(), 1400U);
    EXPECT_EQ(wordingsUsed.size(), PuzzleWordings.size());
}

// Fixed values: a platform or a library that drew differently from the same seed would change them.
TEST(PuzzleMaker, MakesTheSamePuzzlesOnEveryPlatform) {
    struct Pinned {
        std::uint32_t seed;
        std::string sentence;
        std::string letter1, letter2;
    };
    // The last two seeds are those of 25 December 2026 and 1 January 2027, pinned in the DateSeed
    // test below; together the two tests fix the whole way from a date to its puzzle.
    const Pinned pinned[] = {
        {0, "Look closely: here are __________ B's, __________ T's and __________ vowels.", "B", "T"},
        {1, "Look closely: here are __________ X's, __________ R's and __________ vowels.", "X", "R"},
        {31073, "Just __________ V's, __________ Z's, and __________ vowels make up this puzzle.", "V", "Z"},
        {4294967295, "Look closely: here are __________ C's, __________ I's and __________ vowels.", "C",
         "I"},
        {839635976, "Look closely: here are __________ R's, __________ N's and __________ vowels.", "R", "N"},
        {993821427, "My own count: __________ M's, __________ R's, __________ vowels.", "M", "R"},
    };
    for (const auto& [seed, sentence, letter1, letter2] : pinned) {
        const TPuzzleSettings settings = MakePuzzle(seed);
        EXPECT_EQ(settings.Sentence, sentence) << "seed " << seed;
        EXPECT_EQ(settings.Letter1Text + settings.Letter2Text, letter1 + letter2) << "seed " << seed;
    }
}

TEST(PuzzleMaker, GivesEachDateASeedOfItsOwn) {
    EXPECT_EQ(DateSeed(2026, 12, 25), 839635976U);
    EXPECT_EQ(DateSeed(2027, 1, 1), 993821427U);
    std::set<std::uint32_t> seeds;
    std::size_t days = 0;
    for (std::int32_t year = 1900; year <= 2200; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            // Each month runs to 31, so dates such as 31 February need seeds of their own too.
            // That asks more than the calendar does and spares the test its rules: 301 * 12 * 31 =
            // 111972 seeds, all different.
            for (std::int32_t day = 1; day <= 31; ++day) {
                seeds.insert(DateSeed(year, month, day));
                ++days;
            }
        }
    }
    EXPECT_EQ(seeds.size(), days) << "dates that share a seed";
}

// The line names only the counts switched on, says "count" for one and "counts" for more, and has
// a wording of its own when none is left.
TEST(PuzzleMaker, AnnouncesWhatThePuzzleAsksFor) {
    struct Case {
        bool letter1, letter2, vowels;
        std::string line;
    };
    const Case cases[] = {
        {true, true, true, "A new puzzle: find the counts of T's, S's and vowels."},
        {true, true, false, "A new puzzle: find the counts of T's and S's."},
        {false, true, true, "A new puzzle: find the counts of S's and vowels."},
        {true, false, false, "A new puzzle: find the count of T's."},
        {false, false, true, "A new puzzle: find the count of vowels."},
        {false, false, false, "A new puzzle, with every count switched off: there is nothing to find."},
    };
    for (const auto& [letter1, letter2, vowels, line] : cases) {
        // Made afresh for each case, so no switch carries over from the one before.
        TPuzzleSettings settings = FillWording(PuzzleWordings[0], 'T', 'S');
        settings.CountLetter1 = letter1;
        settings.CountLetter2 = letter2;
        settings.CountVowels = vowels;
        EXPECT_EQ(NewPuzzleLine(settings), line);
    }
}

}  // namespace
}  // namespace quillory
