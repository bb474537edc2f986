#pragma once

namespace sorarito {

class BoardView;

// Lets accessibility tools see the board display as a table (board_table.h)
// of its cells, headed by the row and column numbers it draws. Installed
// once; later calls do nothing.
void installBoardAccessibility();

// Tells accessibility tools of a change to the board's cell `index`: a new
// caption, and with it a new name; the keyboard cursor coming onto the cell,
// which makes it the focus, or leaving it; its lighting along a line of
// sight, which they see as its selection.
void announceNameChange(BoardView& board, int index);
void announceFocus(BoardView& board, int index);
void announceFocusLeft(BoardView& board, int index);
void announceLighting(BoardView& board, int index);
// The caption or mark of the cursor's cell `index` changed. A screen reader
// says nothing of a name change of a table cell, nor of a focus event for the
// object it is on: the cell comes as the focus again, as a new object.
void announceFocusedCellChange(BoardView& board, int index);

}  // namespace sorarito
