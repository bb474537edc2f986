#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/regular_file.h"
#include "rules/game.h"
#include "rules/game_model.h"
#include "saved_games/game_file.h"

namespace sorarito {

// The game in progress, kept in current-game.sorarito in the user's data
// directory so that closing the window, a crash or a power cut never loses
// it: written at every start and after the changes of the board, at most
// once a second, once more with the clock's latest seconds when the program
// ends, and removed when the puzzle is solved or given up, or the game is
// an empty composition. The games the player left for another (LeftGames)
// are kept beside it, each in a file of its own written as a game file is:
// earlier-game-1.sorarito the one an undo brings back first, then
// earlier-game-2 and -3, and later-game-1 to -3 for redo; they are written
// whenever they change. The files are written on a thread of their own, one
// after the other, so that a click never waits for the disk.
class KeptGame final : public QObject {
    Q_OBJECT

  public:
    // Keeps the game at `path`, and the games left beside it; what stands
    // there is read at once, an unreadable or missing file passed over. An
    // empty path keeps nothing: there is no data directory for it.
    explicit KeptGame(QString path);
    // Writes what is still waiting, and waits for the writes.
    ~KeptGame() override;

    // After each command of the rules: writes or removes the kept games as
    // the game now stands, if that changed. A start or another game is
    // written at once, a change within a second of the last write a second
    // after it. In Idle before anything was written, the files stay as the
    // last run left them.
    void follow(const Game& game);
    // When the program ends: the game in progress with its latest seconds,
    // written before this returns. The run's first failure, unless unkept()
    // told it already.
    std::optional<FileFailure> keepForLater(const Game& game);

    const QString& path() const { return path_; }

    // Whether a readable game in progress is kept, or is being written, for
    // "続きから".
    bool resumable() const { return resumable_; }
    // The games the last run kept, as read at the start: the one it kept in
    // progress, if readable, the latest of the earlier ones. None when no
    // game was kept.
    const std::optional<LeftGames>& startUpGames() const { return startUpGames_; }

  signals:
    // The run's first write that failed; the game goes on in memory, and the
    // next write tries again.
    void unkept(const FileFailure& failure);

  private:
    // Hands the waiting game to the writing thread, and lets a second pass
    // before the next.
    void writePending();
    // Every later write waits until it is done.
    void removeKept();
    // Writes each of `left` to its file and removes the files beyond them.
    void writeLeftGames(const LeftGames& left);
    // The file of the `n`th game (from 1) of `list`, "earlier" or "later",
    // counted from the one an undo or a redo brings back first.
    QString leftGamePath(const char* list, std::size_t n) const;
    // The games of `list` that its files hold, the first file's last.
    std::vector<SavedGame> readLeftGames(const char* list) const;
    // On the writing thread: hands a failed change to unkept() on this
    // object's thread.
    void tellIfFailed(const GameFileChange& change);
    // Logs a failed write; the failure, if it is the run's first.
    std::optional<FileFailure> failed(const FileFailure& failure);

    QString path_;
    bool resumable_ = false;
    // The rules' digest of the kept state when the game was last followed.
    std::optional<std::uint64_t> followedDigest_;
    // The latest game in play that waits for its write.
    std::optional<SavedGame> pending_;
    // The file holds a game, written by this run or kept by the last one,
    // not yet removed.
    bool kept_ = false;
    std::optional<LeftGames> startUpGames_;
    // The left games as their files hold them.
    LeftGames writtenLeftGames_;
    // Nothing of this run written or removed yet.
    bool untouched_ = true;
    bool failureTold_ = false;
    // Runs for a second after each write.
    QTimer writeTimer_;
    // One thread, taking the writes and removals in order.
    QThreadPool writer_;
};

}  // namespace sorarito
