#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/board.h"
#include "engine/sight.h"
#include "rules/game_screen.h"

namespace sorarito::testing {

// The cells marked in one of the screen's arrays by cell index, in the order
// of their indices.
inline std::vector<Cell> cellsMarked(const std::array<bool, kCellCount>& marked) {
    std::vector<Cell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (marked[static_cast<std::size_t>(i)]) {
            cells.push_back(cellAt(i));
        }
    }
    return cells;
}

// The cells `screen` draws lit, in the order of their indices.
inline std::vector<Cell> litCells(const GameScreen& screen) {
    return cellsMarked(screen.lit);
}

// Every cell on the lines of sight of `viewingCells` across `board`'s
// mirrors up to the first person each meets, in the order of their indices,
// each once.
inline std::vector<Cell> linesOf(const Board& board, const std::vector<Cell>& viewingCells) {
    std::vector<Cell> cells;
    for (const Cell viewingCell : viewingCells) {
        const std::vector<Cell> path = sightPathToFirstPerson(board, viewingCell);
        cells.insert(cells.end(), path.begin(), path.end());
    }
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return cellIndex(a) < cellIndex(b); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

}  // namespace sorarito::testing
