#pragma once

#include <QString>

#include "engine/board.h"

namespace sorarito {

// The words the board's cells are named with, in the player's language: on
// the board itself, in what accessibility tools read of it, and in the hints.

// What the board shows for each cell code: the persons and the mirrors.
QString symbolText(CellCode code);
// A person or a mirror as words name it: the board's symbol, in English a
// plain letter or word ("A", "slash mirror"); empty for any other code.
QString symbolName(CellCode code);
// An inner cell by the numbers the board shows beside it: "横 5、縦 3".
QString innerCellName(Cell cell);
// A viewing cell by its side and the number shown beside it: "下の 3",
// "上の 3", "左の 5", "右の 5".
QString viewingCellName(Cell cell);

// What accessibility tools call the board's cells: the cell's place, by the
// numbers shown beside the board, and what it shows. An inner cell
// "横 3、縦 4：Ａ", blank "横 3、縦 4：空き", blank with the player's mark
// "横 3、縦 4：印"; a viewing cell by its side "下の 3：Ｃ", blank
// "下の 3：見えない". A corner has no name.
QString boardCellName(Cell cell, const QString& caption, bool marked);

}  // namespace sorarito
