#pragma once

#include <QString>

#include "engine/board.h"
#include "engine/difficulty.h"
#include "rules/outcome.h"

namespace sorarito {

// The words of the hints and of the puzzle's rating, in the player's language;
// the names of symbols and places serve the board's accessible names too.

// A person or a mirror as words name it: the board's symbol, in English a
// plain letter or stroke ("A", "/"); empty for any other code.
QString symbolName(CellCode code);
// An inner cell by the numbers the board shows beside it: "横 5、縦 3".
QString innerCellName(Cell cell);
// A viewing cell by its side and the number shown beside it: "下の 3",
// "上の 3", "左の 5", "右の 5".
QString viewingCellName(Cell cell);
// A rating's short name: its technique's, or more than logic.
QString ratingName(Rating rating);

// What each hint says: at most three short sentences.
QString hintText(const HintNotThere& hint);
QString hintText(const HintIncompatible& hint);
QString hintText(const HintDeduction& hint);
QString hintText(const HintOneOfSeveralAnswers& hint);
QString hintText(const HintAlreadySolved& hint);

}  // namespace sorarito
