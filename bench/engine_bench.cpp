// Figures for the engine: one check-mode trace of all 32 views, and a level-2
// puzzle generated and published.
#include <benchmark/benchmark.h>

#include "engine/generation.h"
#include "engine/sight.h"
#include "engine_boards.h"

namespace sorarito {
namespace {

void BM_ComputeViewsCheckMode(benchmark::State& run) {
    GameState state = bench::thirteenMirrorBoard();
    bench::NullDisplay display;
    for (auto _ : run) {
        computeViews(state, display, kCheckMode);
        benchmark::DoNotOptimize(state.board);
    }
}
BENCHMARK(BM_ComputeViewsCheckMode);

void BM_GenerateAndPublishLevel2(benchmark::State& run) {
    GameState state;
    state.symbols = kSymbolTexts;
    bench::NullDisplay display;
    StandardRandom random(12345);
    for (auto _ : run) {
        generatePuzzle(state, display, random, 2);
        computeViews(state, display, kPublishMode);
        benchmark::DoNotOptimize(state.answer);
    }
}
BENCHMARK(BM_GenerateAndPublishLevel2);

}  // namespace
}  // namespace sorarito

BENCHMARK_MAIN();
