// SPDX-License-Identifier: MIT
// Letter tally and candidate test: the puzzle's counting rule.
//
// CountLetters counts, in a UTF-8 text, the first tested letter, the second tested letter and the vowels
// A E I O U, each only while its switch is on. A character is one code point; a byte that does not begin a
// valid UTF-8 sequence is a character of its own. The text's a-z and the tested letters' a-z count as A-Z;
// nothing else folds. A tested letter is the first character of its box, or a space when the box is empty.
// A character counted as the first letter is not tested against the second. A count stops at the largest
// 32-bit value, which no candidate reaches.
//
// A candidate holds one value per count; a negative value leaves that count untested. A tested count holds
// when its value equals its total: the statement's count plus that count in the table entry of every tested
// value. A candidate fits when every tested count holds. A value that has no entry in the table cannot be
// tallied, so such a candidate never fits and has no phrase; the functions never read outside the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// The largest count the solver considers, and so the top index of a freshly prepared word table.
inline constexpr std::int32_t MaxCount = 20;

// Indexes into TWordCountRec::Counts.
inline constexpr std::size_t FirstLetter = 0;
inline constexpr std::size_t SecondLetter = 1;
inline constexpr std::size_t Vowels = 2;

struct TWordCountRec {
    std::array<std::int32_t, 3> Counts{};
    std::string Text;
};

struct TPuzzleSettings {
    std::string Sentence, Letter1Text, Letter2Text;
    bool CountLetter1 = true, CountLetter2 = true, CountVowels = true;
};

using TWordTable = std::vector<TWordCountRec>;  // entry n tallies IntToWords(n)

// Each count's switch, in the order of TWordCountRec::Counts.
[[nodiscard]] constexpr std::array<bool, 3> SwitchedOn(const TPuzzleSettings& settings) {
    return {settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
}

struct TCandidate {
    bool Fits = false;
    std::string Phrase;
};

// Recomputes rec.Counts from rec.Text; nothing else changes.
void CountLetters(const TPuzzleSettings& settings, TWordCountRec& rec);

// Appends to the table the tallied words of each number from its size up to `largest`, so that entry n
// tallies IntToWords(n); a table that reaches `largest` already is left as it is.
void TallyWordsUpTo(const TPuzzleSettings& settings, TWordTable& WordTable, std::int32_t largest);

// Each count's total for the candidate (a, b, c), in the order of TWordCountRec::Counts: the statement's
// count plus that count in the table entry of every tested value, stopped at the largest 32-bit value; an
// untested count's total is the statement's. Every tested value must have an entry in the table.
[[nodiscard]] std::array<std::int32_t, 3> CountTotals(const TWordCountRec& SentenceTally,
                                                      const TWordTable& WordTable, std::int32_t a,
                                                      std::int32_t b, std::int32_t c);

// Whether each count of the candidate (a, b, c) holds, in the order of TWordCountRec::Counts; an untested
// count holds. Every tested value must have an entry in the table.
[[nodiscard]] std::array<bool, 3> CountsHold(const TWordCountRec& SentenceTally, const TWordTable& WordTable,
                                             std::int32_t a, std::int32_t b, std::int32_t c);

// Whether the candidate (a, b, c) makes the statement true, with no phrase built.
[[nodiscard]] bool CandidateFits(const TWordCountRec& SentenceTally, const TWordTable& WordTable,
                                 std::int32_t a, std::int32_t b, std::int32_t c);

// The answer phrase for (a, b, c), such as "Six L's, five N's, sixteen vowels": the word of each tested
// value with its box's text as typed, the first letter in upper case. Every tested value must have an entry
// in the table.
[[nodiscard]] std::string CandidatePhrase(const TPuzzleSettings& settings, const TWordTable& WordTable,
                                          std::int32_t a, std::int32_t b, std::int32_t c);

[[nodiscard]] TCandidate TestCandidate(const TPuzzleSettings& settings, const TWordCountRec& SentenceTally,
                                       const TWordTable& WordTable, std::int32_t a, std::int32_t b,
                                       std::int32_t c);

}  // namespace quillory
