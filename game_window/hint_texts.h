#pragma once

#include <QString>

#include "engine/difficulty.h"
#include "rules/outcome.h"

namespace sorarito {

// The words of the hints and of the puzzle's difficulty, in the player's language.

// A technique's short name: "誰も見えない線".
QString techniqueName(Technique technique);
// A difficulty band's name: "やさしい" to "とてもむずかしい".
QString bandName(DifficultyBand band);
// How much work the one-answer puzzle's logic solve is: its band and its
// hardest technique with the number of its steps, "むずかしい（仮に置く を 2
// 回）", or more than logic.
QString difficultyText(const Difficulty& difficulty);

// What each hint says: at most three short sentences.
QString hintText(const HintNotThere& hint);
QString hintText(const HintIncompatible& hint);
QString hintText(const HintWrongMark& hint);
QString hintText(const HintWhereToLook& hint);
QString hintText(const HintWhatFollows& hint);
QString hintText(const HintPlacement& hint);
QString hintText(const HintOneOfSeveralAnswers& hint);
QString hintText(const HintAlreadySolved& hint);
// The hint's question whether to mark the cells it found empty.
QString markQuestionText();

}  // namespace sorarito
