// Figures for the engine: the 32 views of a board being solved, the views its
// placed persons already rule out, and a level-2 puzzle generated and
// published.
#include <benchmark/benchmark.h>

#include "engine/generation.h"
#include "engine/impossible_views.h"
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

// What the window works out after each placement: here with "Ａ" and "Ｂ"
// still to place and "Ｃ" away from where the puzzle has it.
void BM_ImpossibleViewsOfAPartlySolvedBoard(benchmark::State& run) {
    const Board solved = bench::thirteenMirrorBoard();
    const Views wanted = views(solved);
    Board board = solved;
    board.set({3, 3}, kEmpty);
    board.set({6, 6}, kEmpty);
    board.set({1, 4}, kEmpty);
    board.set({1, 5}, 3);
    for (auto _ : run) {
        benchmark::DoNotOptimize(impossibleViews(board, wanted));
    }
}
BENCHMARK(BM_ImpossibleViewsOfAPartlySolvedBoard);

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
