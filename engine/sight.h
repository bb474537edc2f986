#pragma once

#include <cstdint>

#include "board_display.h"
#include "game_state.h"

namespace sorarito {

// Publish mode records and shows the views, then publishes the puzzle;
// check mode (any other value) only records them.
inline constexpr std::int16_t kPublishMode = 0;
inline constexpr std::int16_t kCheckMode = 1;

inline constexpr int kViewingCellCount = 32;

// Follows the line of sight of viewing cell (viewX, viewY), which enters the
// grid at (x, y) with step (dx, dy), and stores the first person met (or 0) in
// board(viewX, viewY). In publish mode a person seen is also shown in the cell.
void traceSight(GameState& state, BoardDisplay& display, std::int16_t viewX, std::int16_t viewY,
                std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy,
                std::int16_t mode);

// Traces all 32 viewing cells. Publish mode then copies the whole board into
// `answer` and leaves only the codes above 5 (mirrors, finishing mark) on it.
void computeViews(GameState& state, BoardDisplay& display, std::int16_t mode);

}  // namespace sorarito
