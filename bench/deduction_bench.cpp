// Prints, per level over generated puzzles: how long a rating takes, how long
// the next deduction takes from every state a logic solve passes through
// (what a hint asks for), how long finding an answer by deduction takes, and
// how the ratings are spread, over all puzzles and over those with one answer.
//   deduction_bench [puzzles per level, default 10000]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/agreeing_answer.h"
#include "engine/answer_count.h"
#include "engine/deduction.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "timing.h"

namespace sorarito {
namespace {

using bench::microsecondsFor;
using bench::Spread;
using bench::spreadOf;

using RatingCounts = std::array<int, kRatingCount + 1>;  // by rating number

void printTimes(const char* what, const std::vector<double>& times) {
    const Spread spread = spreadOf(times);
    std::printf("    %-34s %9zu %9.1f %9.1f %9.1f\n", what, times.size(), spread.median, spread.p99,
                spread.max);
}

void printRatings(const char* over, const RatingCounts& counts) {
    int total = 0;
    for (const int count : counts) {
        total += count;
    }
    std::printf("    ratings over %-20s", over);
    for (int rating = numberOf(kLadder.front()); rating <= kRatingCount; ++rating) {
        std::printf(" %d: %5.1f %%", rating,
                    total == 0 ? 0.0 : 100.0 * counts[static_cast<std::size_t>(rating)] / total);
    }
    std::printf("   (%d puzzles)\n", total);
}

// Times nextDeduction from the start of the solve, after each of its steps,
// and at its end.
void timeEveryState(const Knowledge& start, const LogicSolve& solved, std::vector<double>& times) {
    Knowledge knowledge = start;
    for (const Deduction& step : solved.steps) {
        times.push_back(microsecondsFor([&] { nextDeduction(knowledge); }));
        for (const Conclusion& conclusion : step.conclusions) {
            knowledge.apply(conclusion);
        }
    }
    times.push_back(microsecondsFor([&] { nextDeduction(knowledge); }));
}

void level(int level, int puzzles) {
    StandardRandom random(static_cast<std::uint64_t>(3000 + level));
    std::vector<double> ratingTimes;
    std::vector<double> stepTimes;
    std::vector<double> answerTimes;
    RatingCounts all{};
    RatingCounts oneAnswer{};
    for (int i = 0; i < puzzles; ++i) {
        const Puzzle puzzle = publish(generatePuzzle(random, level));
        const Board mirrors = withoutPersons(puzzle.board);
        Rating rating;
        ratingTimes.push_back(
            microsecondsFor([&] { rating = rateDifficulty(mirrors, puzzle.views); }));
        const auto number = static_cast<std::size_t>(numberOf(rating));
        ++all[number];
        if (countAnswers(mirrors, puzzle.views, 2) == 1) {
            ++oneAnswer[number];
        }
        answerTimes.push_back(microsecondsFor([&] { findAgreeingAnswer(mirrors, puzzle.views); }));
        const Knowledge start(mirrors, puzzle.views);
        timeEveryState(start, solve(start), stepTimes);
    }
    std::printf("  level %d (%2d mirrors), times in µs %17s %9s %9s %9s\n", level,
                mirrorsForLevel(level), "runs", "median", "p99", "max");
    printTimes("rateDifficulty", ratingTimes);
    printTimes("nextDeduction, every solve state", stepTimes);
    printTimes("findAgreeingAnswer, nothing placed", answerTimes);
    printRatings("all puzzles", all);
    printRatings("one-answer puzzles", oneAnswer);
}

}  // namespace
}  // namespace sorarito

int main(int argc, char** argv) {
    const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    std::printf("deduction ladder, %d generated puzzles per level; rating %d is more than logic\n",
                puzzles, sorarito::kRatingCount);
    for (int level = 0; level < sorarito::kLevelCount; ++level) {
        sorarito::level(level, puzzles);
    }
}
