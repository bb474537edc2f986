/*
 * Tests the grid of the board: which cells hold codes, and how coordinates map to indexes and to
 * kinds of cell.
 */
#include "engine/board.h"

#include <gtest/gtest.h>

namespace sorarito {
namespace {

TEST(Board, HoldsCodesInTheInnerCellsOnly) {
    Board board;
    for (const Cell outside :
         {Cell{0, 4}, Cell{9, 9}, Cell{4, 0}, Cell{-1, 3}, Cell{3, 10}, Cell{1000, -1000}}) {
        board.set(outside, kPersonA);
        EXPECT_EQ(board.at(outside), kEmpty) << outside.x << ", " << outside.y;
    }
    EXPECT_EQ(board, Board{});
    board.set({1, 8}, kSlashMirror);
    EXPECT_EQ(board.at({1, 8}), kSlashMirror);
    // (1, 8) is stored at 10 * 1 + 8 = 18.
    EXPECT_EQ(board.cells()[18], kSlashMirror);
}

TEST(Board, CellIndexesAreTenXPlusY) {
    EXPECT_EQ(cellIndex({3, 7}), 37);
    EXPECT_EQ(cellAt(52), (Cell{5, 2}));
    int viewing = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell c = cellAt(i);
        EXPECT_EQ(cellIndex(c), i);
        EXPECT_EQ(isCorner(c), i == 0 || i == 9 || i == 90 || i == 99) << i;
        viewing += isViewingCell(c) ? 1 : 0;
    }
    // Eight on each of the four sides, corners left out: 4 * 8 = 32.
    EXPECT_EQ(viewing, 32);
}

}  // namespace
}  // namespace sorarito
