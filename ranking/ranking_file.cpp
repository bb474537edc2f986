#include "ranking/ranking_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "files/regular_file.h"
#include "local_paths/local_path.h"
#include "ranking/new_time_entry.h"

namespace sorarito {
namespace {

using namespace std::chrono_literals;

// A file at most this much longer than its records is replaced as a whole,
// its extra bytes copied through memory; the records of a longer one are
// written over its start, and the rest is never read.
constexpr qint64 kCopiedExtraBytes = 64 * 1024;

// A lock file names the process that holds it. One that names nobody was
// left by a copy killed between making it and writing into it: it is stale
// as soon as it is older than a save could take to start writing. One that
// names a process is stale once that process is gone (QLockFile checks), or
// after QLockFile's usual time when it names a process of another host.
constexpr auto kNamelessLockStaleTime = 1s;
constexpr auto kNamedLockStaleTime = 30s;
constexpr auto kLockRetryPause = 25ms;

void logFailure(const char* what, const QString& path, const std::string& reason) {
    qWarning("Could not %s the ranking file %s: %s", what, qUtf8Printable(path), reason.c_str());
}

SaveResult saveFailure(const QString& path, const RankingFailure& failure) {
    logFailure("save", path, failureDescription(failure));
    return {false, failure};
}

// How taking the lock ended.
enum class LockTaking { Taken, HeldElsewhere, NotRegularFile, Failed };

// Takes the lock, waiting while another copy holds it. QLockFile opens a lock
// file that is there already to read whom it names, and would block on a
// FIFO or a device or read through a link: anything but a regular file at
// the lock's place is refused before QLockFile looks, at every try.
LockTaking takeLock(QLockFile& lock, const std::string& lockPath, const LockWait& wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait.limit;
    for (;;) {
        const PathStanding standing = standingAt(lockPath);
        if (standing != PathStanding::Missing && standing != PathStanding::RegularFile) {
            return LockTaking::NotRegularFile;
        }
        qint64 pid = 0;
        QString hostName;
        QString appName;
        const bool named = lock.getLockInfo(&pid, &hostName, &appName);
        lock.setStaleLockTime(named ? kNamedLockStaleTime : kNamelessLockStaleTime);
        if (lock.tryLock(0)) {
            return LockTaking::Taken;
        }
        if (lock.error() != QLockFile::LockFailedError) {
            return LockTaking::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return LockTaking::HeldElsewhere;
        }
        wait.pause(kLockRetryPause);
    }
}

// Why the lock at `lockPath` could not be taken.
RankingFailure lockFailure(LockTaking taking, const QString& lockPath) {
    switch (taking) {
        case LockTaking::HeldElsewhere:
            return {.kind = RankingFailure::Kind::LockHeldElsewhere, .lockPath = lockPath};
        case LockTaking::NotRegularFile:
            return {.kind = RankingFailure::Kind::LockNotRegularFile, .lockPath = lockPath};
        case LockTaking::Taken:
        case LockTaking::Failed:
            break;
    }
    // QLockFile gives no reason of its own; the failed call's is still in errno.
    return {.file = {FileFailure::Kind::SystemError, errno}};
}

// The lock file's path as QLockFile takes it. QLockFile encodes a path as
// UTF-8, which loses the bytes of a folder's name that is not: such a folder
// is reached through a descriptor of it under /proc, open while this lives.
class LockPathForQt {
  public:
    explicit LockPathForQt(const QString& lockPath) : path_(lockPath) {
        const std::string bytes = localPath(lockPath);
        if (QFile::encodeName(lockPath).toStdString() == bytes) {
            return;
        }
        const std::filesystem::path place(bytes);
        folder_ = ::open(place.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder_ >= 0) {
            path_ = QStringLiteral("/proc/self/fd/%1/").arg(folder_) +
                    pathFromLocal(place.filename().string());
        }
    }
    ~LockPathForQt() {
        if (folder_ >= 0) {
            ::close(folder_);
        }
    }
    LockPathForQt(const LockPathForQt&) = delete;
    LockPathForQt& operator=(const LockPathForQt&) = delete;

    const QString& path() const { return path_; }

  private:
    QString path_;
    int folder_ = -1;
};

// Writes the records that `newContents` makes of the file's current bytes.
SaveResult rewriteFile(const QString& path, const LockWait& wait,
                       const std::function<std::string(std::string_view oldBytes)>& newContents) {
    const QString lockPath = path + ".lock";
    const LockPathForQt lockPathForQt(lockPath);
    QLockFile lock(lockPathForQt.path());
    if (const LockTaking taking = takeLock(lock, localPath(lockPath), wait);
        taking != LockTaking::Taken) {
        return saveFailure(path, lockFailure(taking, lockPath));
    }
    const std::string file = localPath(path);
    const FileRead old = readFileStart(file, kRankingFileBytes + kCopiedExtraBytes);
    // A file that cannot be read is left alone rather than replaced by
    // records that have lost its contents.
    if (!old.start) {
        return saveFailure(path, {.file = old.failure});
    }
    const bool inPlace = old.start->size > kRankingFileBytes + kCopiedExtraBytes;
    const std::optional<FileFailure> failure =
        inPlace ? writeOverStart(file, newContents(old.start->bytes).substr(0, kRankingFileBytes))
                : replaceFile(file, newContents(old.start->bytes));
    if (failure) {
        return saveFailure(path, {.file = *failure});
    }
    // A replacement removes the leftovers of earlier ones itself.
    if (inPlace) {
        removeLeftoverTemporaryFiles(file);
    }
    return {};
}

}  // namespace

LockWait lockWaitKeepingWindowsPainted() {
    LockWait wait;
    wait.pause = [](std::chrono::milliseconds time) {
        QEventLoop loop;
        QTimer::singleShot(time, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
    return wait;
}

RankingTable loadRanking(const QString& path) {
    const std::string file = localPath(path);
    if (const auto failure = createFileIfMissing(file)) {
        logFailure("create", path, failureDescription(*failure));
    }
    const FileRead read = readFileStart(file, kRankingFileBytes);
    if (!read.start) {
        logFailure("read", path, failureDescription(read.failure));
    }
    return readRankingTable(read.start ? read.start->bytes : std::string{});
}

SaveResult saveRanking(const QString& path, const std::vector<RankingEntry>& entries,
                       const LockWait& wait) {
    return rewriteFile(path, wait, [&entries](std::string_view oldBytes) {
        RankingTable table = readRankingTable(oldBytes);
        for (const RankingEntry& entry : entries) {
            enterRanking(table, entry.level, entry.seconds, entry.name);
        }
        return rankingFileBytes(table, oldBytes);
    });
}

SaveResult clearRanking(const QString& path, const LockWait& wait) {
    return rewriteFile(path, wait, clearedRankingFileBytes);
}

void copyRankingRecords(const QString& from, const QString& to) {
    const FileRead read = readFileStart(localPath(from), kRankingFileBytes);
    if (!read.start) {
        logFailure("copy", from, failureDescription(read.failure));
        return;
    }
    // A new file only: whatever stands at `to` already is left as it is.
    if (standingAt(localPath(to)) != PathStanding::Missing) {
        return;
    }
    if (const auto failure = replaceFile(localPath(to), read.start->bytes)) {
        logFailure("create", to, failureDescription(*failure));
    }
}

std::string failureDescription(const RankingFailure& failure) {
    switch (failure.kind) {
        case RankingFailure::Kind::LockHeldElsewhere:
            return "another running copy of the game holds " + localPath(failure.lockPath);
        case RankingFailure::Kind::LockNotRegularFile:
            return "the lock file " + localPath(failure.lockPath) + " is not a regular file";
        case RankingFailure::Kind::File:
            break;
    }
    return failureDescription(failure.file);
}

}  // namespace sorarito
