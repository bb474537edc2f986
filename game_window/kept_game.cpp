#include "game_window/kept_game.h"

#include <utility>

#include "saved_games/game_file.h"
#include "window_common/file_failure_text.h"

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

std::optional<FileFailure> KeptGame::follow(const Game& game) {
    const Phase phase = game.model().play.phase;
    if (path_.isEmpty()) {
        return std::nullopt;
    }
    if (phase == Phase::Playing) {
        const SavedGame now = *game.savedGame();
        if (written_ != withoutSeconds(now)) {
            return write(now);
        }
    } else if (phase != Phase::Idle && written_) {
        remove();
    }
    return std::nullopt;
}

std::optional<FileFailure> KeptGame::keepForLater(const Game& game) {
    if (!path_.isEmpty() && game.model().play.phase == Phase::Playing) {
        return write(*game.savedGame());
    }
    return std::nullopt;
}

std::optional<SavedGame> KeptGame::load() {
    std::optional<SavedGame> kept = loadGameFile(path_).game;
    resumable_ = kept.has_value();
    return kept;
}

std::optional<FileFailure> KeptGame::write(const SavedGame& game) {
    const GameFileChange save = saveGameFile(path_, game);
    if (!save.done) {
        // The game goes on in memory; the next change tries again.
        qWarning("Could not keep the game in progress in %s: %s", qUtf8Printable(path_),
                 qUtf8Printable(fileFailureText(save.failure)));
        if (failureTold_) {
            return std::nullopt;
        }
        failureTold_ = true;
        return save.failure;
    }
    written_ = withoutSeconds(game);
    resumable_ = true;
    return std::nullopt;
}

void KeptGame::remove() {
    removeGameFile(path_);
    written_.reset();
    resumable_ = false;
}

}  // namespace sorarito
