// SPDX-License-Identifier: MIT
#include "puzzle_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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

// Every candidate of 0..MaxCount tested one by one, the first letter's count outermost.
std::vector<TFilling> FillingsOfEveryCandidate(const TPuzzleSettings& settings) {
    TWordCountRec sentence;
    TWordTable table;
    PrepareTallies(settings, sentence, table);
    const auto valuesOf = [](bool switchedOn) {
        std::vector<std::int32_t> values{-1};
        if (switchedOn) {
            values.clear();
            for (std::int32_t value = 0; value <= MaxCount; ++value) {
                values.push_back(value);
            }
        }
        return values;
    };
    std::vector<TFilling> fillings;
    for (const std::int32_t a : valuesOf(settings.CountLetter1)) {
        for (const std::int32_t b : valuesOf(settings.CountLetter2)) {
            for (const std::int32_t c : valuesOf(settings.CountVowels)) {
                if (CandidateFits(sentence, table, a, b, c)) {
                    fillings.push_back({a, b, c});
                }
            }
        }
    }
    return fillings;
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
        FillWording(PuzzleWordings[3], 'E', 'I'),              // vowels as tested letters
        FillWording(PuzzleWordings[15], 'S', 'V'),             // S in its own "S's"
    };
    for (const TPuzzleSettings& settings : settingsList) {
        TWordCountRec sentence;
        TWordTable table;
        const std::vector<TFilling> fillings = ListFillings(settings, sentence, table, AllFillings);
        std::vector<std::string> phrases;
        for (const auto& [a, b, c] : fillings) {
            phrases.push_back(CandidatePhrase(settings, table, a, b, c));
        }
        EXPECT_EQ(phrases, DistinctSolvedPhrases(settings)) << Described(settings);
        EXPECT_EQ(fillings, FillingsOfEveryCandidate(settings)) << Described(settings);
        if (!fillings.empty()) {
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

// The wording that the settings fill in, with two different tested letters and every count on, or none.
std::optional<std::size_t> MadeFromWording(const TPuzzleSettings& settings) {
    if (settings.Letter1Text.size() != 1 || settings.Letter2Text.size() != 1 || !settings.CountLetter1 ||
        !settings.CountLetter2 || !settings.CountVowels) {
        return std::nullopt;
    }
    const char first = settings.Letter1Text[0];
    const char second = settings.Letter2Text[0];
    if (TestedLetters.find(first) == std::string_view::npos ||
        TestedLetters.find(second) == std::string_view::npos || first == second) {
        return std::nullopt;
    }
    for (std::size_t wording = 0; wording < PuzzleWordings.size(); ++wording) {
        if (FillWording(PuzzleWordings[wording], first, second).Sentence == settings.Sentence) {
            return wording;
        }
    }
    return std::nullopt;
}

TEST(PuzzleMaker, MakesPuzzlesOfTheLevelWithExactlyOneFillingTheSameForTheSameSeed) {
    // The ends of the range; of 0 to 2^24 - 1, the seeds whose walks visit the most candidates or search
    // the most of them in some level; one more from the middle of the range.
    constexpr std::uint32_t Top = std::numeric_limits<std::uint32_t>::max();
    const std::vector<std::uint32_t> chosenSeeds{0,       1U << 31, Top,     189489,   3636,
                                                 2373857, 1681896,  2413611, 839635976};
    std::vector<std::uint32_t> seeds = chosenSeeds;
    for (std::uint32_t seed = 1; seed < 600; ++seed) {
        seeds.push_back(seed);
        seeds.push_back(seed * 2654435761U);  // spread over the whole range
    }
    for (const TLevel level : Levels) {
        std::set<std::tuple<std::string, std::string, std::string>> made;
        std::set<std::size_t> wordingsUsed;
        for (std::size_t at = 0; at < seeds.size(); ++at) {
            const std::uint32_t seed = seeds[at];
            const TPuzzleSettings settings = MakePuzzle(level, seed);
            const std::optional<std::size_t> wording = MadeFromWording(settings);
            ASSERT_TRUE(wording) << "seed " << seed << ": " << Described(settings);
            wordingsUsed.insert(*wording);
            EXPECT_TRUE(HasExactlyOneFilling(settings)) << "seed " << seed << ": " << Described(settings);
            EXPECT_EQ(LevelOf(MeasureDifficulty(settings)), level)
                << "seed " << seed << ": " << Described(settings);
            // Made again from the same seed: each chosen seed and one in eight of the others, which keeps the
            // sanitizers' run short.
            if (at < chosenSeeds.size() || at % 8 == 0) {
                const TPuzzleSettings again = MakePuzzle(level, seed);
                EXPECT_EQ(std::tie(again.Sentence, again.Letter1Text, again.Letter2Text),
                          std::tie(settings.Sentence, settings.Letter1Text, settings.Letter2Text))
                    << "seed " << seed;
            }
            made.emplace(settings.Sentence, settings.Letter1Text, settings.Letter2Text);
        }
        // 1205 draws from the level's pool, of 722 puzzles or more, would find some 500 of them if uniform; a
        // maker that favoured a part of the table would find fewer.
        EXPECT_GT(made.size(), 450U) << "level " << static_cast<int>(level);
        EXPECT_GT(wordingsUsed.size(), PuzzleWordings.size() * 9 / 10) << "level " << static_cast<int>(level);
    }
    const TPuzzleSettings medium = MakePuzzle(TLevel::Medium, 31073);
    const TPuzzleSettings byDefault = MakePuzzle(31073);
    EXPECT_EQ(std::tie(byDefault.Sentence, byDefault.Letter1Text, byDefault.Letter2Text),
              std::tie(medium.Sentence, medium.Letter1Text, medium.Letter2Text));
}

TEST(PuzzleMaker, FallsBackOnAPuzzleOfEachLevel) {
    for (const TLevel level : Levels) {
        const TPuzzleSettings settings = LevelFallback(level);
        EXPECT_TRUE(MadeFromWording(settings)) << Described(settings);
        EXPECT_TRUE(HasExactlyOneFilling(settings)) << Described(settings);
        EXPECT_EQ(LevelOf(MeasureDifficulty(settings)), level) << Described(settings);
    }
}

// Only the vowels counted, in a statement whose own vowels are `own`: the walk goes from `own` through
// own + (the vowels of the last count's word), worked out by hand.
TPuzzleSettings VowelsOnly(std::size_t own) {
    TPuzzleSettings settings{std::string(own - 2, 'a') + " __________ vowels", "L", "N"};
    settings.CountLetter1 = settings.CountLetter2 = false;
    return settings;
}

TEST(PuzzleMaker, MeasuresTheRoundsOfRecountingThatReachTheFilling) {
    struct Case {
        TPuzzleSettings settings;
        TDifficulty difficulty;
        std::string walk;
    };
    const Case cases[] = {
        {VowelsOnly(3), {true, 1}, "3, 5 (five)"},
        {VowelsOnly(2), {true, 2}, "2, 3, 4 (four)"},
        {VowelsOnly(12), {true, 3}, "12, 14, 16, 15 (fifteen)"},
        {VowelsOnly(9), {false, 0}, "9, 11, 12, 11: a loop; ten is the filling"},
        {VowelsOnly(25), {false, 0}, "25: beyond MaxCount"},
        {FillWording(PuzzleWordings[0], 'T', 'S'), {true, 2}, "(3, 6, 10), (5, 7, 14), (4, 7, 18)"},
    };
    for (const auto& [settings, difficulty, walk] : cases) {
        const TDifficulty measured = MeasureDifficulty(settings);
        EXPECT_EQ(std::tie(measured.Settles, measured.Rounds),
                  std::tie(difficulty.Settles, difficulty.Rounds))
            << walk;
    }
}

TEST(PuzzleMaker, GradesByTheRoundsOfRecounting) {
    const std::pair<TDifficulty, TLevel> cases[] = {
        {{true, 1}, TLevel::Easy},
        {{true, EasiestRounds}, TLevel::Easy},
        {{true, EasiestRounds + 1}, TLevel::Medium},
        {{true, 17}, TLevel::Medium},
        {{false, 0}, TLevel::Hard},
    };
    for (const auto& [difficulty, level] : cases) {
        EXPECT_EQ(LevelOf(difficulty), level) << difficulty.Settles << " " << difficulty.Rounds;
    }
}

// The pools against the whole table: each candidate with exactly one filling is in the pool of its level,
// once, and nothing else is in any pool.
TEST(PuzzleMaker, PoolsHoldEveryPuzzleOfTheirLevelOnce) {
    std::set<std::tuple<std::string, std::string, std::string>> pooled;
    std::size_t pooledCount = 0;
    for (const TLevel level : Levels) {
        const std::vector<TPuzzleSettings>& pool = LevelPool(level);
        EXPECT_GE(pool.size(), 500U) << "level " << static_cast<int>(level);
        for (const TPuzzleSettings& settings : pool) {
            pooled.emplace(settings.Sentence, settings.Letter1Text, settings.Letter2Text);
            EXPECT_EQ(LevelOf(MeasureDifficulty(settings)), level) << Described(settings);
        }
        pooledCount += pool.size();
    }
    EXPECT_EQ(pooled.size(), pooledCount) << "puzzles in a pool twice";
    EXPECT_GE(pooled.size(), 3000U);
    std::set<std::size_t> wordingsPooled;
    for (std::size_t wording = 0; wording < PuzzleWordings.size(); ++wording) {
        for (const char first : TestedLetters) {
            for (const char second : TestedLetters) {
                if (first == second) {
                    continue;
                }
                const TPuzzleSettings settings = FillWording(PuzzleWordings[wording], first, second);
                const bool isPooled =
                    pooled.count({settings.Sentence, settings.Letter1Text, settings.Letter2Text}) == 1;
                EXPECT_EQ(isPooled, HasExactlyOneFilling(settings)) << Described(settings);
                if (isPooled) {
                    wordingsPooled.insert(wording);
                }
            }
        }
    }
    EXPECT_GE(PuzzleWordings.size(), 30U);
    EXPECT_EQ(wordingsPooled.size(), PuzzleWordings.size()) << "wordings with no puzzle";
}

// Every filling with each count from 0 to LargestGuess, as a player may guess it, all three counts switched
// on. No count below the statement's own can hold, as number words only add to it; and of the vowel counts,
// only those whose own word's vowels make up the difference from the rest of the total, so each pair of
// letter counts tries only those.
std::vector<TFilling> FillingsUpToLargestGuess(const TPuzzleSettings& settings) {
    TWordCountRec sentence;
    TWordTable table;
    PrepareTallies(settings, sentence, table);
    TallyWordsUpTo(settings, table, LargestGuess);
    const auto vowelsOf = [&table](std::int32_t n) {
        return table[static_cast<std::size_t>(n)].Counts[Vowels];
    };
    // The rest, c less its word's vowels, is above -MaxWordVowels, as no word of these has more.
    constexpr std::int32_t MaxWordVowels = 8;
    std::vector<std::vector<std::int32_t>> vowelCountsByRest(LargestGuess + MaxWordVowels + 1);
    const auto slotOf = [](std::int32_t rest) { return static_cast<std::size_t>(rest + MaxWordVowels); };
    for (std::int32_t c = 0; c <= LargestGuess; ++c) {
        vowelCountsByRest[slotOf(c - vowelsOf(c))].push_back(c);
    }
    std::vector<TFilling> fillings;
    for (std::int32_t a = sentence.Counts[FirstLetter]; a <= LargestGuess; ++a) {
        for (std::int32_t b = sentence.Counts[SecondLetter]; b <= LargestGuess; ++b) {
            const std::int32_t rest = sentence.Counts[Vowels] + vowelsOf(a) + vowelsOf(b);
            if (rest > LargestGuess) {
                continue;
            }
            for (const std::int32_t c : vowelCountsByRest[slotOf(rest)]) {
                if (CandidateFits(sentence, table, a, b, c)) {
                    fillings.push_back({a, b, c});
                }
            }
        }
    }
    return fillings;
}

// Every pool entry, or under AddressSanitizer, which runs the search some forty times slower, every seventh.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t PoolEntriesStep = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t PoolEntriesStep = 7;
#else
constexpr std::size_t PoolEntriesStep = 1;
#endif
#else
constexpr std::size_t PoolEntriesStep = 1;
#endif

// The maker searches counts up to MaxCount; a player may guess up to LargestGuess, and no guess beyond the
// maker's reach may solve a made puzzle too.
TEST(PuzzleMaker, MakesNoPuzzleWithASecondFillingUpToTheLargestGuess) {
    // The start statement's two fillings (see Hint's tests), and none beyond MaxCount.
    EXPECT_EQ(FillingsUpToLargestGuess(testing::InitialSettings()),
              (std::vector<TFilling>{{6, 5, 16}, {6, 7, 17}}));
    for (const TLevel level : Levels) {
        const std::vector<TPuzzleSettings>& pool = LevelPool(level);
        for (std::size_t at = 0; at < pool.size(); at += PoolEntriesStep) {
            EXPECT_EQ(FillingsUpToLargestGuess(pool[at]).size(), 1U) << Described(pool[at]);
        }
    }
}

TEST(PuzzleMaker, TestsOnlyLettersThatSomeNumberWordHolds) {
    std::string held;
    for (std::int32_t n = 0; n <= MaxCount; ++n) {
        for (const char ch : IntToWords(n)) {
            const char upper = static_cast<char>(ch - 'a' + 'A');
            if (ch >= 'a' && ch <= 'z' && held.find(upper) == std::string::npos) {
                held += upper;
            }
        }
    }
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, TestedLetters);
}

// Fixed values: a platform or a library that drew differently from the same seed would change them.
TEST(PuzzleMaker, MakesTheSamePuzzlesOnEveryPlatform) {
    struct Pinned {
        TLevel level;
        std::uint32_t seed;
        std::string sentence;
        std::string letters;
    };
    const Pinned pinned[] = {
        {TLevel::Easy, 0, "Count with me: __________ X's, __________ I's and __________ vowels.", "XI"},
        {TLevel::Medium, 0, "These lines hold __________ F's, __________ L's, and __________ vowels.", "FL"},
        {TLevel::Hard, 0, "In this line you will find __________ H's, __________ Z's and __________ vowels.",
         "HZ"},
        {TLevel::Easy, 31073,
         "One line, three numbers: __________ X's, __________ U's and __________ vowels.", "XU"},
        {TLevel::Medium, 31073,
         "This line was written with __________ S's, __________ N's and __________ vowels.", "SN"},
        {TLevel::Hard, 31073, "Its letters: __________ G's, __________ U's and __________ vowels.", "GU"},
        {TLevel::Medium, 4294967295,
         "These words contain exactly __________ R's, __________ E's and __________ vowels.", "RE"},
    };
    for (const auto& [level, seed, sentence, letters] : pinned) {
        const TPuzzleSettings settings = MakePuzzle(level, seed);
        EXPECT_EQ(settings.Sentence, sentence) << "seed " << seed;
        EXPECT_EQ(settings.Letter1Text + settings.Letter2Text, letters) << "seed " << seed;
    }
}

TEST(PuzzleMaker, NumbersTheDaysFromTheFirstRelease) {
    struct Case {
        std::int32_t year, month, day;
        std::int64_t number;
        TLevel level;
    };
    const Case cases[] = {
        {2026, 12, 21, 0, TLevel::Easy},      // a Monday
        {2026, 12, 22, 1, TLevel::Medium},    // the first release's day, a Tuesday
        {2027, 1, 1, 11, TLevel::Medium},     // a Friday
        {2027, 1, 2, 12, TLevel::Hard},       // a Saturday
        {2027, 1, 3, 13, TLevel::Hard},       // a Sunday
        {2027, 1, 4, 14, TLevel::Easy},       // a Monday
        {2028, 2, 29, 435, TLevel::Medium},   // 365 + 10 + 31 + 29 days on, a Tuesday
        {2028, 3, 1, 436, TLevel::Medium},    // a Wednesday
        {2126, 12, 22, 36525, TLevel::Hard},  // 100 years with 24 leap days, 2100 not one: a Sunday
        {2000, 1, 1, -9851, TLevel::Hard},    // a Saturday
    };
    for (const auto& [year, month, day, number, level] : cases) {
        EXPECT_EQ(DayNumber(year, month, day), number) << year << "-" << month << "-" << day;
        EXPECT_EQ(DayLevel(year, month, day), level) << year << "-" << month << "-" << day;
    }
}

bool IsLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::array<std::int32_t, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

TEST(PuzzleMaker, GivesNoDayThePuzzleOfAnotherWithinFiveYears) {
    constexpr std::int64_t FiveYears = 5 * 365 + 2;  // two leap days at most
    std::map<std::tuple<std::string, std::string, std::string>, std::int64_t> lastDayOf;
    std::int64_t expectedNumber = DayNumber(2027, 1, 1);
    std::int64_t leastGap = std::numeric_limits<std::int64_t>::max();
    std::int32_t weekday = 4;  // 1 January 2027 is a Friday; Monday is 0
    for (std::int32_t year = 2027; year <= 2036; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::int64_t number = DayNumber(year, month, day);
                ASSERT_EQ(number, expectedNumber) << year << "-" << month << "-" << day;
                const TLevel level = weekday == 0   ? TLevel::Easy
                                     : weekday <= 4 ? TLevel::Medium
                                                    : TLevel::Hard;
                ASSERT_EQ(DayLevel(year, month, day), level) << year << "-" << month << "-" << day;
                const TPuzzleSettings settings = DayPuzzle(year, month, day);
                EXPECT_EQ(LevelOf(MeasureDifficulty(settings)), level) << year << "-" << month << "-" << day;
                const auto [at, first] = lastDayOf.try_emplace(
                    {settings.Sentence, settings.Letter1Text, settings.Letter2Text}, number);
                if (!first) {
                    leastGap = std::min(leastGap, number - at->second);
                    at->second = number;
                }
                ++expectedNumber;
                weekday = (weekday + 1) % 7;
            }
        }
    }
    RecordProperty("least_gap_in_days", std::to_string(leastGap));
    EXPECT_GT(leastGap, FiveYears) << "days apart with the same puzzle";
    EXPECT_LT(leastGap, std::numeric_limits<std::int64_t>::max()) << "no puzzle came back in ten years";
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

// Numbers and dates checked by hand: 22 December 2026 is No. 1, and 2028 is a leap year.
TEST(PuzzleMaker, AnnouncesTheDaysPuzzleWithItsNumberAndDate) {
    struct Case {
        std::int32_t year, month, day;
        bool vowels;
        std::string line;
    };
    const Case cases[] = {
        {2026, 12, 22, true,
         "Today's puzzle, No. 1, 22 December 2026: find the counts of T's, S's and vowels."},
        {2027, 1, 2, true, "Today's puzzle, No. 12, 2 January 2027: find the counts of T's, S's and vowels."},
        {2028, 2, 29, false, "Today's puzzle, No. 435, 29 February 2028: find the counts of T's and S's."},
        {2027, 5, 31, true, "Today's puzzle, No. 161, 31 May 2027: find the counts of T's, S's and vowels."},
        // Before No. 1, as a clock set back gives: the date alone.
        {2026, 12, 21, true, "Today's puzzle, 21 December 2026: find the counts of T's, S's and vowels."},
    };
    for (const auto& [year, month, day, vowels, line] : cases) {
        TPuzzleSettings settings = FillWording(PuzzleWordings[0], 'T', 'S');
        settings.CountVowels = vowels;
        EXPECT_EQ(DayPuzzleLine(settings, year, month, day), line);
    }
}

}  // namespace
}  // namespace quillory
