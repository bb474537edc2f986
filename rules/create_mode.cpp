// Create mode: the player composes a puzzle by hand and hands it over to be
// solved at the level its number of mirrors gives.
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "rules/game.h"

namespace sorarito {

namespace {

std::optional<Cell>& mirrorReadout(GameModel& model, CellCode mirror) {
    return model.ui.mirrorReadouts[mirror == kSlashMirror ? 0 : 1];
}

}  // namespace

Outcome Game::enterCreateMode() {
    forgetHint();
    model_.play.phase = Phase::Composing;
    model_.play.board = Board{};
    model_.play.marks = {};
    model_.ui.mirrorReadouts = {};
    model_.ui.markMode = false;
    forgetSteps();
    select(buttonOf(kPersonA));
    return told(ComposeStart{});
}

void Game::composePress(Cell cell, MouseButton button) {
    const CellCode symbol = symbolOf(model_.ui.selectedButton);
    const CellCode code = model_.play.board.at(cell);
    if (button == MouseButton::Left) {
        if (code != kEmpty) {
            return;
        }
        if (isMirror(symbol)) {
            recordStep();
            model_.play.board.set(cell, symbol);
            mirrorReadout(model_, symbol) = cell;
        } else if (isPerson(symbol)) {
            moveSelected(cell);
        }
        // The finish button places nothing.
    } else if (button == MouseButton::Right) {
        // Only mirrors can be taken away, and only while a mirror (or the
        // finish button) is selected; the selected mirror's readouts go.
        if (!isMirror(code) || model_.ui.selectedButton < buttonOf(kSlashMirror)) {
            return;
        }
        recordStep();
        model_.play.board.set(cell, kEmpty);
        if (isMirror(symbol)) {
            mirrorReadout(model_, symbol).reset();
        }
    }
}

Outcome Game::finishComposing() {
    if (!allPersonsPlaced()) {
        return told(ComposeMissingPerson{});
    }
    // The board shows the composition while the player reads the box.
    return told(ComposeHandOver{}, Request::HandOverComposition);
}

Outcome Game::handOverComposition() {
    forgetHint();
    if (model_.play.phase != Phase::Composing || !allPersonsPlaced()) {
        return {};
    }
    model_.ui.level = levelForMirrors(mirrorCount(model_.play.board));
    publishPuzzle(model_.play.board);
    return {};
}

Outcome Game::askToStopComposing() {
    forgetHint();
    if (model_.play.phase != Phase::Composing) {
        return {};
    }
    return told(StopComposingQuestion{}, Request::StopComposingOnOk);
}

Outcome Game::stopComposing() {
    forgetHint();
    if (model_.play.phase != Phase::Composing) {
        return {};
    }
    model_.play = PlayState{};
    model_.ui.mirrorReadouts = {};
    model_.ui.selectedButton = buttonOf(kPersonA);
    model_.ui.selectionDrawn = false;
    Round startUp;
    startUp.onlyPuzzlesWithOneAnswer = model_.round.onlyPuzzlesWithOneAnswer;
    model_.round = startUp;
    return {};
}

}  // namespace sorarito
