// The game window's keys: a board cursor over the 96 shown cells, and a key
// for each palette button, board press and command.
#include "rules/game.h"

namespace sorarito {

// Keys whose case ends in break give an empty outcome. The others return what their command
// returns, and that must be passed on, since the window shows messages and requests only from the
// outcome it gets.
Outcome Game::pressKey(Key key) {
    forgetHint();
    switch (key) {
        case Key::Up:
            moveCursor(0, 1);
            break;
        case Key::Down:
            moveCursor(0, -1);
            break;
        case Key::Left:
            moveCursor(-1, 0);
            break;
        case Key::Right:
            moveCursor(1, 0);
            break;
        // The subtraction needs these eight keys to be consecutive in Key: PersonA gives palette
        // row 0 and Finish row 7.
        case Key::PersonA:
        case Key::PersonB:
        case Key::PersonC:
        case Key::PersonD:
        case Key::PersonE:
        case Key::SlashMirror:
        case Key::BackslashMirror:
        case Key::Finish:
            // The palette keys stand in the palette's order.
            return selectSymbol(static_cast<int>(key) - static_cast<int>(Key::PersonA));
        case Key::Press:
            pressBoard(model_.ui.cursor, MouseButton::Left);
            break;
        case Key::Clear:
            clearCursorCell();
            break;
        case Key::Start:
            return startPuzzle();
        case Key::Check:
            return checkAnswer();
        case Key::Help:
            return showHelp();
        case Key::Hint:
            return showHint();
        case Key::Mark:
            toggleMark(model_.ui.cursor);
            break;
        case Key::MarkMode:
            return toggleMarkMode();
        case Key::StopComposing:
            return askToStopComposing();
        case Key::Quit:
            return quit();
    }
    return {};
}

// The cursor is shown even when the move is refused. From the viewing cell (0, 1), Down aims at
// the corner (0, 0), which is neither an inner nor a viewing cell, so the cursor stays put.
void Game::moveCursor(int dx, int dy) {
    model_.ui.cursorShown = true;
    const Cell target{model_.ui.cursor.x + dx, model_.ui.cursor.y + dy};
    if (isInnerCell(target) || isViewingCell(target)) {
        model_.ui.cursor = target;
    }
}

void Game::clearCursorCell() {
    const Cell cell = model_.ui.cursor;
    if (!isInnerCell(cell)) {
        return;  // the viewing cells hold nothing to take away
    }
    // While composing, the key goes through the same code as a right press, which returns before
    // the rules of play below.
    if (model_.play.phase == Phase::Composing) {
        composePress(cell, MouseButton::Right);
        return;
    }
    const CellCode code = model_.play.board.at(cell);
    if (model_.play.phase == Phase::Solved || !isPerson(code)) {
        return;
    }
    // Recorded before the change, because a history step holds the board as it was; undo then
    // brings the person back.
    recordStep();
    model_.play.board.set(cell, kEmpty);
}

}  // namespace sorarito
