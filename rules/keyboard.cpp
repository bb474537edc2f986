// The board's keys: a cursor over the 96 shown cells, a key for each palette
// button but "終", and the press, the removal and the mark at the cursor.
#include "rules/game.h"

namespace sorarito {

Outcome Game::pressKey(Key key) {
    dismissHint();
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
        case Key::PersonA:
        case Key::PersonB:
        case Key::PersonC:
        case Key::PersonD:
        case Key::PersonE:
        case Key::SlashMirror:
        case Key::BackslashMirror:
            // The palette keys stand in the palette's order.
            return selectSymbol(static_cast<int>(key) - static_cast<int>(Key::PersonA));
        case Key::Press:
            pressBoard(looks_.cursor, MouseButton::Left);
            break;
        case Key::Clear:
            clearCursorCell();
            break;
        case Key::Mark:
            toggleMark(looks_.cursor);
            break;
    }
    return {};
}

void Game::moveCursor(int dx, int dy) {
    looks_.cursorShown = true;
    const Cell target{looks_.cursor.x + dx, looks_.cursor.y + dy};
    if (isInnerCell(target) || isViewingCell(target)) {
        looks_.cursor = target;
    }
}

void Game::clearCursorCell() {
    const Cell cell = looks_.cursor;
    if (!isInnerCell(cell)) {
        return;  // the viewing cells hold nothing to take away
    }
    if (state_.play.phase == Phase::Composing) {
        composePress(cell, MouseButton::Right);
        return;
    }
    const CellCode code = state_.play.board.at(cell);
    if (state_.play.phase == Phase::Solved || !isPerson(code)) {
        return;
    }
    recordStep();
    state_.play.board.set(cell, kEmpty);
}

}  // namespace sorarito
