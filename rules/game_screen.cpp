#include "rules/game_screen.h"

#include "engine/sight.h"

namespace sorarito {

GameScreen gameScreen(const GameModel& model, int elapsedSeconds) {
    GameScreen screen;
    for (int i = 0; i < kCellCount; ++i) {
        screen.cells[static_cast<std::size_t>(i)] = model.board.at(cellAt(i));
    }
    // The views are shown from the publish until the board is cleared for
    // composing; a check compares them without showing anything.
    if (model.phase == Phase::Playing || model.phase == Phase::Solved) {
        for (std::size_t i = 0; i < kViewCount; ++i) {
            screen.cells[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] =
                model.puzzle.views[i];
        }
    }

    for (std::size_t row = 0; row < kPersonCount; ++row) {
        screen.readouts[row] = model.persons[row];
    }
    screen.readouts[kSlashMirror - 1] = model.mirrorReadouts[0];
    screen.readouts[kBackslashMirror - 1] = model.mirrorReadouts[1];

    // Outside create mode the palette offers the persons only; the finishing
    // mark's readouts are never shown.
    const bool composing = model.phase == Phase::Composing;
    for (int row = 0; row < kPaletteSize; ++row) {
        const auto r = static_cast<std::size_t>(row);
        screen.paletteVisible[r] = row < kPersonCount || composing;
        screen.readoutsVisible[r] = row < kPersonCount || (composing && row != kFinishMark - 1);
        screen.paletteFontPoints[r] = model.selectionDrawn && row == model.selected - 1
                                          ? kSelectedFontPoints
                                          : kPaletteFontPoints;
    }

    screen.level = model.level;
    screen.clockSeconds = elapsedSeconds;
    screen.clockRunning = model.phase == Phase::Playing;
    screen.canUndo = !model.history.undoable.empty();
    screen.canRedo = !model.history.redoable.empty();
    if (model.cursorShown) {
        screen.cursorFrame = model.cursor;
    }
    return screen;
}

std::array<bool, kCellCount> highlightedCells(const GameModel& model,
                                              std::optional<Cell> pointedCell) {
    std::array<bool, kCellCount> highlighted{};
    const auto highlightSight = [&](Cell viewingCell) {
        // Empty unless `viewingCell` is a viewing cell.
        for (const Cell cell : sightPath(model.board, viewingCell)) {
            highlighted[static_cast<std::size_t>(cellIndex(cell))] = true;
        }
    };
    if (pointedCell) {
        highlightSight(*pointedCell);
    }
    if (model.cursorShown) {
        highlightSight(model.cursor);
    }
    return highlighted;
}

}  // namespace sorarito
