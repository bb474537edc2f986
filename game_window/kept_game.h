#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "files/regular_file.h"
#include "rules/game.h"
#include "rules/saved_game.h"

namespace sorarito {

// The game in progress, kept in current-game.sorarito in the user's data
// directory so that closing the window, a crash or a power cut never loses
// it: written at every start and after the changes of the board while in
// play, at most once a second, once more with the clock's latest seconds
// when the program ends, and removed when the puzzle is solved or given up or
// composing begins. The files are written on a thread of their own, one after
// the other, so that a click never waits for the disk.
class KeptGame final : public QObject {
    Q_OBJECT

  public:
    // Keeps the game at `path`; what stands there is read at once. An empty
    // path keeps nothing: there is no data directory for it.
    explicit KeptGame(QString path);
    // Writes what is still waiting, and waits for the writes.
    ~KeptGame() override;

    // After each command of the rules: writes or removes the kept game as the
    // game now stands, if that changed. A start is written at once, a change
    // within a second of the last write a second after it.
    void follow(const Game& game);
    // When the program ends: the game in play with its latest seconds,
    // written before this returns. The run's first failure, unless unkept()
    // told it already.
    std::optional<FileFailure> keepForLater(const Game& game);

    const QString& path() const { return path_; }

    // Whether a readable game is kept, or is being written, for "続きから".
    bool resumable() const { return resumable_; }
    // The kept game, once every change is written, if it can be read.
    std::optional<SavedGame> load();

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
    // Logs a failed write; the failure, if it is the run's first.
    std::optional<FileFailure> failed(const FileFailure& failure);

    QString path_;
    bool resumable_ = false;
    // The rules' digest of the kept state when the game was last followed.
    std::optional<std::uint64_t> followedDigest_;
    // The latest game in play that waits for its write.
    std::optional<SavedGame> pending_;
    // A write of this run, not yet removed.
    bool kept_ = false;
    bool failureTold_ = false;
    // Runs for a second after each write.
    QTimer writeTimer_;
    // One thread, taking the writes and removals in order.
    QThreadPool writer_;
};

}  // namespace sorarito
