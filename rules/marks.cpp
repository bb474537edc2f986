// The "nobody here" marks: the player notes the cells where no person can
// stand, by key on the cursor's cell or by a left press in the mark mode.
#include "rules/game.h"

namespace sorarito {

Outcome Game::toggleMarkMode() {
    forgetHint();
    if (model_.play.phase == Phase::Playing) {
        model_.ui.markMode = !model_.ui.markMode;
    }
    return {};
}

void Game::toggleMark(Cell cell) {
    // Only an empty inner cell is marked: never a mirror, a person or a
    // viewing cell.
    if (model_.play.phase != Phase::Playing || !isInnerCell(cell) ||
        model_.play.board.at(cell) != kEmpty) {
        return;
    }
    recordStep();
    model_.play.marks.set(cell, !model_.play.marks.at(cell));
}

}  // namespace sorarito
