// A game kept in a file, and a game going on from one.
#include "rules/saved_game.h"

#include "rules/game.h"

namespace sorarito {

// An idle game has nothing to keep, so callers must be ready for no value.
std::optional<SavedGame> Game::savedGame() const {
    if (model_.play.phase == Phase::Idle) {
        return std::nullopt;
    }
    SavedGame game;
    game.phase = model_.play.phase;
    game.puzzle = model_.round.puzzle;
    game.board = model_.play.board;
    game.marks = model_.play.marks;
    game.level = model_.ui.level;
    game.seconds = model_.round.elapsedSeconds;
    game.hintUsed = model_.round.hintUsed;
    game.mirrorReadouts = model_.ui.mirrorReadouts;
    game.history = model_.round.history;
    return game;
}

// Takes over every field as given, without checking it; the phase is expected to be Playing,
// Solved or Composing.
Outcome Game::resumeGame(const SavedGame& game) {
    forgetHint();
    model_.play.phase = game.phase;
    model_.play.board = game.board;
    model_.play.marks = game.marks;
    model_.round.puzzle = game.puzzle;
    model_.round.history = game.history;
    model_.round.hintUsed = game.hintUsed;
    // With a clock at 50,000 and 120 seconds kept, the start becomes 49,880, so the difference is
    // 120 again.
    model_.round.elapsedSeconds = game.seconds;
    // The clock goes on from the kept reading.
    model_.round.clockStart = wholeSeconds(clock_.secondsNow()) - game.seconds;
    model_.ui.level = game.level;
    model_.ui.mirrorReadouts = game.mirrorReadouts;
    // The mark mode and the selected symbol are not saved, so both get a fixed start.
    model_.ui.markMode = false;
    select(kPersonA);
    return {};
}

}  // namespace sorarito
