#pragma once

#include <optional>

#include "board_view/board_view.h"
#include "engine/board.h"

namespace sorarito {

// The board as accessibility tools walk it: a table of all 100 places in
// screen order, row 0 the top row (y 9) and column x, whose four corners are
// hidden; the row numbers head the rows of y 1 to 8, the column numbers the
// columns of x 1 to 8. Its children are the cells, row by row, so that the
// child of (row, column) is row * 10 + column; then the row numbers and the
// column numbers, in the order of the board's elements.
namespace boardTable {

inline constexpr int kRows = kBoardSize;
inline constexpr int kColumns = kBoardSize;
inline constexpr int kCellCount = kRows * kColumns;
inline constexpr int kChildCount = kCellCount + 2 * BoardView::kNumberCount;

constexpr int rowOf(Cell cell) {
    return kRows - 1 - cell.y;
}
constexpr Cell cellAt(int row, int column) {
    return {column, kRows - 1 - row};
}
constexpr bool isCellChild(int child) {
    return child >= 0 && child < kCellCount;
}
constexpr int childOf(Cell cell) {
    return rowOf(cell) * kColumns + cell.x;
}
constexpr Cell cellOfChild(int child) {
    return cellAt(child / kColumns, child % kColumns);
}

// The board's elements beyond its cells, the numbers, follow the cells.
constexpr int childOfNumber(int elementPosition) {
    return kCellCount + elementPosition - BoardView::kCellElementCount;
}
constexpr int numberOfChild(int child) {
    return BoardView::kCellElementCount + child - kCellCount;
}
constexpr bool isRowNumberChild(int child) {
    return child >= kCellCount && child < kCellCount + BoardView::kNumberCount;
}

// The child of the number heading a row or a column, if one does: the row of
// y stands beside row number y, the column of x above column number x.
constexpr std::optional<int> rowHeaderChild(int row) {
    const int y = kRows - 1 - row;
    if (y < 1 || y > BoardView::kNumberCount) {
        return std::nullopt;
    }
    return kCellCount + y - 1;
}
constexpr std::optional<int> columnHeaderChild(int column) {
    if (column < 1 || column > BoardView::kNumberCount) {
        return std::nullopt;
    }
    return kCellCount + BoardView::kNumberCount + column - 1;
}

}  // namespace boardTable

}  // namespace sorarito
