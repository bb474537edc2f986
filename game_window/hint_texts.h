#pragma once

#include <QString>

#include "engine/board.h"
#include "rules/outcome.h"

namespace sorarito {

// The words of the hints and of the puzzle's rating, in the player's language.

// An inner cell by the numbers the board shows beside it: "横 5、縦 3".
QString innerCellName(Cell cell);
// A viewing cell by its side and the number shown beside it: "下の 3",
// "上の 3", "左の 5", "右の 5".
QString viewingCellName(Cell cell);
// A rating's or a technique's short name: 1-6 the techniques, 7 more than logic.
QString techniqueName(int number);

// What a hint message says: at most three short sentences.
QString hintText(const GameMessage& message);

}  // namespace sorarito
