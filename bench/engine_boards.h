#pragma once

#include "engine/board.h"

namespace sorarito::bench {

// A level-2 board as the player has it while solving: 13 mirrors and the
// five persons placed.
inline Board thirteenMirrorBoard() {
    Board board;
    const int mirrors[13][3] = {{2, 2, 6}, {3, 5, 7}, {4, 1, 6}, {5, 7, 7}, {6, 3, 6},
                                {7, 6, 7}, {8, 2, 6}, {1, 7, 7}, {2, 8, 6}, {4, 4, 7},
                                {6, 8, 6}, {7, 1, 7}, {5, 5, 6}};
    for (const auto& m : mirrors) {
        board.set({m[0], m[1]}, static_cast<CellCode>(m[2]));
    }
    const int persons[5][2] = {{3, 3}, {6, 6}, {1, 4}, {8, 5}, {4, 7}};
    for (int p = 0; p < 5; ++p) {
        board.set({persons[p][0], persons[p][1]}, static_cast<CellCode>(p + 1));
    }
    return board;
}

}  // namespace sorarito::bench
