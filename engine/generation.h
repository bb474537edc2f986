#pragma once

#include "engine/board.h"
#include "engine/random_source.h"

namespace sorarito {

inline constexpr int kLevelCount = 3;

// 3, 8 and 13 mirrors for the levels 0, 1 and 2; a level outside 0-2 counts
// as the nearest of them.
int mirrorsForLevel(int level);

// The level of a puzzle with `mirrors` mirrors: the highest whose generated
// puzzles have no more of them.
int levelForMirrors(int mirrors);

// Lays out a new random puzzle: first the mirrors of `level`, each on a drawn
// empty inner cell with a drawn kind, then the persons "Ａ" to "Ｅ" the same way.
// A cell takes two draws (x, then y) per attempt, a mirror's kind one more.
Board generatePuzzle(RandomSource& random, int level);

// Lays out puzzles with generatePuzzle, one after another from the same
// source, until one has exactly one answer, and returns that one. A source
// that keeps giving puzzles with several answers (a broken or scripted one)
// gets the last of a few thousand attempts, whatever its answers.
Board generatePuzzleWithOneAnswer(RandomSource& random, int level);

}  // namespace sorarito
