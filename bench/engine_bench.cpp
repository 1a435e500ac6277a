// Speed of the puzzle commands. Run: build/bench/engine_bench
#include <benchmark/benchmark.h>

#include <string>

#include "engine/commands.h"
#include "tests/engine/puzzle_fixtures.h"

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

// The least the same search can cost: the 9261 candidates judged from the prepared tallies, no text built.
void BM_CandidateSumFloor(benchmark::State& state) {
    const TPuzzleSettings settings = WorstCaseSettings();
    TWordCountRec sentence;
    TWordTable table;
    PrepareTallies(settings, sentence, table);
    for (auto _ : state) {
        int fits = 0;
        for (std::int32_t a = 0; a <= MaxCount; ++a) {
            for (std::int32_t b = 0; b <= MaxCount; ++b) {
                for (std::int32_t c = 0; c <= MaxCount; ++c) {
                    const auto& wa = table[a].Counts;
                    const auto& wb = table[b].Counts;
                    const auto& wc = table[c].Counts;
                    const auto& s = sentence.Counts;
                    fits += static_cast<int>(s[0] + wa[0] + wb[0] + wc[0] == a &&
                                             s[1] + wa[1] + wb[1] + wc[1] == b &&
                                             s[2] + wa[2] + wb[2] + wc[2] == c);
                }
            }
        }
        benchmark::DoNotOptimize(fits);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_CandidateSumFloor);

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

// A pasted 10 MiB statement: its own counts are far above MaxCount, so the time is all counting.
void BM_Solve10MiBStatement(benchmark::State& state) {
    TPuzzleSettings settings{"", "L", "N"};
    while (settings.Sentence.size() < (10U << 20)) {
        settings.Sentence += InitialStatement;
    }
    TWordCountRec sentence;
    TWordTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolvePuzzle(settings, sentence, table));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(settings.Sentence.size()));
}
BENCHMARK(BM_Solve10MiBStatement)->Unit(benchmark::kMillisecond);

}  // namespace
