// Any bytes as what a user can type: a statement, two letter boxes, three switches, three guesses made in
// each of the ways a user writes one, and a leftover puzzle state of any size. Everything is checked against
// this file's own reference, which shares no code with the engine:
// - CountLetters agrees with a naive count, character by character, for the statement and for every entry
//   of the word table, whose texts are the reference's own spellings of 0..20;
// - SolvePuzzle lists exactly the fillings that the reference finds by trying every value from 0, with the
//   reference's phrase for each;
// - JudgeGuesses gives, for guesses whose reading the reference knows from how it wrote them, the exact line
//   (the reference's phrase, or the first unreadable guess named as typed, trimmed) and every count's
//   verdict;
// - values far outside the table never fit and never read past it (the fuzz preset checks vector indexing);
// - with every count switched off, both commands say there is nothing to solve, in the reference's words.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"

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

// 0..99 as a reader writes them out.
std::string Spelled(std::int32_t n) {
    static const char* const Below20[] = {"zero",    "one",     "two",       "three",    "four",
                                          "five",    "six",     "seven",     "eight",    "nine",
                                          "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                          "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const Tens[] = {"twenty", "thirty",  "forty",  "fifty",
                                       "sixty",  "seventy", "eighty", "ninety"};
    if (n < 20) {
        return Below20[n];
    }
    std::string words = Tens[n / 10 - 2];
    if (n % 10 != 0) {
        words = words + "-" + Below20[n % 10];
    }
    return words;
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// A candidate as the answer box words it; a switched-off count (a negative value) is left out.
std::string Phrase(const TPuzzleSettings& settings, const std::array<std::int32_t, 3>& values) {
    std::string phrase;
    if (values[0] >= 0) {
        phrase += Spelled(values[0]) + " " + settings.Letter1Text + "'s, ";
    }
    if (values[1] >= 0) {
        phrase += Spelled(values[1]) + " " + settings.Letter2Text + "'s, ";
    }
    if (values[2] >= 0) {
        phrase += Spelled(values[2]) + " vowels";
    }
    return Capitalized(phrase);
}

using WordCounts = std::array<std::array<std::int64_t, 3>, 100>;  // entry n counts Spelled(n)

// The totals of a filling: the statement's counts plus the counts of each tested value's words.
std::array<std::int64_t, 3> Totals(const WordCounts& words, const std::array<std::int64_t, 3>& sentence,
                                   const std::array<std::int32_t, 3>& values) {
    std::array<std::int64_t, 3> totals = sentence;
    for (const std::int32_t value : values) {
        if (value >= 0) {
            for (std::size_t k = 0; k < totals.size(); ++k) {
                totals[k] += words[static_cast<std::size_t>(value)][k];
            }
        }
    }
    return totals;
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
            guess.text = Spelled(value);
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
    const auto sentenceCounts = NaiveCounts(settings, settings.Sentence);
    Require(SameCounts(sentence, sentenceCounts));
    WordCounts words;
    for (std::int32_t n = 0; n < 100; ++n) {
        words[static_cast<std::size_t>(n)] = NaiveCounts(settings, Spelled(n));
    }
    for (std::int32_t n = 0; n <= MaxCount; ++n) {
        Require(table[n].Text == Spelled(n));
        Require(SameCounts(table[n], words[static_cast<std::size_t>(n)]));
    }

    // Every filling, from 0, one by one.
    const std::array<bool, 3> on{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    const auto first = [&on](std::size_t k) { return on[k] ? 0 : -1; };
    const auto last = [&on](std::size_t k) { return on[k] ? MaxCount : -1; };
    const auto fits = [&](const std::array<std::int32_t, 3>& values) {
        const auto totals = Totals(words, sentenceCounts, values);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k] >= 0 && totals[k] != values[k]) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::string> expected;
    for (std::int32_t a = first(0); a <= last(0); ++a) {
        for (std::int32_t b = first(1); b <= last(1); ++b) {
            for (std::int32_t c = first(2); c <= last(2); ++c) {
                if (fits({a, b, c})) {
                    expected.insert(expected.end(), {"", Phrase(settings, {a, b, c})});
                }
            }
        }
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
        const auto totals = Totals(words, sentenceCounts, values);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k] >= 0) {
                verdicts[k] = totals[k] == values[k] ? TCountVerdict::Holds : TCountVerdict::DoesNotHold;
            }
        }
        const std::string phrase = Phrase(settings, values);
        line = fits(values) ? phrase + " is correct!" : "Sorry, " + phrase + " Is not a solution";
    }
    Require(judgement.Line == line);
    Require(judgement.Verdicts == verdicts);
    return 0;
}
