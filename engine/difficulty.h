#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/sight.h"
#include "engine/techniques.h"

namespace sorarito {

// The difficulty of a puzzle: the hardest technique a logic solve from an
// empty board needs to place all five persons; none, more than logic, when the
// ladder cannot place them all, because the puzzle has several answers or
// needs deeper trial.
struct Rating {
    std::optional<Technique> hardest;

    friend bool operator==(const Rating&, const Rating&) = default;
};

inline constexpr Rating kMoreThanLogic{};

// The ratings' numbers run from 1 to kRatingCount: a technique's number, and
// the one above every technique for more than logic.
inline constexpr int kRatingCount = kTechniqueCount + 1;

constexpr int numberOf(Rating rating) {
    return rating.hardest ? numberOf(*rating.hardest) : kRatingCount;
}

// Rates the puzzle of `views`, always taking the easiest technique that finds
// something new. Persons on `mirrors` are ignored.
Rating rateDifficulty(const Board& mirrors, const Views& views);

}  // namespace sorarito
