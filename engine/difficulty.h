#pragma once

#include "engine/board.h"
#include "engine/sight.h"
#include "engine/techniques.h"

namespace sorarito {

// The rating above every technique: the ladder cannot place all five
// persons, because the puzzle has several answers or needs deeper trial.
inline constexpr int kMoreThanLogic = kTechniqueCount + 1;

// The difficulty of a puzzle: the number of the hardest technique a logic
// solve from an empty board needs to place all five persons, always taking
// the easiest technique that finds something new; or kMoreThanLogic.
// Persons on `mirrors` are ignored.
int rateDifficulty(const Board& mirrors, const Views& views);

}  // namespace sorarito
