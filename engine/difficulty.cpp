/*
 * Rates a puzzle by the work of its logic solve and lays out puzzles of a wanted rating.
 * assessDifficulty runs the solve, adds up the step weights and turns the sum into a band;
 * generatePuzzleInBand repeats this on fresh one-answer puzzles until the band fits.
 */
#include "engine/difficulty.h"

#include <algorithm>

#include "engine/deduction.h"
#include "engine/generation.h"
#include "engine/puzzle.h"

namespace sorarito {

namespace {

std::size_t indexOf(Technique technique) {
    return static_cast<std::size_t>(numberOf(technique) - 1);
}

// By level, then band: the percentage of generated one-answer puzzles in the
// band (as bench/deduction_bench prints them).
constexpr std::array<std::array<double, kBandCount>, kLevelCount> kBandShares = {{
    {32.1, 31.1, 23.3, 13.5},
    {38.8, 30.9, 20.0, 10.3},
    {46.7, 29.1, 16.9, 7.2},
}};

constexpr double kReachableShare = 1.0;

}  // namespace

DifficultyBand bandOfScore(int score) {
    DifficultyBand band = DifficultyBand::kEasy;
    for (const DifficultyBand higher : kBands) {
        // Relies on floors that rise with the band, so the last one reached wins: 140 passes 0 and
        // 132 but not 158, which gives kMedium.
        if (score >= kBandFloors[static_cast<std::size_t>(higher)]) {
            band = higher;
        }
    }
    return band;
}

Difficulty assessDifficulty(const Board& mirrors, const Views& views) {
    const LogicSolve solved = solve(Knowledge(withoutPersons(mirrors), views));
    Difficulty difficulty;
    std::array<int, kTechniqueCount> stepsBy{};
    for (const Deduction& step : solved.steps) {
        // Three steps of technique 1 and one of technique 6 score 3 * 1 + 15 = 18.
        difficulty.score += kStepWeights[indexOf(step.technique)];
        ++stepsBy[indexOf(step.technique)];
        difficulty.hardest = std::max(difficulty.hardest.value_or(step.technique), step.technique);
    }
    difficulty.steps = static_cast<int>(solved.steps.size());
    if (difficulty.hardest) {
        difficulty.hardestSteps = stepsBy[indexOf(*difficulty.hardest)];
    }
    // A stuck or contradicted solve keeps its score but gets no band.
    if (solved.outcome == LogicSolve::Outcome::kSolved) {
        difficulty.band = bandOfScore(difficulty.score);
    }
    return difficulty;
}

bool bandReachable(int level, DifficultyBand band) {
    // The level is clamped, so level 5 reads the row of level 2; the band is used as it is.
    return kBandShares[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))]
                      [static_cast<std::size_t>(band)] >= kReachableShare;
}

BandedPuzzle generatePuzzleInBand(RandomSource& random, int level, DifficultyBand band) {
    BandedPuzzle banded;
    if (!bandReachable(level, band)) {
        return banded;
    }
    while (banded.tries < kMaxBandTries) {
        const Board laidOut = generatePuzzleWithOneAnswer(random, level);
        ++banded.tries;
        // An unset band equals no band, so puzzles that logic cannot finish are passed over but
        // still count as tries.
        if (assessDifficulty(laidOut, views(laidOut)).band == band) {
            banded.laidOut = laidOut;
            break;
        }
    }
    return banded;
}

}  // namespace sorarito
