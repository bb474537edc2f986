#pragma once

#include <QString>

#include "engine/board.h"

namespace sorarito {

// What accessibility tools call the board's cells, in the player's language:
// the cell's place, by the numbers shown beside the board, and what it shows.
// An inner cell "横 3、縦 4：Ａ", blank "横 3、縦 4：空き"; a viewing cell by
// its side "下の 3：Ｃ", blank "下の 3：見えない". A corner has no name.
QString boardCellName(Cell cell, const QString& caption);

}  // namespace sorarito
