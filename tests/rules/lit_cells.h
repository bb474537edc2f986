#pragma once

#include <algorithm>
#include <vector>

#include "engine/board.h"
#include "engine/sight.h"
#include "rules/game_screen.h"

namespace sorarito::testing {

// The cells `screen` draws lit, in the order of their indices.
inline std::vector<Cell> litCells(const GameScreen& screen) {
    std::vector<Cell> lit;
    for (int i = 0; i < kCellCount; ++i) {
        if (screen.lit[static_cast<std::size_t>(i)]) {
            lit.push_back(cellAt(i));
        }
    }
    return lit;
}

// Every cell on the lines of sight of `viewingCells` across `board`'s
// mirrors, in the order of their indices, each once.
inline std::vector<Cell> linesOf(const Board& board, const std::vector<Cell>& viewingCells) {
    std::vector<Cell> cells;
    for (const Cell viewingCell : viewingCells) {
        const std::vector<Cell> path = sightPath(board, viewingCell);
        cells.insert(cells.end(), path.begin(), path.end());
    }
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return cellIndex(a) < cellIndex(b); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

}  // namespace sorarito::testing
