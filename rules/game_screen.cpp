#include "rules/game_screen.h"

#include <algorithm>

#include "engine/sight.h"

namespace sorarito {
namespace {

std::array<bool, kCellCount> litCells(const GameModel& model) {
    std::array<bool, kCellCount> highlighted{};
    const auto highlightSight = [&](Cell viewingCell) {
        // Empty unless `viewingCell` is a viewing cell.
        for (const Cell cell : sightPath(model.play.board, viewingCell)) {
            highlighted[static_cast<std::size_t>(cellIndex(cell))] = true;
        }
    };
    if (model.ui.pointed) {
        highlightSight(*model.ui.pointed);
    }
    if (model.ui.cursorShown) {
        highlightSight(model.ui.cursor);
    }
    for (const Cell viewingCell : model.ui.hint.litSightLines) {
        highlightSight(viewingCell);
    }
    return highlighted;
}

}  // namespace

GameScreen gameScreen(const GameModel& model) {
    GameScreen screen;
    for (int i = 0; i < kCellCount; ++i) {
        screen.cells[static_cast<std::size_t>(i)] = model.play.board.at(cellAt(i));
    }
    // The views are shown from the publish until the board is cleared for
    // composing; a check compares them without showing anything.
    if (model.play.phase == Phase::Playing || model.play.phase == Phase::Solved) {
        for (std::size_t i = 0; i < kViewCount; ++i) {
            screen.cells[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] =
                model.round.puzzle.views[i];
        }
    }

    const auto persons = personPlaces(model.play.board);
    std::copy(persons.begin(), persons.end(), screen.readouts.begin());
    screen.readouts[kSlashMirror - 1] = model.ui.mirrorReadouts[0];
    screen.readouts[kBackslashMirror - 1] = model.ui.mirrorReadouts[1];

    // Outside create mode the palette offers the persons only; the finishing
    // mark's readouts are never shown.
    const bool composing = model.play.phase == Phase::Composing;
    for (int row = 0; row < kPaletteSize; ++row) {
        const auto r = static_cast<std::size_t>(row);
        screen.paletteVisible[r] = row < kPersonCount || composing;
        screen.readoutsVisible[r] = row < kPersonCount || (composing && row != kFinishMark - 1);
        screen.paletteDrawnSelected[r] = model.ui.selectionDrawn && row == model.ui.selected - 1;
    }

    screen.level = model.ui.level;
    screen.lit = litCells(model);
    screen.clockSeconds = model.round.elapsedSeconds;
    screen.clockRunning = model.play.phase == Phase::Playing;
    screen.canUndo = !model.round.history.undoable.empty();
    screen.canRedo = !model.round.history.redoable.empty();
    screen.onlyPuzzlesWithOneAnswer = model.round.onlyPuzzlesWithOneAnswer;
    if (model.ui.cursorShown) {
        screen.cursorFrame = model.ui.cursor;
    }
    screen.hintFrame = model.ui.hint.frame;
    return screen;
}

}  // namespace sorarito
