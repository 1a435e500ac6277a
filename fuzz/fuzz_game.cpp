// SPDX-License-Identifier: MIT
// Any bytes as a game played: a statement, two letter boxes and three switches as the puzzle given, then a
// run of the player's moves, each a Hint, a Check or a rewrite of the statement, with guesses typed or put in
// by the last hint. Whatever they are:
// - every answer has lines, none of them empty;
// - a hint counts exactly when it takes a step; a step follows the last one on the same box, up to 3, and
//   starts again at 1 on another box or after 3; a hint without a step changes no mark; step 3 puts the
//   number word of its count in its box, which shows Revealed;
// - a check counts unless every count is switched off, and solves only the puzzle given, and a box shows
//   Revealed only where a hint revealed a word;
// - the fragment, read back as a form's fields, gives the statement, the letter boxes and the switches as
//   they are shown, the level chosen and, only for the day's puzzle as given, its number.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game.h"

namespace {

using namespace quillory;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireLines(const std::vector<std::string>& lines) {
    Require(!lines.empty());
    for (const std::string& line : lines) {
        Require(!line.empty());
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The fields of a fragment, "#" then name=value pairs joined by "&", each value form-decoded: "+" a space,
// %XX a byte in upper-case hexadecimal; any other byte must be one that form-encoding keeps.
std::vector<std::pair<std::string, std::string>> ReadFragment(const std::string& fragment) {
    Require(!fragment.empty() && fragment.front() == '#');
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 1;
    while (at <= fragment.size()) {
        std::size_t end = fragment.find('&', at);
        end = end == std::string::npos ? fragment.size() : end;
        const std::string field = fragment.substr(at, end - at);
        const std::size_t equals = field.find('=');
        Require(equals != std::string::npos);
        std::string value;
        for (std::size_t k = equals + 1; k < field.size(); ++k) {
            const char c = field[k];
            if (c == '+') {
                value += ' ';
            } else if (c == '%') {
                Require(k + 2 < field.size());
                const int high = HexValue(field.at(k + 1));
                const int low = HexValue(field.at(k + 2));
                Require(high >= 0 && low >= 0);
                value += static_cast<char>(high * 16 + low);
                k += 2;
            } else {
                Require((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '*' || c == '-' || c == '.' || c == '_');
                value += c;
            }
        }
        fields.emplace_back(field.substr(0, equals), value);
        at = end + 1;
    }
    return fields;
}

bool SamePuzzle(const TPuzzleSettings& one, const TPuzzleSettings& other) {
    return one.Sentence == other.Sentence && one.Letter1Text == other.Letter1Text &&
           one.Letter2Text == other.Letter2Text && SwitchedOn(one) == SwitchedOn(other);
}

void CheckFragment(const TGame& game, const TPuzzleSettings& shown, TLevel chosen) {
    std::string switches;
    for (const bool on : SwitchedOn(shown)) {
        switches += on ? '1' : '0';
    }
    std::string level = LevelName(chosen);
    level.front() = static_cast<char>(level.front() - 'A' + 'a');
    std::vector<std::pair<std::string, std::string>> expected{{"s", shown.Sentence},
                                                              {"a", shown.Letter1Text},
                                                              {"b", shown.Letter2Text},
                                                              {"on", switches},
                                                              {"level", level}};
    if (game.Origin == TPuzzleOrigin::Day && SamePuzzle(shown, game.Given)) {
        expected.emplace_back("no", std::to_string(game.DayNumber));
    }
    Require(ReadFragment(PuzzleFragment(game, shown, chosen)) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TPuzzleSettings given;
    given.CountLetter1 = input.ConsumeBool();
    given.CountLetter2 = input.ConsumeBool();
    given.CountVowels = input.ConsumeBool();
    given.Letter1Text = input.ConsumeRandomLengthString(8);
    given.Letter2Text = input.ConsumeRandomLengthString(8);
    given.Sentence = input.ConsumeRandomLengthString(400);
    const bool daily = input.ConsumeBool();
    TGame game =
        daily ? DayGame({2027, 1, input.ConsumeIntegralInRange<std::int32_t>(1, 31)}) : FirstGame(given);
    TPuzzleSettings shown = game.Given;
    std::array<std::string, 3> guesses;

    for (std::int32_t move = 0; move < 8 && input.remaining_bytes() > 0; ++move) {
        for (std::string& guess : guesses) {
            if (input.ConsumeBool()) {
                guess = input.ConsumeRandomLengthString(12);
            }
        }
        const TGame before = game;
        switch (input.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
            case 1: {
                const THintAnswer hint = HintGame(game, shown, guesses[0], guesses[1], guesses[2]);
                RequireLines(hint.Answer.Lines);
                Require(hint.Step >= 0 && hint.Step <= 3);
                Require(game.Hints == before.Hints + (hint.Step > 0 ? 1 : 0));
                if (hint.Step == 0) {
                    Require(hint.Answer.Marks == std::array<TGuessMark, 3>{});
                    break;
                }
                const bool follows =
                    before.HintBox == hint.Box && before.HintStep >= 1 && before.HintStep <= 2;
                Require(hint.Step == (follows ? before.HintStep + 1 : 1));
                Require(SwitchedOn(shown).at(hint.Box));
                if (hint.Step == 3) {
                    Require(hint.Word == IntToWords(WordsToInt(hint.Word)) && !hint.Word.empty());
                    Require(game.Revealed.at(hint.Box) == hint.Word);
                    Require(hint.Answer.Marks.at(hint.Box) == TGuessMark::Revealed);
                    guesses.at(hint.Box) = hint.Word;
                }
                break;
            }
            case 2: {
                const TGameAnswer answer = CheckGame(game, shown, guesses[0], guesses[1], guesses[2]);
                RequireLines(answer.Lines);
                const std::array<bool, 3> on = SwitchedOn(shown);
                Require(game.Checks == before.Checks + (on[0] || on[1] || on[2] ? 1 : 0));
                Require(game.Solved == before.Solved || SamePuzzle(shown, game.Given));
                for (std::size_t k = 0; k < answer.Marks.size(); ++k) {
                    Require(answer.Marks[k] != TGuessMark::Revealed || !game.Revealed[k].empty());
                }
                break;
            }
            default:
                shown.Sentence = input.ConsumeRandomLengthString(400);
                break;
        }
    }
    CheckFragment(game, shown, static_cast<TLevel>(input.ConsumeIntegralInRange<int>(0, 2)));
    return 0;
}
