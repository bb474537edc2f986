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
// hint up to the first person each meets. On the pointer's and the cursor's
// lines it marks that person where the view shown names someone else or
// nobody: the player sees whom the line meets, not the cells behind that
// person. A hint's lines mark no one, so that the mark keeps its one
// meaning, a view the placed persons contradict, and never falls on the
// evidence a hint shows.
void lightSightLines(const GameState& state, const ScreenLooks& looks, GameScreen& screen) {
    const auto light = [&](Cell viewingCell, bool marksWrongFirst) {
        // Empty unless `viewingCell` is a viewing cell.
        const std::vector<Cell> path = sightPathToFirstPerson(state.play.board, viewingCell);
        for (const Cell cell : path) {
            screen.lit[static_cast<std::size_t>(cellIndex(cell))] = true;
        }
        if (path.empty() || !marksWrongFirst || !viewsShown(state.play.phase)) {
            return;
        }
        const auto met = static_cast<std::size_t>(cellIndex(path.back()));
        if (isPerson(screen.cells[met]) &&
            screen.cells[met] != screen.cells[static_cast<std::size_t>(cellIndex(viewingCell))]) {
            screen.wrongFirstPersons[met] = true;
        }
    };
    if (looks.pointed) {
        light(*looks.pointed, true);
    }
    if (looks.cursorShown) {
        light(looks.cursor, true);
    }
    for (const Cell viewingCell : looks.hint.litSightLines) {
        light(viewingCell, false);
    }
}

// The viewing cells whose views the placed persons already rule out, while
// the option shows them in play.
std::array<bool, kCellCount> conflictingCells(const GameState& state) {
    std::array<bool, kCellCount> conflicting{};
    if (state.options.showConflicts && state.play.phase == Phase::Playing) {
        const std::array<bool, kViewCount> impossible =
            impossibleViews(state.play.board, state.round.puzzle.views);
        for (std::size_t i = 0; i < kViewCount; ++i) {
            conflicting[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] = impossible[i];
        }
    }
    return conflicting;
}

// The cell a left press on the pointed cell would mark now, if any.
std::optional<Cell> markPreview(const GameState& state, const ScreenLooks& looks) {
    const std::optional<Cell> pointed = looks.pointed;
    if (!state.play.markMode || state.play.phase != Phase::Playing || !pointed ||
        !isInnerCell(*pointed) || state.play.board.at(*pointed) != kEmpty ||
        state.play.marks.at(*pointed)) {
        return std::nullopt;
    }
    return pointed;
}

}  // namespace

GameScreen gameScreen(const GameState& state, const ScreenLooks& looks) {
    GameScreen screen;
    for (int i = 0; i < kCellCount; ++i) {
        screen.cells[static_cast<std::size_t>(i)] = state.play.board.at(cellAt(i));
        screen.marked[static_cast<std::size_t>(i)] = state.play.marks.at(cellAt(i));
    }
    // The views are shown from the publish until the board is cleared for
    // composing; a check compares them without showing anything.
    if (viewsShown(state.play.phase)) {
        for (std::size_t i = 0; i < kViewCount; ++i) {
            screen.cells[static_cast<std::size_t>(cellIndex(kViewingCells[i]))] =
                state.round.puzzle.views[i];
        }
    }

    const auto persons = personPlaces(state.play.board);
    std::copy(persons.begin(), persons.end(), screen.readouts.begin());
    screen.readouts[kSlashMirror - 1] = state.play.mirrorReadouts[0];
    screen.readouts[kBackslashMirror - 1] = state.play.mirrorReadouts[1];

    // Outside create mode the palette offers the persons only; the finish
    // button's readouts are never shown.
    const bool composing = state.play.phase == Phase::Composing;
    for (int row = 0; row < kPaletteSize; ++row) {
        const auto r = static_cast<std::size_t>(row);
        screen.paletteVisible[r] = row < kPersonCount || composing;
        screen.readoutsVisible[r] = row < kPersonCount || (composing && row != kFinishButton);
        screen.paletteDrawnSelected[r] = looks.selectionDrawn && row == looks.selectedButton;
    }

    screen.level = state.options.level;
    lightSightLines(state, looks, screen);
    screen.conflicting = conflictingCells(state);
    screen.clockSeconds = state.round.elapsedSeconds;
    screen.clockRunning = state.play.phase == Phase::Playing;
    const bool betweenGames = goesBetweenGames(state.play.phase);
    screen.canUndo =
        !state.round.history.undoable.empty() || (betweenGames && !state.leftGames.earlier.empty());
    screen.canRedo =
        !state.round.history.redoable.empty() || (betweenGames && !state.leftGames.later.empty());
    screen.onlyPuzzlesWithOneAnswer = state.options.onlyPuzzlesWithOneAnswer;
    screen.band = state.options.band;
    for (std::size_t i = 0; i < kBandCount; ++i) {
        screen.bandsReachable[i] = bandReachable(state.options.level, kBands[i]);
    }
    screen.showConflicts = state.options.showConflicts;
    screen.cursor = looks.cursor;
    if (looks.cursorShown) {
        screen.cursorFrame = looks.cursor;
    }
    screen.hintFrame = looks.hint.frame;
    for (const Cell cell : looks.hint.outlined) {
        screen.hintOutlined[static_cast<std::size_t>(cellIndex(cell))] = true;
    }
    screen.markMode = state.play.markMode;
    screen.markPreview = markPreview(state, looks);
    return screen;
}

}  // namespace sorarito
