// SPDX-License-Identifier: MIT
// Speed of the puzzle commands. Run: build/bench/engine_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "commands.h"
#include "game.h"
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

// For each level, of the seeds 0 to 2^24 - 1, the one whose walk visits the most candidates and the one
// whose walk searches the most of them for fillings (the candidates of the level's measure).
struct TWorstSeed {
    TLevel level;
    std::uint32_t seed;
};
constexpr TWorstSeed WorstSeeds[] = {
    {TLevel::Easy, 189489},     // 267 candidates
    {TLevel::Easy, 3636},       // 56 searched
    {TLevel::Medium, 2373857},  // 168 candidates, 33 searched
    {TLevel::Hard, 1681896},    // 80 candidates
    {TLevel::Hard, 2413611},    // 41 searched
};

void BM_MakePuzzleWorstSeed(benchmark::State& state) {
    const TWorstSeed worst = WorstSeeds[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePuzzle(worst.level, worst.seed));
    }
    state.SetLabel(LevelName(worst.level) + ", seed " + std::to_string(worst.seed));
}
BENCHMARK(BM_MakePuzzleWorstSeed)->DenseRange(0, std::size(WorstSeeds) - 1)->Unit(benchmark::kMicrosecond);

constexpr std::uint32_t SeedsInRange = 65536;

// The mean over the range: each iteration takes the next seed.
void BM_MakePuzzleEachSeed(benchmark::State& state) {
    const auto level = static_cast<TLevel>(state.range(0));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePuzzle(level, seed));
        seed = (seed + 1) % SeedsInRange;
    }
    state.SetLabel(LevelName(level));
}
BENCHMARK(BM_MakePuzzleEachSeed)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Every wording with every pair of tested letters, measured and searched: what building the three levels'
// pools takes. Its counters are how many puzzles each level has.
void BM_GradeEveryCandidate(benchmark::State& state) {
    TWordCountRec sentence;
    TWordTable table;
    std::array<std::int64_t, Levels.size()> puzzles{};
    for (auto _ : state) {
        puzzles = {};
        for (const std::string_view wording : PuzzleWordings) {
            for (const char first : TestedLetters) {
                for (const char second : TestedLetters) {
                    if (first == second) {
                        continue;
                    }
                    const TPuzzleSettings settings = FillWording(wording, first, second);
                    const TLevel level = LevelOf(MeasureDifficulty(settings));
                    if (ListFillings(settings, sentence, table, 2).size() == 1) {
                        ++puzzles[static_cast<std::size_t>(level)];
                    }
                }
            }
        }
    }
    for (const TLevel level : Levels) {
        state.counters[LevelName(level)] = static_cast<double>(puzzles[static_cast<std::size_t>(level)]);
    }
}
BENCHMARK(BM_GradeEveryCandidate)->Unit(benchmark::kMillisecond);

// Today's puzzle once its level's pool is built, on the first call.
void BM_DayPuzzle(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DayPuzzle(2027, 1, 2));
    }
}
BENCHMARK(BM_DayPuzzle)->Unit(benchmark::kMicrosecond);

void BM_Hint(benchmark::State& state) {
    const TPuzzleSettings settings{InitialStatement, "L", "N"};
    TWordCountRec sentence;
    TWordTable table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GiveHint(settings, sentence, table, "6", "7", "16"));
    }
}
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);

// A hint's first step, which names the words that hold its letter, on the start statement made as long as its
// box holds with words that hold no L, no N and no vowel.
void BM_HintGameFirstStepLongStatement(benchmark::State& state) {
    TPuzzleSettings settings{InitialStatement, "L", "N"};
    while (settings.Sentence.size() + 7 <= 65536) {
        settings.Sentence += " rhythm";
    }
    const TGame fresh = FirstGame(settings);
    for (auto _ : state) {
        TGame game = fresh;
        THintAnswer hint = HintGame(game, settings, "", "", "");
        if (hint.Step != 1) {
            state.SkipWithError("the hint took no first step");
        }
        benchmark::DoNotOptimize(hint);
    }
}
BENCHMARK(BM_HintGameFirstStepLongStatement)->Unit(benchmark::kMillisecond);

}  // namespace
