// Figures for the engine: the 32 views of a board being solved, and a level-2
// puzzle generated and published.
#include <benchmark/benchmark.h>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine_boards.h"

namespace sorarito {
namespace {

void BM_ViewsOfASolvingBoard(benchmark::State& run) {
    const Board board = bench::thirteenMirrorBoard();
    for (auto _ : run) {
        benchmark::DoNotOptimize(views(board));
    }
}
BENCHMARK(BM_ViewsOfASolvingBoard);

void BM_GenerateAndPublishLevel2(benchmark::State& run) {
    StandardRandom random(12345);
    for (auto _ : run) {
        const Puzzle puzzle = publish(generatePuzzle(random, 2));
        benchmark::DoNotOptimize(puzzle);
        benchmark::DoNotOptimize(withoutPersons(puzzle.board));
    }
}
BENCHMARK(BM_GenerateAndPublishLevel2);

}  // namespace
}  // namespace sorarito

BENCHMARK_MAIN();
