#include "game_window/kept_game.h"

#include <utility>

#include "saved_games/game_file.h"
#include "window_common/file_failure_text.h"

namespace sorarito {

namespace {

constexpr int kWriteIntervalMs = 1000;

}  // namespace

KeptGame::KeptGame(QString path) : path_(std::move(path)) {
    resumable_ = loadGameFile(path_).game.has_value();
    writer_.setMaxThreadCount(1);
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(kWriteIntervalMs);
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
    writer_.waitForDone();
}

void KeptGame::follow(const Game& game) {
    const std::uint64_t digest = game.keptDigest();
    if (path_.isEmpty() || digest == followedDigest_) {
        return;
    }
    followedDigest_ = digest;
    const Phase phase = game.state().play.phase;
    if (phase == Phase::Playing) {
        pending_ = game.savedGame();
        // A start has no steps yet.
        const bool started = pending_->history == BoardHistory{};
        if (started || !writeTimer_.isActive()) {
            writePending();
        }
    } else if (phase != Phase::Idle && kept_) {
        removeKept();
    }
}

void KeptGame::writePending() {
    writer_.start([this, game = std::move(*pending_)] {
        const GameFileChange save = saveGameFile(path_, game);
        if (!save.done) {
            QMetaObject::invokeMethod(
                this,
                [this, failure = save.failure] {
                    if (const std::optional<FileFailure> first = failed(failure)) {
                        emit unkept(*first);
                    }
                },
                Qt::QueuedConnection);
        }
    });
    pending_.reset();
    kept_ = true;
    resumable_ = true;
    writeTimer_.start();
}

void KeptGame::removeKept() {
    pending_.reset();
    writeTimer_.stop();
    writer_.start([this] { removeGameFile(path_); });
    kept_ = false;
    resumable_ = false;
}

std::optional<FileFailure> KeptGame::keepForLater(const Game& game) {
    if (path_.isEmpty() || game.state().play.phase != Phase::Playing) {
        return std::nullopt;
    }
    pending_.reset();
    writeTimer_.stop();
    writer_.waitForDone();
    const GameFileChange save = saveGameFile(path_, *game.savedGame());
    return save.done ? std::nullopt : failed(save.failure);
}

std::optional<SavedGame> KeptGame::load() {
    if (pending_) {
        writePending();
    }
    writer_.waitForDone();
    std::optional<SavedGame> kept = loadGameFile(path_).game;
    resumable_ = kept.has_value();
    return kept;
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
