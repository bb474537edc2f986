/*
 * Rates a puzzle by solving it with logic from its mirrors and views alone and taking the highest
 * technique number among the applied steps.
 */
#include "engine/difficulty.h"

#include <algorithm>

#include "engine/deduction.h"
#include "engine/puzzle.h"

namespace sorarito {

int rateDifficulty(const Board& mirrors, const Views& views) {
    const LogicSolve solved = solve(Knowledge(withoutPersons(mirrors), views));
    // A stuck solve and a contradicted one get the same rating.
    if (solved.outcome != LogicSolve::Outcome::kSolved) {
        return kMoreThanLogic;
    }
    int hardest = 0;
    for (const Deduction& step : solved.steps) {
        hardest = std::max(hardest, numberOf(step.technique));
    }
    return hardest;
}

}  // namespace sorarito
