/*
 * Mirrors the game in progress, and the games left for others, in files. The constructor reads
 * what is there; follow() then compares each new state with what was last handed over and queues
 * writes and removals on a single worker thread. State such as pending_ and kept_ belongs to the
 * object's own thread, and failures are passed back to it. keepForLater() writes directly, after
 * the queue is empty.
 */
#include "game_window/kept_game.h"

#include <algorithm>
#include <utility>

#include "saved_games/game_file.h"
#include "window_common/file_failure_text.h"

namespace sorarito {

namespace {

constexpr int kWriteIntervalMs = 1000;

// These become part of the file names, so changing one would leave games already kept unread.
constexpr char kEarlier[] = "earlier";
constexpr char kLater[] = "later";

}  // namespace

KeptGame::KeptGame(QString path) : path_(std::move(path)) {
    const std::optional<SavedGame> current = loadGameFile(path_).game;
    resumable_ = kept_ = current.has_value();
    if (!path_.isEmpty()) {
        writtenLeftGames_ = {readLeftGames(kEarlier), readLeftGames(kLater)};
        // A copy, because writtenLeftGames_ must go on matching the left games' files, which do
        // not hold the current game.
        LeftGames startUp = writtenLeftGames_;
        if (current) {
            // The end of the list is the game an undo brings back first.
            startUp.earlier.push_back(*current);
        }
        if (startUp != LeftGames{}) {
            startUpGames_ = std::move(startUp);
        }
    }
    writer_.setMaxThreadCount(1);
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(kWriteIntervalMs);
    // The timeout finds nothing pending if no change came during the second; the timer then stays
    // idle, and the next change is written at once.
    connect(&writeTimer_, &QTimer::timeout, this, [this] {
        if (pending_) {
            writePending();
        }
    });
}

KeptGame::~KeptGame() {
    if (pending_) {
        writePending();
    }
    // The queued tasks use this object's path, so they must finish before its members go.
    writer_.waitForDone();
}

void KeptGame::follow(const Game& game) {
    if (path_.isEmpty() || (untouched_ && game.state().play.phase == Phase::Idle)) {
        return;
    }
    // The games left go first: a write cut short between them and the game
    // in progress keeps a game twice rather than losing it, at a start.
    const LeftGames& left = game.state().leftGames;
    // Worked out before writeLeftGames(), which makes the two equal.
    const bool switched = left != writtenLeftGames_;
    if (switched) {
        writeLeftGames(left);
    }
    const std::uint64_t digest = game.keptDigest();
    // followedDigest_ starts empty, so the first call does not match.
    if (digest == followedDigest_ && !switched) {
        return;
    }
    followedDigest_ = digest;
    if (game.inProgress()) {
        pending_ = game.savedGame();
        // A start has no steps yet.
        const bool started = pending_->history == BoardHistory{};
        // After a write at 0 ms, changes at 200 and 700 ms only replace pending_; the timeout at
        // 1000 ms writes the later one.
        if (started || switched || !writeTimer_.isActive()) {
            writePending();
        }
    } else if (kept_) {
        removeKept();
    }
}

void KeptGame::writePending() {
    writer_.start([this, game = std::move(*pending_)] { tellIfFailed(saveGameFile(path_, game)); });
    // Moving the game out leaves the optional engaged, so without the reset the timeout would
    // write a hollow game.
    pending_.reset();
    kept_ = true;
    resumable_ = true;
    untouched_ = false;
    writeTimer_.start();
}

void KeptGame::removeKept() {
    pending_.reset();
    // A stopped timer also lets the next change be written at once.
    writeTimer_.stop();
    writer_.start([this] { removeGameFile(path_); });
    kept_ = false;
    resumable_ = false;
    untouched_ = false;
}

void KeptGame::writeLeftGames(const LeftGames& left) {
    writtenLeftGames_ = left;
    untouched_ = false;
    // Captures a copy, as the caller's lists may change before the worker gets here.
    writer_.start([this, left] {
        for (const auto& [list, games] :
             {std::pair(kEarlier, &left.earlier), std::pair(kLater, &left.later)}) {
            for (std::size_t n = 1; n <= kMostLeftGames; ++n) {
                const QString path = leftGamePath(list, n);
                if (n <= games->size()) {
                    // With two games, file 1 gets index 1 and file 2 index 0; higher numbers are
                    // removed.
                    tellIfFailed(saveGameFile(path, (*games)[games->size() - n]));
                } else {
                    removeGameFile(path);  // as for the kept game, a file left over is passed over
                }
            }
        }
    });
}

QString KeptGame::leftGamePath(const char* list, std::size_t n) const {
    // "data/current-game.sorarito" gives "data/". Without a slash, -1 + 1 takes no characters, and
    // the name is relative.
    const QString directory = path_.left(path_.lastIndexOf(QLatin1Char('/')) + 1);
    return directory + QStringLiteral("%1-game-%2.sorarito").arg(QLatin1String(list)).arg(n);
}

std::vector<SavedGame> KeptGame::readLeftGames(const char* list) const {
    std::vector<SavedGame> games;
    for (std::size_t n = 1; n <= kMostLeftGames; ++n) {
        if (std::optional<SavedGame> game = loadGameFile(leftGamePath(list, n)).game) {
            games.push_back(std::move(*game));
        }
    }
    // The files count from the newest game, the list ends with it.
    std::reverse(games.begin(), games.end());
    return games;
}

void KeptGame::tellIfFailed(const GameFileChange& change) {
    if (change.done) {
        return;
    }
    // Queued, so that failed() and the signal run on the object's thread and failureTold_ needs no
    // lock.
    QMetaObject::invokeMethod(
        this,
        [this, failure = change.failure] {
            if (const std::optional<FileFailure> first = failed(failure)) {
                emit unkept(*first);
            }
        },
        Qt::QueuedConnection);
}

std::optional<FileFailure> KeptGame::keepForLater(const Game& game) {
    if (path_.isEmpty() || !game.inProgress()) {
        return std::nullopt;
    }
    pending_.reset();
    writeTimer_.stop();
    // An older write still queued could otherwise land on top of this one.
    writer_.waitForDone();
    const GameFileChange save = saveGameFile(path_, *game.savedGame());
    return save.done ? std::nullopt : failed(save.failure);
}

std::optional<FileFailure> KeptGame::failed(const FileFailure& failure) {
    // The game goes on in memory; the next change tries again.
    qWarning("Could not keep the game in progress in %s: %s", qUtf8Printable(path_),
             qUtf8Printable(fileFailureText(failure)));
    if (failureTold_) {
        return std::nullopt;
    }
    failureTold_ = true;
    return failure;
}

}  // namespace sorarito
