#include "rules/game_screen.h"

#include <algorithm>
#include <vector>

#include "engine/impossible_views.h"
#include "engine/sight.h"

namespace sorarito {
namespace {

bool viewsShown(Phase phase) {
    return phase == Phase::Playing || phase == Phase::Solved;
}

// Lights the lines of sight of the pointer, the shown cursor and the last
// hint up to the first person each meets, and marks that person where the
// view shown names someone else or nobody: the player sees whom the line
// meets, not the cells behind that person.
void lightSightLines(const GameModel& model, GameScreen& screen) {
    const auto light = [&](Cell viewingCell) {
        // Empty unless `viewingCell` is a viewing cell.
        const std::vector<Cell> path = sightPathToFirstPerson(model.play.board, viewingCell);
        for (const Cell cell : path) {
            screen.lit[static_cast<std::size_t>(cellIndex(cell))] = true;
        }
        if (path.empty() || !viewsShown(model.play.phase)) {
            return;
        }
        const auto met = static_cast<std::size_t>(cellIndex(path.back()));
        if (isPerson(screen.cells[met]) &&
            screen.cells[met] != screen.cells[static_cast<std::size_t>(cellIndex(viewingCell))]) {
            screen.wrongFirstPersons[met] = true;
        }
    };
    if (model.ui.pointed) {
        light(*model.ui.pointed);
    }
    if (model.ui.cursorShown) {
        light(model.ui.cursor);
    }
    for (const Cell viewingCell : model.ui.hint.litSightLines) {
        light(viewingCell);
    }
}

// The viewing cells whose views the placed persons already rule out, while
// the option shows them in play.
std::array<bool, kCellCount> conflictingCells(const GameModel& model) {
    std::array<bool, kCellCount> conflicting{};
    if (model.ui.showConflicts && model.play.phase == Phase::Playing) {
        const std::array<bool, kViewCount> impossible =
            impossibleViews(model.play.board, model.round.puzzle.views);
        for (std::size_t i = 0; i < kViewCount; ++i) {
            conflicting[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] = impossible[i];
        }
    }
    return conflicting;
}

}  // namespace

GameScreen gameScreen(const GameModel& model) {
    GameScreen screen;
    for (int i = 0; i < kCellCount; ++i) {
        screen.cells[static_cast<std::size_t>(i)] = model.play.board.at(cellAt(i));
        screen.marked[static_cast<std::size_t>(i)] = model.play.marks.at(cellAt(i));
    }
    // The views are shown from the publish until the board is cleared for
    // composing; a check compares them without showing anything.
    if (viewsShown(model.play.phase)) {
        for (std::size_t i = 0; i < kViewCount; ++i) {
            screen.cells[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] =
                model.round.puzzle.views[i];
        }
    }

    const auto persons = personPlaces(model.play.board);
    std::copy(persons.begin(), persons.end(), screen.readouts.begin());
    screen.readouts[kSlashMirror - 1] = model.ui.mirrorReadouts[0];
    screen.readouts[kBackslashMirror - 1] = model.ui.mirrorReadouts[1];

    // Outside create mode the palette offers the persons only; the finish
    // button's readouts are never shown.
    const bool composing = model.play.phase == Phase::Composing;
    for (int row = 0; row < kPaletteSize; ++row) {
        const auto r = static_cast<std::size_t>(row);
        screen.paletteVisible[r] = row < kPersonCount || composing;
        screen.readoutsVisible[r] = row < kPersonCount || (composing && row != kFinishButton);
        screen.paletteDrawnSelected[r] = model.ui.selectionDrawn && row == model.ui.selectedButton;
    }

    screen.level = model.ui.level;
    lightSightLines(model, screen);
    screen.conflicting = conflictingCells(model);
    screen.clockSeconds = model.round.elapsedSeconds;
    screen.clockRunning = model.play.phase == Phase::Playing;
    screen.canUndo = !model.round.history.undoable.empty();
    screen.canRedo = !model.round.history.redoable.empty();
    screen.onlyPuzzlesWithOneAnswer = model.round.onlyPuzzlesWithOneAnswer;
    screen.showConflicts = model.ui.showConflicts;
    if (model.ui.cursorShown) {
        screen.cursorFrame = model.ui.cursor;
    }
    screen.hintFrame = model.ui.hint.frame;
    screen.markMode = model.ui.markMode;
    return screen;
}

}  // namespace sorarito
