#include "puzzle_maker.h"

#include <algorithm>
#include <numeric>

#include "count_names.h"

namespace quillory {
namespace {

constexpr std::string_view FirstLetterMark = "{1}";
constexpr std::string_view SecondLetterMark = "{2}";

constexpr std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Three blanks, each followed by what it counts, in the guess boxes' order, and each letter mark once.
constexpr bool HasBlanksInOrder(std::string_view wording) {
    if (Occurrences(wording, BlankMark) != 3 || Occurrences(wording, FirstLetterMark) != 1 ||
        Occurrences(wording, SecondLetterMark) != 1) {
        return false;
    }
    std::size_t at = 0;
    for (const std::string_view counted : {FirstLetterMark, SecondLetterMark, std::string_view("vowels")}) {
        at = wording.find(BlankMark, at);
        if (at == std::string_view::npos) {
            return false;
        }
        at += BlankMark.size();
        if (wording.substr(at, 1) != " " || wording.substr(at + 1, counted.size()) != counted) {
            return false;
        }
    }
    return true;
}

static_assert(std::all_of(PuzzleWordings.begin(), PuzzleWordings.end(), HasBlanksInOrder));

constexpr std::uint64_t LetterCount = 26;
// Every ordered pair of two different letters.
constexpr std::uint64_t LetterPairCount = LetterCount * (LetterCount - 1);
constexpr std::uint64_t CandidateCount = PuzzleWordings.size() * LetterPairCount;

// splitmix64: a fixed generator, so that a seed makes the same puzzle everywhere.
std::uint64_t NextDraw(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31U);
}

TPuzzleSettings Candidate(std::uint64_t index) {
    const std::uint64_t pair = index % LetterPairCount;
    const auto first = static_cast<std::int32_t>(pair / (LetterCount - 1));
    auto second = static_cast<std::int32_t>(pair % (LetterCount - 1));
    second += second >= first ? 1 : 0;
    return FillWording(PuzzleWordings[index / LetterPairCount], static_cast<char>('A' + first),
                       static_cast<char>('A' + second));
}

void ReplaceMark(std::string& text, std::string_view mark, char letter) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), 1, letter);
    }
}

// The murmur3 finaliser: a bijection of 32-bit values, so distinct days keep distinct seeds.
constexpr std::uint32_t Mix32(std::uint32_t value) {
    value ^= value >> 16U;
    value *= 0x85EBCA6BU;
    value ^= value >> 13U;
    value *= 0xC2B2AE35U;
    value ^= value >> 16U;
    return value;
}

}  // namespace

TPuzzleSettings FillWording(std::string_view wording, char letter1, char letter2) {
    TPuzzleSettings settings{std::string(wording), std::string(1, letter1), std::string(1, letter2)};
    ReplaceMark(settings.Sentence, FirstLetterMark, letter1);
    ReplaceMark(settings.Sentence, SecondLetterMark, letter2);
    return settings;
}

TPuzzleSettings MakePuzzle(std::uint32_t seed) {
    std::uint64_t state = seed;
    const std::uint64_t start = NextDraw(state) % CandidateCount;
    // A step prime to the number of candidates visits every one of them before it comes back to the start.
    std::uint64_t step = 1 + NextDraw(state) % (CandidateCount - 1);
    while (std::gcd(step, CandidateCount) != 1) {
        ++step;  // stops at CandidateCount - 1 at the latest
    }
    TWordCountRec sentence;
    TWordTable table;
    for (std::uint64_t visited = 0; visited < CandidateCount; ++visited) {
        TPuzzleSettings candidate = Candidate((start + visited * step) % CandidateCount);
        if (ListFillings(candidate, sentence, table, 2).size() == 1) {
            return candidate;
        }
    }
    // Not reached: the walk has visited every candidate, and every wording has some with one filling. This
    // is one of them.
    return FillWording(PuzzleWordings.front(), 'T', 'S');
}

std::uint32_t DateSeed(std::int32_t year, std::int32_t month, std::int32_t day) {
    // Wraps modulo 2^32, as unsigned arithmetic does on every platform.
    const std::uint32_t date = static_cast<std::uint32_t>(year) * 10000U +
                               static_cast<std::uint32_t>(month) * 100U + static_cast<std::uint32_t>(day);
    return Mix32(date);
}

std::string NewPuzzleLine(const TPuzzleSettings& settings) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    std::vector<std::string> asked;
    for (std::size_t count = 0; count < switchedOn.size(); ++count) {
        if (switchedOn[count]) {
            asked.push_back(CountName(settings, count));
        }
    }
    if (asked.empty()) {
        return "A new puzzle, with every count switched off: there is nothing to find.";
    }
    std::string line =
        asked.size() == 1 ? "A new puzzle: find the count of " : "A new puzzle: find the counts of ";
    for (std::size_t k = 0; k < asked.size(); ++k) {
        if (k > 0) {
            line += k + 1 == asked.size() ? " and " : ", ";
        }
        line += asked[k];
    }
    return line + ".";
}

}  // namespace quillory
