#pragma once

#include <cstdint>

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

// A day of the calendar, as the player's local clock names it.
struct CalendarDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
};

// The seed of the puzzle of `date` at `level`, in the difficulty band
// numbered `band` (1-4, the easiest first; 0 for any band): the date written
// as the number yyyymmdd, times 10, plus the level, and with a band, that
// times 10 plus the band's number. 2027-01-31 at level 1 is 202701311, and
// in the third band 2027013113.
std::uint64_t puzzleOfTheDaySeed(const CalendarDate& date, int level, int band = 0);

}  // namespace sorarito
