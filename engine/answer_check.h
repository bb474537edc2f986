#pragma once

#include "board_display.h"
#include "game_state.h"

namespace sorarito {

// Traces the views of the player's board and returns how many of the 32
// viewing cells agree with the published puzzle.
int checkAnswer(GameState& state, BoardDisplay& display);

// The number of viewing cells whose code in `board` equals the one in `answer`.
int agreementCount(const GameState& state);

}  // namespace sorarito
