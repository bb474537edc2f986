#pragma once

#include <cstdint>

#include "board_display.h"
#include "game_state.h"
#include "random_source.h"

namespace sorarito {

constexpr int mirrorsForLevel(std::int16_t level) {
    return 5 * level + 3;
}

// Lays out a new random puzzle for `level` on the board: the mirrors, shown at
// once, then the five persons "Ａ" to "Ｅ", hidden. The views are left to the
// caller's publish.
void generatePuzzle(GameState& state, BoardDisplay& display, RandomSource& random,
                    std::int16_t level);

}  // namespace sorarito
