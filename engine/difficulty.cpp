#include "engine/difficulty.h"

#include <algorithm>

#include "engine/deduction.h"
#include "engine/puzzle.h"

namespace sorarito {

Rating rateDifficulty(const Board& mirrors, const Views& views) {
    const LogicSolve solved = solve(Knowledge(withoutPersons(mirrors), views));
    if (solved.outcome != LogicSolve::Outcome::kSolved) {
        return kMoreThanLogic;
    }
    Rating rating;
    for (const Deduction& step : solved.steps) {
        rating.hardest = std::max(rating.hardest.value_or(step.technique), step.technique);
    }
    return rating;
}

}  // namespace sorarito
