// The "nobody here" marks: the player notes the cells where no person can
// stand, by key on the cursor's cell or by a left press in the mark mode.
#include "rules/game.h"

namespace sorarito {

Outcome Game::toggleMarkMode() {
    dismissHint();
    if (state_.play.phase == Phase::Playing) {
        state_.play.markMode = !state_.play.markMode;
    }
    return {};
}

void Game::toggleMark(Cell cell) {
    // Only an empty inner cell is marked: never a mirror, a person or a
    // viewing cell.
    if (state_.play.phase != Phase::Playing || !isInnerCell(cell) ||
        state_.play.board.at(cell) != kEmpty) {
        return;
    }
    recordStep();
    state_.play.marks.set(cell, !state_.play.marks.at(cell));
}

}  // namespace sorarito
