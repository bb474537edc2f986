// Prints how long the answer counter takes with the game's limit of 100: on
// generated puzzles of each level and on the hardest boards we know; and how
// long a level-2 puzzle with one answer takes to lay out.
//   answer_count_bench [puzzles per level, default 10000]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/answer_count.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "hard_boards.h"
#include "timing.h"

namespace sorarito {
namespace {

using bench::microsecondsFor;
using bench::Spread;
using bench::spreadOf;

// A count that reaches this limit means "this many or more", not an exact number.
constexpr int kLimit = 100;

void generatedPuzzles(int puzzles) {
    std::printf("countAnswers, %d generated puzzles per level, times in µs\n", puzzles);
    std::printf("  %-48s %8s %8s %8s %11s %11s\n", "", "median", "p99", "max", "one answer",
                "100 or more");
    for (int level = 0; level < kLevelCount; ++level) {
        // A fixed seed per level, 1000 for level 0 and 1001 for level 1, makes runs comparable and
        // keeps one level's puzzles independent of how many another level drew.
        StandardRandom random(static_cast<std::uint64_t>(1000 + level));
        std::vector<double> times;
        int unique = 0;
        int many = 0;
        for (int i = 0; i < puzzles; ++i) {
            const Puzzle puzzle = publish(generatePuzzle(random, level));
            // The counter gets the mirrors and the views but not the persons. Removing them here
            // keeps that work out of the measured time.
            const Board mirrors = withoutPersons(puzzle.board);
            int answers = 0;
            times.push_back(
                microsecondsFor([&] { answers = countAnswers(mirrors, puzzle.views, kLimit); }));
            unique += answers == 1 ? 1 : 0;
            many += answers >= kLimit ? 1 : 0;
        }
        const Spread spread = spreadOf(times);
        // The 100.0 makes the division floating point: 2500 unique among 10000 puzzles prints 25.0
        // %. `puzzles` must not be 0, which main ensures.
        std::printf("  level %d (%2d mirrors) %-27s %8.1f %8.1f %8.1f %9.1f %% %9.2f %%\n", level,
                    mirrorsForLevel(level), "", spread.median, spread.p99, spread.max,
                    100.0 * unique / puzzles, 100.0 * many / puzzles);
    }
}

void hardBoards() {
    constexpr int kRuns = 1000;
    std::printf("countAnswers on the hardest boards, %d runs each, times in µs\n", kRuns);
    std::printf("  %-48s %8s %8s %8s\n", "", "median", "max", "answers");
    for (const bench::HardBoard& hard : bench::hardBoards()) {
        const Board mirrors = withoutPersons(hard.laidOut);
        // The views have to come from the board with its persons still on it, since they are the
        // clues whose answers are counted.
        const Views seen = views(hard.laidOut);
        std::vector<double> times;
        int answers = 0;
        for (int run = 0; run < kRuns; ++run) {
            // Each run repeats the same count on the same input, so the spread shows timing noise
            // and `answers` can simply keep the last result.
            times.push_back(
                microsecondsFor([&] { answers = countAnswers(mirrors, seen, kLimit); }));
        }
        const Spread spread = spreadOf(times);
        std::printf("  %-48s %8.1f %8.1f %8d\n", hard.name, spread.median, spread.max, answers);
    }
}

// Here the generator itself is timed and its puzzle dropped. One random source serves the whole
// loop, so each round continues the sequence instead of repeating the first puzzle.
void puzzlesWithOneAnswer(int puzzles) {
    StandardRandom random(2026);
    std::vector<double> times;
    for (int i = 0; i < puzzles; ++i) {
        times.push_back(microsecondsFor([&] { generatePuzzleWithOneAnswer(random, 2); }));
    }
    const Spread spread = spreadOf(times);
    std::printf(
        "generatePuzzleWithOneAnswer, level 2, %d puzzles: median %.1f µs, p99 %.1f µs,"
        " max %.1f µs\n",
        puzzles, spread.median, spread.p99, spread.max);
}

}  // namespace
}  // namespace sorarito

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, so "abc", "0" and "-5" all become 1, which keeps
    // the lists of times from being empty.
    const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    sorarito::generatedPuzzles(puzzles);
    sorarito::hardBoards();
    sorarito::puzzlesWithOneAnswer(puzzles);
}
