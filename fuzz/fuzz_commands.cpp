// Any bytes as what a user can type: a statement, two letter boxes, three switches and three guesses, and
// a leftover puzzle state of any size. Checks what must hold for every input:
// - CountLetters agrees with a naive count, character by character, for the statement and every number word;
// - SolvePuzzle lists exactly the candidates found fitting when all are tried one by one, and each of
//   them fits when re-tested with TestCandidate;
// - CheckGuesses calls guesses within 0..20 correct exactly when that filling is listed;
// - JudgeGuesses gives CheckGuesses's line, and each count's verdict agrees with naive totals;
// - every answer has text, and no table is read out of bounds (the fuzz preset checks vector indexing).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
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

// The code points of a UTF-8 text, decoded the slow, obvious way: a sequence is its lead byte's length of
// bytes whose value has no shorter form and is a scalar value; anything else is one stray byte, stood for by
// a value above every code point.
std::vector<char32_t> NaiveDecode(std::string_view text) {
    std::vector<char32_t> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if (lead >> 5 == 0x6) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >> 4 == 0xE) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >> 3 == 0x1E) {
            length = 4;
            value = lead & 0x07;
        }
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            valid = byte >> 6 == 0x2;
            value = value << 6 | (byte & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && value >= shortest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        if (valid) {
            characters.push_back(value);
            at += length;
        } else {
            characters.push_back(0x110000 + lead);
            at += 1;
        }
    }
    return characters;
}

char32_t NaiveUpper(char32_t ch) {
    return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch;
}

std::array<std::int64_t, 3> NaiveCounts(const TPuzzleSettings& settings, std::string_view text) {
    const auto testedLetter = [](std::string_view box) {
        return box.empty() ? U' ' : NaiveUpper(NaiveDecode(box).front());
    };
    const char32_t letter1 = testedLetter(settings.Letter1Text);
    const char32_t letter2 = testedLetter(settings.Letter2Text);
    std::array<std::int64_t, 3> counts{};
    for (const char32_t ch : NaiveDecode(text)) {
        const char32_t upper = NaiveUpper(ch);
        if (settings.CountLetter1 && upper == letter1) {
            ++counts[0];
        } else if (settings.CountLetter2 && upper == letter2) {
            ++counts[1];
        }
        if (settings.CountVowels && std::u32string_view(U"AEIOU").find(upper) != std::u32string_view::npos) {
            ++counts[2];
        }
    }
    return counts;
}

bool SameCounts(const TWordCountRec& rec, const std::array<std::int64_t, 3>& expected) {
    return rec.Counts[0] == expected[0] && rec.Counts[1] == expected[1] && rec.Counts[2] == expected[2];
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
    const auto sentenceCounts = NaiveCounts(settings, settings.Sentence);
    Require(SameCounts(sentence, sentenceCounts));
    for (std::int32_t n = 0; n <= MaxCount; ++n) {
        Require(SameCounts(table[n], NaiveCounts(settings, IntToWords(n))));
    }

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

    const TGuessJudgement judgement =
        JudgeGuesses(settings, sentence, table, guesses[0], guesses[1], guesses[2]);
    Require(judgement.Line == answer);
    bool anyFails = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TCountVerdict verdict = judgement.Verdicts[k];
        if (!on[k] || (anyNotANumber && values[k] >= 0 && values[k] <= 99)) {
            Require(verdict == TCountVerdict::NotTested);
        } else if (anyNotANumber) {
            Require(verdict == TCountVerdict::NotANumber);
        } else {
            std::int64_t total = sentenceCounts[k];
            for (const std::int32_t value : values) {
                if (value >= 0) {
                    total += NaiveCounts(settings, IntToWords(value))[k];
                }
            }
            Require(verdict == (total == values[k] ? TCountVerdict::Holds : TCountVerdict::DoesNotHold));
        }
        anyFails = anyFails || verdict == TCountVerdict::DoesNotHold || verdict == TCountVerdict::NotANumber;
    }
    Require(correct == !anyFails);
    return 0;
}
