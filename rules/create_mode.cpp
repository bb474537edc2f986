// Create mode: the player composes a puzzle by hand and hands it over to be
// solved at the level its number of mirrors gives.
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "rules/game.h"

namespace sorarito {

namespace {

std::optional<Cell>& mirrorReadout(PlayState& play, CellCode mirror) {
    return play.mirrorReadouts[mirror == kSlashMirror ? 0 : 1];
}

}  // namespace

Outcome Game::enterCreateMode() {
    dismissHint();
    leaveGame();
    looks_.ladder = {};
    state_.play.phase = Phase::Composing;
    state_.play.board = Board{};
    state_.play.marks = {};
    state_.play.mirrorReadouts = {};
    state_.play.markMode = false;
    forgetSteps();
    select(buttonOf(kPersonA));
    return told(ComposeStart{});
}

void Game::composePress(Cell cell, MouseButton button) {
    const CellCode symbol = symbolOf(looks_.selectedButton);
    const CellCode code = state_.play.board.at(cell);
    if (button == MouseButton::Left) {
        if (code != kEmpty) {
            return;
        }
        if (isMirror(symbol)) {
            recordStep();
            state_.play.board.set(cell, symbol);
            mirrorReadout(state_.play, symbol) = cell;
        } else if (isPerson(symbol)) {
            moveSelected(cell);
        }
        // The finish button places nothing.
    } else if (button == MouseButton::Right) {
        // Only mirrors can be taken away, and only while a mirror (or the
        // finish button) is selected; the selected mirror's readouts go.
        if (!isMirror(code) || looks_.selectedButton < buttonOf(kSlashMirror)) {
            return;
        }
        recordStep();
        state_.play.board.set(cell, kEmpty);
        if (isMirror(symbol)) {
            mirrorReadout(state_.play, symbol).reset();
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
    dismissHint();
    if (state_.play.phase != Phase::Composing || !allPersonsPlaced()) {
        return {};
    }
    state_.options.level = levelForMirrors(mirrorCount(state_.play.board));
    publishPuzzle(state_.play.board);
    return {};
}

Outcome Game::askToStopComposing() {
    dismissHint();
    if (state_.play.phase != Phase::Composing) {
        return {};
    }
    return told(StopComposingQuestion{}, Request::StopComposingOnOk);
}

Outcome Game::stopComposing() {
    dismissHint();
    if (state_.play.phase != Phase::Composing) {
        return {};
    }
    state_.play = PlayState{};
    state_.round = Round{};
    state_.leftGames.later.clear();
    looks_.selectedButton = buttonOf(kPersonA);
    looks_.selectionDrawn = false;
    return {};
}

}  // namespace sorarito
