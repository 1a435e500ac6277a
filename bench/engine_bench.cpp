// Speed of the puzzle commands. Run: build/bench/engine_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commands.h"
#include "hint.h"
#include "puzzle_fixtures.h"
#include "puzzle_maker.h"

namespace {

using namespace quillory;
using quillory::testing::InitialStatement;

// No L, no N and no vowel: every count's loop starts at zero, so all 21 x 21 x 21 candidates are tried.
TPuzzleSettings WorstCaseSettings() {
    return {"My rhythm: __________ __________ __________.", "L", "N"};
}

void BM_SolveWorstCase(benchmark::State& state) {
    const TPuzzleSettings settings = WorstCaseSettings();
    TWordCountRec sentence;
    TWordTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolvePuzzle(settings, sentence, table));
    }
}
BENCHMARK(BM_SolveWorstCase);

void BM_CheckGuesses(benchmark::State& state) {
    const TPuzzleSettings settings{InitialStatement, "L", "N"};
    TWordCountRec sentence;
    TWordTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckGuesses(settings, sentence, table, "six", "5", "Sixteen"));
    }
}
BENCHMARK(BM_CheckGuesses);

void BM_CountLetters1MiB(benchmark::State& state) {
    const TPuzzleSettings settings{InitialStatement, "L", "N"};
    TWordCountRec rec;
    while (rec.Text.size() < (1U << 20)) {
        rec.Text += InitialStatement;
    }
    rec.Text.resize(1U << 20);
    for (auto _ : state) {
        CountLetters(settings, rec);
        benchmark::DoNotOptimize(rec.Counts);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(rec.Text.size()));
}
BENCHMARK(BM_CountLetters1MiB);

// Of all 2^32 seeds, the one whose walk tests the most candidate fillings: 120311, in 25 puzzles before one
// with exactly one filling. (The longest walk, 26 puzzles, is seed 186307's, with fewer tests.)
constexpr std::uint32_t SlowestSeed = 32218457;
constexpr std::uint32_t SeedsInRange = 65536;

void BM_MakePuzzleSlowestSeed(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePuzzle(SlowestSeed));
    }
}
BENCHMARK(BM_MakePuzzleSlowestSeed)->Unit(benchmark::kMicrosecond);

// The mean over the range: each iteration takes the next seed; half of them take the first candidate.
void BM_MakePuzzleEachSeed(benchmark::State& state) {
    std::uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePuzzle(seed));
        seed = (seed + 1) % SeedsInRange;
    }
}
BENCHMARK(BM_MakePuzzleEachSeed)->Unit(benchmark::kMicrosecond);

// A walk through the whole table, every wording with every pair of letters: the most that a seed could take.
// Its counter is how many different puzzles the maker can make.
void BM_TestEveryCandidate(benchmark::State& state) {
    TWordCountRec sentence;
    TWordTable table;
    std::int64_t puzzles = 0;
    for (auto _ : state) {
        puzzles = 0;
        for (const std::string_view wording : PuzzleWordings) {
            for (char first = 'A'; first <= 'Z'; ++first) {
                for (char second = 'A'; second <= 'Z'; ++second) {
                    if (first != second &&
                        ListFillings(FillWording(wording, first, second), sentence, table, 2).size() == 1) {
                        ++puzzles;
                    }
                }
            }
        }
    }
    state.counters["puzzles"] = static_cast<double>(puzzles);
}
BENCHMARK(BM_TestEveryCandidate)->Unit(benchmark::kMillisecond);

void BM_Hint(benchmark::State& state) {
    const TPuzzleSettings settings{InitialStatement, "L", "N"};
    TWordCountRec sentence;
    TWordTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GiveHint(settings, sentence, table, "6", "7", "16"));
    }
}
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);

}  // namespace
