/*
 * Mirrors the game in play to one file. follow compares the game with written_, the last
 * successful write, and so decides between writing, removing and doing nothing; each path that
 * reads, writes or removes the file also updates resumable_.
 */
#include "game_window/kept_game.h"

#include <utility>

#include "saved_games/game_file.h"

namespace sorarito {
namespace {

// The game without its seconds, to tell a change of the game from a tick.
SavedGame withoutSeconds(SavedGame game) {
    game.seconds = 0;
    return game;
}

}  // namespace

KeptGame::KeptGame(QString path) : path_(std::move(path)) {
    resumable_ = loadGameFile(path_).game.has_value();
}

void KeptGame::follow(const Game& game) {
    const Phase phase = game.model().play.phase;
    if (phase == Phase::Playing) {
        // Dereferenced unchecked: a game in Phase::Playing must yield a saved game.
        const SavedGame now = *game.savedGame();
        if (written_ != withoutSeconds(now)) {
            write(now);
        }
    } else if (phase != Phase::Idle && written_) {
        // Reached only if this object wrote the file, so a game found at the start survives until
        // then.
        remove();
    }
}

void KeptGame::keepForLater(const Game& game) {
    if (game.model().play.phase == Phase::Playing) {
        // Written without comparing, since the seconds alone may have changed.
        write(*game.savedGame());
    }
}

std::optional<SavedGame> KeptGame::load() {
    std::optional<SavedGame> kept = loadGameFile(path_).game;
    resumable_ = kept.has_value();
    return kept;
}

void KeptGame::write(const SavedGame& game) {
    const GameFileChange save = saveGameFile(path_, game);
    if (!save.done) {
        // The game goes on; the next change tries again.
        qWarning("Could not keep the game in progress in %s: %s", qUtf8Printable(path_),
                 qUtf8Printable(save.reason));
        return;
    }
    written_ = withoutSeconds(game);
    resumable_ = true;
}

void KeptGame::remove() {
    removeGameFile(path_);
    written_.reset();
    resumable_ = false;
}

}  // namespace sorarito
