// SPDX-License-Identifier: MIT
// Any bytes as a level and a seed: the first four make the seed, little end first, and a shorter input fills
// the rest with zeros; the fifth, modulo 3, is the level (Easy, Medium, Hard), Medium where there is none.
// Whatever they are, the made puzzle is checked against the fuzz targets' reference (reference.h), which
// shares no code with the engine:
// - its letters are two different ones of the tested letters, one in each letter box, and all three counts
//   are on;
// - its statement is one of the maker's wordings with those letters in place of its {1} and {2};
// - the reference finds exactly one filling for it;
// - the reference's recounting from the statement's own counts reaches it within EasiestRounds rounds for
//   Easy, later for Medium, never for Hard;
// - from empty guess boxes, three hints fill the first, second and third box in turn with that filling's
//   counts, as words, and then there is nothing left to reveal.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "hint.h"
#include "puzzle_maker.h"
#include "reference.h"

namespace {

using namespace quillory;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsTestedLetter(const std::string& box) {
    return box.size() == 1 && std::string_view("EFGHILNORSTUVWXYZ").find(box[0]) != std::string_view::npos;
}

// The wording with its first {1} and {2} each replaced by a letter.
std::string Filled(std::string_view wording, char letter1, char letter2) {
    std::string statement(wording);
    const std::array<std::string, 2> marks{"{1}", "{2}"};
    const std::array<char, 2> letters{letter1, letter2};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const std::size_t at = statement.find(marks[k]);
        Require(at != std::string::npos);
        statement = statement.substr(0, at) + letters[k] + statement.substr(at + marks[k].size());
    }
    return statement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 0;
    for (std::size_t k = 0; k < size && k < 4; ++k) {
        seed |= static_cast<std::uint32_t>(data[k]) << (8 * k);
    }
    const TLevel level = size > 4 ? static_cast<TLevel>(data[4] % 3) : TLevel::Medium;
    const TPuzzleSettings puzzle = MakePuzzle(level, seed);

    Require(IsTestedLetter(puzzle.Letter1Text) && IsTestedLetter(puzzle.Letter2Text));
    Require(puzzle.Letter1Text != puzzle.Letter2Text);
    Require(puzzle.CountLetter1 && puzzle.CountLetter2 && puzzle.CountVowels);
    bool wordingFilledIn = false;
    for (const std::string_view wording : PuzzleWordings) {
        wordingFilledIn = wordingFilledIn ||
                          puzzle.Sentence == Filled(wording, puzzle.Letter1Text[0], puzzle.Letter2Text[0]);
    }
    Require(wordingFilledIn);

    const std::vector<std::array<std::int32_t, 3>> fillings = reference::Fillings(puzzle);
    Require(fillings.size() == 1);
    const std::int32_t rounds = reference::RoundsToFilling(puzzle);
    Require(level == TLevel::Easy     ? rounds >= 1 && rounds <= EasiestRounds
            : level == TLevel::Medium ? rounds > EasiestRounds
                                      : rounds == 0);

    std::array<std::string, 3> guesses;
    TWordCountRec sentence;
    TWordTable table;
    for (std::size_t box = 0; box < guesses.size(); ++box) {
        const THint hint = GiveHint(puzzle, sentence, table, guesses[0], guesses[1], guesses[2]);
        Require(hint.Kind == THintKind::Reveal && hint.Box == box);
        Require(hint.Word == reference::Spelled(fillings.front()[box]));
        guesses[box] = hint.Word;
    }
    Require(GiveHint(puzzle, sentence, table, guesses[0], guesses[1], guesses[2]).Kind ==
            THintKind::NothingToReveal);
    return 0;
}
