// Speed of the puzzle commands. Run: build/bench/engine_bench
#include <benchmark/benchmark.h>

#include <string>

#include "commands.h"
#include "puzzle_fixtures.h"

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

}  // namespace
