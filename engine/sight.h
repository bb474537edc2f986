#pragma once

#include <array>
#include <vector>

#include "engine/board.h"

namespace sorarito {

inline constexpr int kViewCount = 32;

// What each viewing cell sees, 0 for nobody, in the order of kViewingCells.
using Views = std::array<CellCode, kViewCount>;

// The viewing cells in their fixed order: the left column from y = 1 to 8, the
// right column, the bottom row from x = 1 to 8, the top row.
inline constexpr std::array<Cell, kViewCount> kViewingCells = [] {
    std::array<Cell, kViewCount> cells{};
    for (int i = 0; i < 8; ++i) {
        const auto n = static_cast<std::size_t>(i);
        cells[n] = {0, i + 1};
        cells[8 + n] = {9, i + 1};
        cells[16 + n] = {i + 1, 0};
        cells[24 + n] = {i + 1, 9};
    }
    return cells;
}();

// The first person met by each line of sight: it enters the grid beside its
// viewing cell, runs along the row or column, turns at every mirror and ends
// at a person or where it leaves the grid.
Views views(const Board& board);

// Every cell the line of sight of `viewingCell` crosses, from that viewing
// cell to the viewing cell where it leaves the grid, mirrors included and
// persons passed through. Empty when `viewingCell` is not a viewing cell.
std::vector<Cell> sightPath(const Board& board, Cell viewingCell);

// The cells of sightPath() up to the first person the line meets, that
// person's cell last; the whole of sightPath() when it meets nobody.
std::vector<Cell> sightPathToFirstPerson(const Board& board, Cell viewingCell);

}  // namespace sorarito
