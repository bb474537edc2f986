#pragma once

#include <array>
#include <cstddef>

#include "engine/board.h"
#include "engine/cell_set.h"
#include "engine/sight.h"

namespace sorarito {

// The lines of sight of the 32 viewing cells through the mirrors, persons
// ignored. A person on a line is met where the line first crosses its cell;
// a line can cross a cell a second time, later, in the other direction.
struct SightLines {
    std::array<CellSet, kViewCount> crossed{};
    // metBefore[i][b]: the cells line i crosses before it first reaches cell b.
    std::array<std::array<CellSet, kInnerCellCount>, kViewCount> metBefore{};
    // otherEnd[i]: the viewing cell, by its place in kViewingCells, where
    // line i leaves the grid. Line otherEnd[i] runs along line i backwards.
    std::array<std::size_t, kViewCount> otherEnd{};
};

// The lines through the mirrors of `board`; its persons and every other code
// let every line pass.
SightLines sightLinesThrough(const Board& board);

}  // namespace sorarito
