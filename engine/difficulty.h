#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/board.h"
#include "engine/random_source.h"
#include "engine/sight.h"
#include "engine/techniques.h"

namespace sorarito {

// How much work a puzzle's logic solve is, named in four bands, easiest
// first.
enum class DifficultyBand : std::uint8_t { kEasy, kMedium, kHard, kVeryHard };

inline constexpr int kBandCount = 4;
inline constexpr std::array<DifficultyBand, kBandCount> kBands = {
    DifficultyBand::kEasy, DifficultyBand::kMedium, DifficultyBand::kHard,
    DifficultyBand::kVeryHard};

// What one step of each technique adds to a score, by technique number - 1:
// a harder technique weighs more. Chosen so that the score ranks generated
// puzzles as a plain search's work does (bench/deduction_bench prints how
// well).
inline constexpr std::array<int, kTechniqueCount> kStepWeights = {1, 5, 5, 8, 10, 15};

// The lowest score of each band, by band: of the generated one-answer
// puzzles of all levels together, 40 % are easy, 30 % medium, 20 % hard and
// 10 % very hard.
inline constexpr std::array<int, kBandCount> kBandFloors = {0, 132, 158, 186};

DifficultyBand bandOfScore(int score);

// A logic solve from the empty board, weighed.
struct Difficulty {
    // The sum of the weights of the solve's steps.
    int score = 0;
    int steps = 0;
    // The hardest technique of the solve, and how many of its steps are of
    // that technique; none when the solve took no step.
    std::optional<Technique> hardest;
    int hardestSteps = 0;
    // The band of the score; none, more than logic, when the solve does not
    // place all five persons.
    std::optional<DifficultyBand> band;

    friend bool operator==(const Difficulty&, const Difficulty&) = default;
};

// Weighs the logic solve of the puzzle of `views`. Persons on `mirrors` are
// ignored.
Difficulty assessDifficulty(const Board& mirrors, const Views& views);

// Whether generated one-answer puzzles of `level` fall in `band` often
// enough, one in a hundred, for generatePuzzleInBand to find one within its
// tries.
bool bandReachable(int level, DifficultyBand band);

// The most puzzles generatePuzzleInBand lays out before it gives up.
inline constexpr int kMaxBandTries = 3000;

struct BandedPuzzle {
    std::optional<Board> laidOut;  // none when no try fell in the band
    int tries = 0;                 // the one-answer puzzles laid out and weighed
};

// Lays out one-answer puzzles of `level` (generatePuzzleWithOneAnswer) until
// one falls in `band`, at most kMaxBandTries of them; none at all where the
// band is out of reach at the level.
BandedPuzzle generatePuzzleInBand(RandomSource& random, int level, DifficultyBand band);

}  // namespace sorarito
