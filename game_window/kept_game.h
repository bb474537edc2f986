#pragma once

#include <QString>
#include <optional>

#include "files/regular_file.h"
#include "rules/game.h"
#include "rules/saved_game.h"

namespace sorarito {

// The game in progress, kept in current-game.sorarito in the user's data
// directory so that closing the window, a crash or a power cut never loses
// it: written at every start and every change of the board while in play,
// once more with the clock's latest seconds when the game ends, and removed
// when the puzzle is solved or given up or composing begins.
class KeptGame {
  public:
    // Keeps the game at `path`; what stands there is read at once. An empty
    // path keeps nothing: there is no data directory for it.
    explicit KeptGame(QString path);

    // After each command of the rules: writes or removes the kept game as the
    // game now stands. A write that fails leaves the game going on; the first
    // failure of the run is returned, for the player to be told once.
    std::optional<FileFailure> follow(const Game& game);
    // When the program ends: the game in play with its latest seconds; a first
    // failure as follow() returns it.
    std::optional<FileFailure> keepForLater(const Game& game);

    const QString& path() const { return path_; }

    // Whether a readable game is kept, for "続きから".
    bool resumable() const { return resumable_; }
    // The kept game, if it can still be read.
    std::optional<SavedGame> load();

  private:
    std::optional<FileFailure> write(const SavedGame& game);
    void remove();

    QString path_;
    bool resumable_ = false;
    // The game as last written, its seconds aside: a tick changes nothing
    // worth a write.
    std::optional<SavedGame> written_;
    bool failureTold_ = false;
};

}  // namespace sorarito
