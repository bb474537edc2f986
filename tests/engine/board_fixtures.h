/*
 * Builds boards for the engine tests, from a list of placements or from pictures.
 */
#pragma once

#include <initializer_list>

#include "engine/board.h"
#include "fixtures/board_pictures.h"

namespace sorarito::test {

struct Placement {
    int x;
    int y;
    CellCode code;
};

// A later placement on the same cell replaces the earlier one.
inline Board boardWith(std::initializer_list<Placement> placements) {
    Board board;
    for (const Placement& p : placements) {
        board.set({p.x, p.y}, p.code);
    }
    return board;
}

using fixtures::boardFromPicture;
using fixtures::kBoxHidingEightCells;
using fixtures::kCrossingLinesPuzzle;
using fixtures::kNeedsATrial;

}  // namespace sorarito::test
