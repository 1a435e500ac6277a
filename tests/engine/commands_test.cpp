// SPDX-License-Identifier: MIT
#include "commands.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_fixtures.h"

namespace quillory {
namespace {

using Lines = std::vector<std::string>;

// One case of tests/engine/puzzle_cases.tsv, which the web page's tests read too.
struct PuzzleCase {
    int line = 0;
    std::string command;
    TPuzzleSettings settings;
    std::array<std::string, 3> guesses;
    std::string answer;
    std::string verdicts;
};

std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) {
            const char next = text[++at];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::vector<PuzzleCase> ReadPuzzleCases() {
    std::ifstream file(QUILLORY_PUZZLE_CASES);
    EXPECT_TRUE(file.is_open()) << QUILLORY_PUZZLE_CASES;
    std::vector<PuzzleCase> cases;
    std::string row;
    for (int line = 1; std::getline(file, row); ++line) {
        if (row.empty() || row.starts_with('#')) {
            continue;
        }
        std::vector<std::string> fields;
        for (std::size_t from = 0;;) {
            const std::size_t tab = row.find('\t', from);
            fields.push_back(Unescaped(std::string_view(row).substr(from, tab - from)));
            if (tab == std::string::npos) {
                break;
            }
            from = tab + 1;
        }
        EXPECT_EQ(fields.size(), 10U) << "line " << line;
        fields.resize(10);
        PuzzleCase& c = cases.emplace_back();
        c.line = line;
        c.command = fields[0];
        c.settings = {fields[1], fields[2], fields[3]};
        std::istringstream switches(fields[4]);
        for (bool* on : {&c.settings.CountLetter1, &c.settings.CountLetter2, &c.settings.CountVowels}) {
            std::string word;
            switches >> word;
            EXPECT_TRUE(word == "on" || word == "off") << "line " << line;
            *on = word == "on";
        }
        c.guesses = {fields[5], fields[6], fields[7]};
        c.answer = fields[8];
        c.verdicts = fields[9];
    }
    return cases;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        text += (k == 0 ? "" : "\n") + lines[k];
    }
    return text;
}

std::string VerdictNames(const std::array<TCountVerdict, 3>& verdicts) {
    std::string names;
    for (const TCountVerdict verdict : verdicts) {
        names += names.empty() ? "" : " ";
        switch (verdict) {
            case TCountVerdict::NotTested:
                names += "NotTested";
                break;
            case TCountVerdict::Holds:
                names += "Holds";
                break;
            case TCountVerdict::DoesNotHold:
                names += "DoesNotHold";
                break;
            case TCountVerdict::NotANumber:
                names += "NotANumber";
                break;
        }
    }
    return names;
}

TEST(PuzzleCases, SolveAndJudgeGiveTheTabledAnswers) {
    const std::vector<PuzzleCase> cases = ReadPuzzleCases();
    ASSERT_FALSE(cases.empty());
    for (const PuzzleCase& c : cases) {
        TWordCountRec sentence;
        TWordTable table;
        if (c.command == "solve") {
            EXPECT_EQ(Joined(SolvePuzzle(c.settings, sentence, table)), c.answer) << "line " << c.line;
        } else {
            ASSERT_EQ(c.command, "check") << "line " << c.line;
            const TGuessJudgement judgement =
                JudgeGuesses(c.settings, sentence, table, c.guesses[0], c.guesses[1], c.guesses[2]);
            EXPECT_EQ(judgement.Line, c.answer) << "line " << c.line;
            EXPECT_EQ(VerdictNames(judgement.Verdicts), c.verdicts) << "line " << c.line;
        }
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
    if (!on[0] && !on[1] && !on[2]) {
        return {NothingToSolveLine};
    }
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
