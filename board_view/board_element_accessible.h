#pragma once

class QAccessibleInterface;

namespace sorarito {

class BoardView;

// The accessibles of the board table's children (board_table.h): a cell,
// named by its place and what it shows, or a row's or a column's number,
// which heads its row or column. The text of each is exactly its caption.
// Made new; the board's accessible registers and owns them.
QAccessibleInterface* newBoardChildAccessible(BoardView& board, int child);

}  // namespace sorarito
