// Prints, per level over generated puzzles: how long a rating takes, how long
// the next deduction takes from every state a logic solve passes through
// (what a hint asks for), how long finding an answer by deduction takes, and
// how the ratings are spread, over all puzzles and over those with one answer.
// Then, per level over one-answer puzzles: how well the difficulty's score
// and the hardest technique follow the work of two plain searches, one
// trying every free cell, one only the cells the views leave, and the score
// the number of logic steps (Spearman's rank correlation), and how the bands
// are spread; and how many puzzles, and how long, generating a puzzle of
// each band takes.
//   deduction_bench [puzzles per level, default 10000] [runs per band, default 200]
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
#include "fixtures/answer_enumeration.h"
#include "rank_correlation.h"
#include "timing.h"

namespace sorarito {
namespace {

using bench::microsecondsFor;
using bench::Spread;
using bench::spreadOf;

// A puzzle's rating: the number of the hardest technique its logic solve
// needs, or the one above them all where logic does not place everyone.
constexpr int kRatingCount = kTechniqueCount + 1;
using RatingCounts = std::array<int, kRatingCount + 1>;  // by rating number

int ratingOf(const Difficulty& difficulty) {
    return difficulty.band && difficulty.hardest ? numberOf(*difficulty.hardest) : kRatingCount;
}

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
        Difficulty difficulty;
        ratingTimes.push_back(
            microsecondsFor([&] { difficulty = assessDifficulty(mirrors, puzzle.views); }));
        const auto number = static_cast<std::size_t>(ratingOf(difficulty));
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
    printTimes("assessDifficulty", ratingTimes);
    printTimes("nextDeduction, every solve state", stepTimes);
    printTimes("findAgreeingAnswer, nothing placed", answerTimes);
    printRatings("all puzzles", all);
    printRatings("one-answer puzzles", oneAnswer);
}

using fixtures::Candidates;

// The placements a plain search for every answer of a one-answer puzzle
// tries.
double placementsTried(const Board& mirrors, const Views& views, Candidates candidates) {
    fixtures::AnswerEnumeration search(mirrors, views, 1, candidates);
    search.answers();
    return static_cast<double>(search.placementsTried());
}

const char* const kBandNames[] = {"easy", "medium", "hard", "very hard"};

void difficultyOfOneAnswerPuzzles(int level, int puzzles) {
    StandardRandom random(static_cast<std::uint64_t>(7000 + level));
    std::vector<double> scores;
    std::vector<double> ratings;
    std::vector<double> plainNodes;
    std::vector<double> filteredNodes;
    std::vector<double> steps;
    std::array<int, kBandCount> bands{};
    int moreThanLogic = 0;
    for (int i = 0; i < puzzles; ++i) {
        const Puzzle puzzle = publish(generatePuzzleWithOneAnswer(random, level));
        const Board mirrors = withoutPersons(puzzle.board);
        const Difficulty difficulty = assessDifficulty(mirrors, puzzle.views);
        if (!difficulty.band) {
            ++moreThanLogic;
            continue;
        }
        ++bands[static_cast<std::size_t>(*difficulty.band)];
        scores.push_back(difficulty.score);
        ratings.push_back(numberOf(*difficulty.hardest));
        steps.push_back(difficulty.steps);
        plainNodes.push_back(placementsTried(mirrors, puzzle.views, Candidates::kEveryFreeCell));
        filteredNodes.push_back(placementsTried(mirrors, puzzle.views, Candidates::kLeftByViews));
    }
    std::printf("  level %d, %d one-answer puzzles (%d more than logic)\n", level, puzzles,
                moreThanLogic);
    std::printf(
        "    Spearman with the placements a search tries, on every free cell:"
        " score %.3f, hardest technique %.3f;\n",
        bench::spearman(scores, plainNodes), bench::spearman(ratings, plainNodes));
    std::printf(
        "      on the cells the views leave: score %.3f, hardest technique %.3f;"
        " score with the logic steps %.3f\n",
        bench::spearman(scores, filteredNodes), bench::spearman(ratings, filteredNodes),
        bench::spearman(scores, steps));
    std::printf("    bands:");
    for (const DifficultyBand band : kBands) {
        std::printf(
            " %s %5.1f %%", kBandNames[static_cast<std::size_t>(band)],
            100.0 * bands[static_cast<std::size_t>(band)] / static_cast<double>(scores.size()));
    }
    std::printf("\n");
}

void generationByBand(int level, int runs) {
    StandardRandom random(static_cast<std::uint64_t>(9000 + level));
    std::printf("  level %d, %d runs per band %14s %6s %6s %9s %9s %9s\n", level, runs, "reachable",
                "tries", "p99", "ms med", "p99", "failed");
    for (const DifficultyBand band : kBands) {
        std::vector<double> tries;
        std::vector<double> times;
        int failed = 0;
        for (int run = 0; run < runs && bandReachable(level, band); ++run) {
            BandedPuzzle banded;
            times.push_back(
                microsecondsFor([&] { banded = generatePuzzleInBand(random, level, band); }) /
                1000.0);
            tries.push_back(banded.tries);
            failed += banded.laidOut ? 0 : 1;
        }
        if (tries.empty()) {
            std::printf("    %-33s %9s\n", kBandNames[static_cast<std::size_t>(band)], "no");
            continue;
        }
        const Spread triesSpread = spreadOf(tries);
        const Spread timeSpread = spreadOf(times);
        std::printf("    %-33s %9s %6.0f %6.0f %9.1f %9.1f %9d\n",
                    kBandNames[static_cast<std::size_t>(band)], "yes", triesSpread.median,
                    triesSpread.p99, timeSpread.median, timeSpread.p99, failed);
    }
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
    std::printf("difficulty of one-answer puzzles, the score's bands from %d, %d, %d\n",
                sorarito::kBandFloors[1], sorarito::kBandFloors[2], sorarito::kBandFloors[3]);
    for (int level = 0; level < sorarito::kLevelCount; ++level) {
        sorarito::difficultyOfOneAnswerPuzzles(level, puzzles);
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::printf("generating a one-answer puzzle of a band: puzzles tried, time in ms\n");
    for (int level = 0; level < sorarito::kLevelCount; ++level) {
        sorarito::generationByBand(level, runs);
    }
}
