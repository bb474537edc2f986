#pragma once

#include "rules/game_model.h"
#include "rules/game_screen.h"

namespace sorarito::testing {

// A game's state and looks together: all the rules keep, to compare a game
// before and after a command.
struct WholeGame {
    GameState state;
    ScreenLooks looks;

    GameScreen screen() const { return gameScreen(state, looks); }

    friend bool operator==(const WholeGame&, const WholeGame&) = default;
};

}  // namespace sorarito::testing
