// SPDX-License-Identifier: MIT
#include "puzzle_maker.h"

#include <algorithm>
#include <numeric>
#include <utility>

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

constexpr std::uint64_t LetterCount = TestedLetters.size();
// Every ordered pair of two different tested letters.
constexpr std::uint64_t LetterPairCount = LetterCount * (LetterCount - 1);
constexpr std::uint64_t CandidateCount = PuzzleWordings.size() * LetterPairCount;

// The pools' order: a step prime to the number of candidates, about 0.618 of it, so that neighbours in the
// pool differ in wording and letters.
constexpr std::uint64_t PoolStep() {
    std::uint64_t step = CandidateCount * 618 / 1000;
    while (std::gcd(step, CandidateCount) != 1) {
        ++step;
    }
    return step;
}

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
    return FillWording(PuzzleWordings[index / LetterPairCount],
                       TestedLetters[static_cast<std::size_t>(first)],
                       TestedLetters[static_cast<std::size_t>(second)]);
}

void ReplaceMark(std::string& text, std::string_view mark, char letter) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), 1, letter);
    }
}

bool HasOneFilling(const TPuzzleSettings& candidate) {
    TWordCountRec sentence;
    TWordTable table;
    return ListFillings(candidate, sentence, table, 2).size() == 1;
}

// The measure first: it is far cheaper than the search for fillings.
bool IsOfLevel(const TPuzzleSettings& candidate, TLevel level) {
    return LevelOf(MeasureDifficulty(candidate)) == level && HasOneFilling(candidate);
}

// Every candidate of the level, in the pools' order.
std::vector<TPuzzleSettings> BuildPool(TLevel level) {
    std::vector<TPuzzleSettings> pool;
    for (std::uint64_t visited = 0; visited < CandidateCount; ++visited) {
        TPuzzleSettings candidate = Candidate(visited * PoolStep() % CandidateCount);
        if (IsOfLevel(candidate, level)) {
            pool.push_back(std::move(candidate));
        }
    }
    return pool;
}

constexpr std::int64_t DaysInWeek = 7;

constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

constexpr std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
    return value - FloorDiv(value, divisor) * divisor;
}

// Days from 1 January 1970 in the proleptic Gregorian calendar, counted in eras of 400 years, each of
// 146097 days, with years that start on 1 March so that the leap day ends them.
constexpr std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Day 1 of the day numbers: the first release's day.
constexpr std::int64_t FirstReleaseDay = DaysFromCivil(2026, 12, 22);

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2000, 3, 1) == 11017);

// Monday 0 to Sunday 6; 1 January 1970 was a Thursday.
constexpr std::int64_t IsoWeekday(std::int64_t daysFromCivil) {
    return FloorMod(daysFromCivil + 3, DaysInWeek);
}

constexpr TLevel LevelOfWeekday(std::int64_t isoWeekday) {
    if (isoWeekday == 0) {
        return TLevel::Easy;
    }
    return isoWeekday <= 4 ? TLevel::Medium : TLevel::Hard;
}

}  // namespace

TPuzzleSettings FillWording(std::string_view wording, char letter1, char letter2) {
    TPuzzleSettings settings{std::string(wording), std::string(1, letter1), std::string(1, letter2)};
    ReplaceMark(settings.Sentence, FirstLetterMark, letter1);
    ReplaceMark(settings.Sentence, SecondLetterMark, letter2);
    return settings;
}

TDifficulty MeasureDifficulty(const TPuzzleSettings& settings) {
    TWordCountRec sentence;
    TWordTable table;
    PrepareTallies(settings, sentence, table);
    const std::array<bool, 3> switchedOn{settings.CountLetter1, settings.CountLetter2, settings.CountVowels};
    // A switched-off count stays -1, untested, all the way.
    const auto untestedOff = [&switchedOn](TFilling counts) {
        for (std::size_t k = 0; k < counts.size(); ++k) {
            counts[k] = switchedOn[k] ? counts[k] : -1;
        }
        return counts;
    };
    const auto inTable = [&table](const TFilling& counts) {
        return std::all_of(counts.begin(), counts.end(), [&table](std::int32_t count) {
            return count >= -1 && count < static_cast<std::int32_t>(table.size());
        });
    };
    // The walk is a function of the counts alone, so a walk that comes back to counts it has had is in a
    // loop.
    constexpr std::size_t Side = MaxCount + 2;  // -1 to MaxCount
    std::vector<bool> visited(Side * Side * Side);
    TFilling counts = untestedOff(sentence.Counts);
    for (std::int32_t round = 1; inTable(counts); ++round) {
        std::size_t state = 0;
        for (const std::int32_t count : counts) {
            state = state * Side + static_cast<std::size_t>(count + 1);
        }
        if (visited[state]) {
            break;
        }
        visited[state] = true;
        counts = untestedOff(CountTotals(sentence, table, counts[0], counts[1], counts[2]));
        if (inTable(counts) && CandidateFits(sentence, table, counts[0], counts[1], counts[2])) {
            return {true, round};
        }
    }
    return {};
}

TLevel LevelOf(TDifficulty difficulty) {
    if (!difficulty.Settles) {
        return TLevel::Hard;
    }
    return difficulty.Rounds <= EasiestRounds ? TLevel::Easy : TLevel::Medium;
}

TPuzzleSettings MakePuzzle(TLevel level, std::uint32_t seed) {
    std::uint64_t state = seed;
    const std::uint64_t start = NextDraw(state) % CandidateCount;
    // A step prime to the number of candidates visits every one of them before it comes back to the start.
    std::uint64_t step = 1 + NextDraw(state) % (CandidateCount - 1);
    while (std::gcd(step, CandidateCount) != 1) {
        ++step;  // stops at CandidateCount - 1 at the latest
    }
    for (std::uint64_t visited = 0; visited < CandidateCount; ++visited) {
        TPuzzleSettings candidate = Candidate((start + visited * step) % CandidateCount);
        if (IsOfLevel(candidate, level)) {
            return candidate;
        }
    }
    // Not reached: the walk has visited every candidate, and every level has some.
    return LevelFallback(level);
}

TPuzzleSettings MakePuzzle(std::uint32_t seed) {
    return MakePuzzle(TLevel::Medium, seed);
}

TPuzzleSettings LevelFallback(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return FillWording(PuzzleWordings.front(), 'T', 'S');
        case TLevel::Medium:
            return FillWording(PuzzleWordings.front(), 'E', 'F');
        case TLevel::Hard:
            break;
    }
    return FillWording(PuzzleWordings.front(), 'E', 'I');
}

const std::vector<TPuzzleSettings>& LevelPool(TLevel level) {
    // Each built on its first use, once, as a local static is, even with threads.
    switch (level) {
        case TLevel::Easy: {
            static const std::vector<TPuzzleSettings> easy = BuildPool(TLevel::Easy);
            return easy;
        }
        case TLevel::Medium:
            break;
        case TLevel::Hard: {
            static const std::vector<TPuzzleSettings> hard = BuildPool(TLevel::Hard);
            return hard;
        }
    }
    static const std::vector<TPuzzleSettings> medium = BuildPool(TLevel::Medium);
    return medium;
}

std::int64_t DayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return DaysFromCivil(year, month, day) - FirstReleaseDay + 1;
}

TLevel DayLevel(std::int32_t year, std::int32_t month, std::int32_t day) {
    return LevelOfWeekday(IsoWeekday(DaysFromCivil(year, month, day)));
}

TPuzzleSettings DayPuzzle(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int64_t number = DayNumber(year, month, day);
    const TLevel level = DayLevel(year, month, day);
    // The days of the level from day 1 to this one: on each weekday of the level, the day numbers of that
    // weekday up to this day's.
    const std::int64_t firstDayWeekday = IsoWeekday(FirstReleaseDay);
    std::int64_t levelDays = 0;
    for (std::int64_t weekday = 0; weekday < DaysInWeek; ++weekday) {
        if (LevelOfWeekday(weekday) == level) {
            const std::int64_t firstOfWeekday = FloorMod(weekday - firstDayWeekday, DaysInWeek) + 1;
            levelDays += FloorDiv(number - firstOfWeekday, DaysInWeek) + 1;
        }
    }
    const std::vector<TPuzzleSettings>& pool = LevelPool(level);
    return pool[static_cast<std::size_t>(FloorMod(levelDays - 1, static_cast<std::int64_t>(pool.size())))];
}

namespace {

// "count of L's" or "counts of L's, N's and vowels": what the puzzle's switched-on counts ask for, or
// empty where every count is off.
std::string AskedCounts(const TPuzzleSettings& settings) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    std::vector<std::string> asked;
    for (std::size_t count = 0; count < switchedOn.size(); ++count) {
        if (switchedOn[count]) {
            asked.push_back(CountName(settings, count));
        }
    }
    if (asked.empty()) {
        return {};
    }
    std::string phrase = asked.size() == 1 ? "count of " : "counts of ";
    for (std::size_t k = 0; k < asked.size(); ++k) {
        if (k > 0) {
            phrase += k + 1 == asked.size() ? " and " : ", ";
        }
        phrase += asked[k];
    }
    return phrase;
}

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

}  // namespace

std::string NewPuzzleLine(const TPuzzleSettings& settings) {
    const std::string asked = AskedCounts(settings);
    if (asked.empty()) {
        return "A new puzzle, with every count switched off: there is nothing to find.";
    }
    return "A new puzzle: find the " + asked + ".";
}

std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    return std::to_string(day) + " " + std::string(MonthNames.at(static_cast<std::size_t>(month - 1))) + " " +
           std::to_string(year);
}

std::string DayPuzzleLine(const TPuzzleSettings& settings, std::int32_t year, std::int32_t month,
                          std::int32_t day) {
    const std::int64_t number = DayNumber(year, month, day);
    std::string line = "Today's puzzle, ";
    if (number >= 1) {
        line += "No. " + std::to_string(number) + ", ";
    }
    line += DateText(year, month, day);
    const std::string asked = AskedCounts(settings);
    if (asked.empty()) {
        return line + ", with every count switched off: there is nothing to find.";
    }
    return line + ": find the " + asked + ".";
}

}  // namespace quillory
