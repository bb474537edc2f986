#pragma once

#include <QString>

#include "engine/difficulty.h"
#include "rules/outcome.h"

namespace sorarito {

// The words of the hints and of the puzzle's rating, in the player's language.

// A rating's short name: its technique's, or more than logic.
QString ratingName(Rating rating);

// What each hint says: at most three short sentences.
QString hintText(const HintNotThere& hint);
QString hintText(const HintIncompatible& hint);
QString hintText(const HintDeduction& hint);
QString hintText(const HintOneOfSeveralAnswers& hint);
QString hintText(const HintAlreadySolved& hint);

}  // namespace sorarito
