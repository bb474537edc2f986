#pragma once

#include "engine/board.h"
#include "engine/random_source.h"

namespace sorarito {

inline constexpr int kLevelCount = 3;

// 3, 8 and 13 mirrors for the levels 0, 1 and 2; a level outside 0-2 counts
// as the nearest of them.
int mirrorsForLevel(int level);

// Lays out a new random puzzle: first the mirrors of `level`, each on a drawn
// empty inner cell with a drawn kind, then the persons "Ａ" to "Ｅ" the same way.
// A cell takes two draws (x, then y) per attempt, a mirror's kind one more.
Board generatePuzzle(RandomSource& random, int level);

}  // namespace sorarito
