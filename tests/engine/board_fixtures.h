#pragma once

#include <initializer_list>
#include <random>

#include "engine/game_state.h"

namespace sorarito::test {

struct Placement {
    int x;
    int y;
    CellCode code;
};

inline GameState stateWith(std::initializer_list<Placement> placements) {
    GameState state;
    state.symbols = kSymbolTexts;
    for (const Placement& p : placements) {
        state.board(p.x, p.y) = p.code;
    }
    return state;
}

// Every viewing cell, in the order the views are traced.
template <typename Visit>
void forEachViewingCell(Visit visit) {
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (isViewingCell(x, y)) {
                visit(x, y);
            }
        }
    }
}

}  // namespace sorarito::test
