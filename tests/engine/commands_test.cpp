#include "commands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "puzzle_fixtures.h"

namespace quillory {
namespace {

using Lines = std::vector<std::string>;

struct SwitchCase {
    std::string letter1, letter2;
    bool countLetter1, countLetter2, countVowels;
    Lines expected;
};

TEST(SolvePuzzle, ListsEveryFittingFillingOnce) {
    const SwitchCase cases[] = {
        {"L",
         "N",
         true,
         true,
         true,
         {"", "Six L's, five N's, sixteen vowels", "", "Six L's, seven N's, seventeen vowels"}},
        {"l",
         "n",
         true,
         true,
         true,
         {"", "Six l's, five n's, sixteen vowels", "", "Six l's, seven n's, seventeen vowels"}},
        {"L", "N", false, true, true, {"", "Five N's, fifteen vowels"}},
        {"L", "N", true, false, true, {"No solution"}},
        {"L", "N", false, false, false, {"", ""}},
    };
    for (const auto& [letter1, letter2, on1, on2, onVowels, expected] : cases) {
        const TPuzzleSettings settings{testing::InitialStatement, letter1, letter2, on1, on2, onVowels};
        TWordCountRec sentence;
        TWordTable table;
        EXPECT_EQ(SolvePuzzle(settings, sentence, table), expected)
            << letter1 << ' ' << letter2 << ' ' << on1 << on2 << onVowels;
    }
}

TEST(SolvePuzzle, FindsNothingWhenTheStatementAloneHoldsTooMany) {
    const TPuzzleSettings settings{
        "Lull all small hills, lull all tall walls, lull all halls: __________ L's",
        "L",
        "N",
        true,
        false,
        false};
    TWordCountRec sentence;
    TWordTable table;
    EXPECT_EQ(SolvePuzzle(settings, sentence, table), Lines{"No solution"});
    EXPECT_GT(sentence.Counts[FirstLetter], MaxCount);
}

// The statement with its blanks filled in, the way a reader checks an answer; a switched-off count keeps its
// blank.
std::string FillBlanks(std::string statement, const std::array<std::int32_t, 3>& values) {
    const std::string blank = "__________";
    std::size_t from = 0;
    for (const std::int32_t value : values) {
        const std::size_t at = statement.find(blank, from);
        const std::string word = value < 0 ? blank : IntToWords(value);
        statement.replace(at, blank.size(), word);
        from = at + word.size();
    }
    return statement;
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

Lines SolveByFillingIn(const TPuzzleSettings& settings) {
    const std::array<bool, 3> on{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    const auto range = [](bool switchedOn) {
        return switchedOn ? std::array{0, MaxCount} : std::array{-1, -1};
    };
    Lines lines;
    for (std::int32_t a = range(on[0])[0]; a <= range(on[0])[1]; ++a) {
        for (std::int32_t b = range(on[1])[0]; b <= range(on[1])[1]; ++b) {
            for (std::int32_t c = range(on[2])[0]; c <= range(on[2])[1]; ++c) {
                const std::array<std::int32_t, 3> values{a, b, c};
                TWordCountRec filled{{}, FillBlanks(settings.Sentence, values)};
                CountLetters(settings, filled);
                bool fits = true;
                for (std::size_t k = 0; k < values.size(); ++k) {
                    fits = fits && (!on[k] || filled.Counts[k] == values[k]);
                }
                if (fits) {
                    std::string phrase;
                    if (a >= 0)
                        phrase += IntToWords(a) + " " + settings.Letter1Text + "'s, ";
                    if (b >= 0)
                        phrase += IntToWords(b) + " " + settings.Letter2Text + "'s, ";
                    if (c >= 0)
                        phrase += IntToWords(c) + " vowels";
                    lines.insert(lines.end(), {"", Capitalized(phrase)});
                }
            }
        }
    }
    return lines.empty() ? Lines{"No solution"} : lines;
}

TEST(SolvePuzzle, AgreesWithFillingInTheBlanks) {
    const TPuzzleSettings statements[] = {
        testing::InitialSettings(),
        {"In this sentence there are __________ T's, __________ S's and __________ vowels.", "T", "S"},
        {"__________ E's, __________ R's, __________ vowels here.", "E", "R"},
        {"Eleven letters: __________ e, __________ t and __________ vowels", "e", "t"},
        {"Only __________ O's, __________ O's and __________ vowels", "O", "O"},
    };
    std::size_t fillingsFound = 0;
    for (const TPuzzleSettings& statement : statements) {
        for (int switches = 0; switches < 8; ++switches) {
            TPuzzleSettings settings = statement;
            settings.CountLetter1 = (switches & 1) != 0;
            settings.CountLetter2 = (switches & 2) != 0;
            settings.CountVowels = (switches & 4) != 0;
            TWordCountRec sentence;
            TWordTable table;
            const Lines expected = SolveByFillingIn(settings);
            EXPECT_EQ(SolvePuzzle(settings, sentence, table), expected)
                << settings.Sentence << " / " << switches;
            fillingsFound += expected.size() / 2;
        }
    }
    EXPECT_GT(fillingsFound, 5U);
}

struct JudgementCase {
    TPuzzleSettings settings;
    std::array<std::string, 3> guesses;
    std::string line;
    std::array<TCountVerdict, 3> verdicts;
};

TEST(JudgeGuesses, JudgesEachCountAndTheThreeTogether) {
    using enum TCountVerdict;
    const TPuzzleSettings initial = testing::InitialSettings();
    TPuzzleSettings firstOff = initial;
    firstOff.CountLetter1 = false;
    TPuzzleSettings secondOff = initial;
    secondOff.CountLetter2 = false;
    const TPuzzleSettings allOff{testing::InitialStatement, "L", "N", false, false, false};
    const TPuzzleSettings lowerCase{testing::InitialStatement, "l", "n"};
    const TPuzzleSettings withE{
        "This rectangle holds __________ L's, __________ E's, and __________ vowels in all.", "L", "E"};
    // Only the vowels counted, and only twenty-one of them fits: 2 + 16 + 3.
    const TPuzzleSettings twentyOne{"__________ vowels: aaaaaaaaaaaaaaaa", "L", "N", false, false, true};

    // The initial statement holds 6 L's, 4 N's and 10 vowels; each guess's word adds to every total.
    const JudgementCase cases[] = {
        {initial,
         {"six", "5", "Sixteen"},
         "Six L's, five N's, sixteen vowels is correct!",
         {Holds, Holds, Holds}},
        {initial,
         {" $6 ", "0x7", "seventeen"},
         "Six L's, seven N's, seventeen vowels is correct!",
         {Holds, Holds, Holds}},
        {lowerCase,
         {"six", "5", "sixteen"},
         "Six l's, five n's, sixteen vowels is correct!",
         {Holds, Holds, Holds}},
        {initial,
         {"0", "0", "0"},
         "Sorry, Zero L's, zero N's, zero vowels Is not a solution",
         {DoesNotHold, DoesNotHold, DoesNotHold}},
        // One guess off by one: its word changes the other totals too.
        {initial,
         {"seven", "5", "sixteen"},
         "Sorry, Seven L's, five N's, sixteen vowels Is not a solution",
         {DoesNotHold, DoesNotHold, DoesNotHold}},
        {initial,
         {"5", "5", "sixteen"},
         "Sorry, Five L's, five N's, sixteen vowels Is not a solution",
         {DoesNotHold, Holds, DoesNotHold}},
        {initial,
         {"six", "4", "sixteen"},
         "Sorry, Six L's, four N's, sixteen vowels Is not a solution",
         {Holds, DoesNotHold, Holds}},
        {initial,
         {"six", "6", "sixteen"},
         "Sorry, Six L's, six N's, sixteen vowels Is not a solution",
         {Holds, DoesNotHold, DoesNotHold}},
        {initial,
         {"six", "5", "fifteen"},
         "Sorry, Six L's, five N's, fifteen vowels Is not a solution",
         {Holds, Holds, DoesNotHold}},
        {initial,
         {"six", "5", "seventeen"},
         "Sorry, Six L's, five N's, seventeen vowels Is not a solution",
         {Holds, DoesNotHold, Holds}},
        // A switched-off count is not judged, whatever its box holds.
        {firstOff,
         {"banana", "five", "fifteen"},
         "Five N's, fifteen vowels is correct!",
         {NotTested, Holds, Holds}},
        {secondOff,
         {"six", "banana", "sixteen"},
         "Sorry, Six L's, sixteen vowels Is not a solution",
         {Holds, NotTested, DoesNotHold}},
        {allOff, {"banana", "", "-1"}, " is correct!", {NotTested, NotTested, NotTested}},
        // A switched-on count is never dropped: the first guess that is no number from 0 to 99 is named,
        // trimmed, and without every number no total is known.
        {initial,
         {"six", "banana", "sixteen"},
         "Sorry, \"banana\" is not a number from 0 to 99",
         {NotTested, NotANumber, NotTested}},
        {withE,
         {"six", "banana", "fifteen"},
         "Sorry, \"banana\" is not a number from 0 to 99",
         {NotTested, NotANumber, NotTested}},
        {initial,
         {"  Foo Bar\t", "bar", "0"},
         "Sorry, \"Foo Bar\" is not a number from 0 to 99",
         {NotANumber, NotANumber, NotTested}},
        {initial,
         {"x", "5", "-1"},
         "Sorry, \"x\" is not a number from 0 to 99",
         {NotANumber, NotTested, NotANumber}},
        {initial,
         {"six", "5", " -3 "},
         "Sorry, \"-3\" is not a number from 0 to 99",
         {NotTested, NotTested, NotANumber}},
        {initial,
         {"100", "5", "sixteen"},
         "Sorry, \"100\" is not a number from 0 to 99",
         {NotANumber, NotTested, NotTested}},
        {initial,
         {"", "5", "sixteen"},
         "Sorry, \"\" is not a number from 0 to 99",
         {NotANumber, NotTested, NotTested}},
        {firstOff,
         {"six", " ", "sixteen"},
         "Sorry, \"\" is not a number from 0 to 99",
         {NotTested, NotANumber, NotTested}},
        {initial,
         {"six", "5", "99999999999999999999"},
         "Sorry, \"99999999999999999999\" is not a number from 0 to 99",
         {NotTested, NotTested, NotANumber}},
        // Guesses above twenty are judged with their own words.
        {initial,
         {"six", "5", "ninety-nine"},
         "Sorry, Six L's, five N's, ninety-nine vowels Is not a solution",
         {Holds, DoesNotHold, DoesNotHold}},
        {initial,
         {"21", "25", "$63"},
         "Sorry, Twenty-one L's, twenty-five N's, ninety-nine vowels Is not a solution",
         {DoesNotHold, DoesNotHold, DoesNotHold}},
        {twentyOne, {"", "", "twenty-one"}, "Twenty-one vowels is correct!", {NotTested, NotTested, Holds}},
        {twentyOne, {"", "", "21"}, "Twenty-one vowels is correct!", {NotTested, NotTested, Holds}},
        {twentyOne,
         {"", "", "22"},
         "Sorry, Twenty-two vowels Is not a solution",
         {NotTested, NotTested, DoesNotHold}},
    };
    for (const auto& [settings, guesses, line, verdicts] : cases) {
        TWordCountRec sentence;
        TWordTable table;
        const TGuessJudgement judgement =
            JudgeGuesses(settings, sentence, table, guesses[0], guesses[1], guesses[2]);
        EXPECT_EQ(judgement.Line, line) << guesses[0] << " / " << guesses[1] << " / " << guesses[2];
        EXPECT_EQ(judgement.Verdicts, verdicts) << guesses[0] << " / " << guesses[1] << " / " << guesses[2];
    }
}

// Over every filling of the blanks with 0..20: Check calls correct exactly what Solve lists, each verdict
// says whether the filled-in statement holds its guess's count, and the line is correct exactly when no
// count fails.
TEST(JudgeGuesses, AgreesWithSolveAndWithFillingInTheBlanks) {
    const TPuzzleSettings settings = testing::InitialSettings();
    TWordCountRec sentence;
    TWordTable table;
    std::vector<std::string> correct;
    for (std::int32_t a = 0; a <= MaxCount; ++a) {
        for (std::int32_t b = 0; b <= MaxCount; ++b) {
            for (std::int32_t c = 0; c <= MaxCount; ++c) {
                const std::array<std::int32_t, 3> values{a, b, c};
                const TGuessJudgement judgement = JudgeGuesses(settings, sentence, table, std::to_string(a),
                                                               IntToWords(b), std::to_string(c));
                TWordCountRec filled{{}, FillBlanks(settings.Sentence, values)};
                CountLetters(settings, filled);
                bool anyFails = false;
                for (std::size_t k = 0; k < values.size(); ++k) {
                    const TCountVerdict expected =
                        filled.Counts[k] == values[k] ? TCountVerdict::Holds : TCountVerdict::DoesNotHold;
                    ASSERT_EQ(judgement.Verdicts[k], expected) << a << ' ' << b << ' ' << c << " count " << k;
                    anyFails = anyFails || expected == TCountVerdict::DoesNotHold;
                }
                const bool isCorrect = judgement.Line.ends_with(" is correct!");
                ASSERT_EQ(isCorrect, !anyFails) << judgement.Line;
                if (isCorrect) {
                    correct.insert(correct.end(), {"", judgement.Line.substr(0, judgement.Line.size() - 12)});
                }
            }
        }
    }
    EXPECT_EQ(correct, SolvePuzzle(settings, sentence, table));
}

TEST(PrepareTallies, RebuildsWhateverStateItGets) {
    const TPuzzleSettings settings = testing::InitialSettings();
    TWordCountRec sentence{{1, 2, 3}, "stale"};
    TWordTable table(3, TWordCountRec{{9, 9, 9}, "stale"});
    ASSERT_EQ(CheckGuesses(settings, sentence, table, "1", "2", "ninety"),
              "Sorry, One L's, two N's, ninety vowels Is not a solution");
    EXPECT_EQ(table.size(), 91U);

    PrepareTallies(settings, sentence, table);
    EXPECT_EQ(sentence.Text, settings.Sentence);
    EXPECT_EQ(sentence.Counts, (std::array<std::int32_t, 3>{6, 4, 10}));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(MaxCount) + 1);
    EXPECT_EQ(table[11].Text, "eleven");
    EXPECT_EQ(table[11].Counts, (std::array<std::int32_t, 3>{1, 1, 3}));
}

}  // namespace
}  // namespace quillory
