#include "records/ranking_file.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <functional>

#include "records/new_time_entry.h"

namespace sorarito {
namespace {

// How long a save waits for another copy of the game to finish its own.
constexpr int kLockWaitMilliseconds = 5000;

// The file's bytes; none for a missing file, and no value for a file that
// exists but cannot be read.
std::optional<std::string> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.exists() ? std::nullopt : std::optional<std::string>(std::string{});
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

// Replaces the file with what `newContents` makes of its current bytes: the
// new bytes go to a temporary file beside it, which is then renamed over it.
bool rewriteFile(const QString& path,
                 const std::function<std::string(std::string_view oldBytes)>& newContents) {
    QLockFile lock(path + ".lock");
    // Without the lock after the wait the save still goes ahead: the player's
    // entry matters more than the other copy's save in progress.
    lock.tryLock(kLockWaitMilliseconds);
    // A file that cannot be read is left alone rather than replaced by
    // records that have lost its contents.
    const std::optional<std::string> oldBytes = readFileBytes(path);
    if (!oldBytes) {
        return false;
    }
    const std::string bytes = newContents(*oldBytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A write cut short (a full disk, a file size limit) may still report
    // success; only a temporary file of the full size replaces the old one.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() || file.size() != size) {
        file.cancelWriting();
    }
    return file.commit();
}

}  // namespace

RankingTable loadRanking(const QString& path) {
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);  // a missing file starts empty
    return readRankingTable(readFileBytes(path).value_or(std::string{}));
}

bool saveRanking(const QString& path, const std::optional<RankingEntry>& entry) {
    return rewriteFile(path, [&entry](std::string_view oldBytes) {
        RankingTable table = readRankingTable(oldBytes);
        if (entry) {
            enterRanking(table, entry->level, entry->seconds, entry->name);
        }
        return rankingFileBytes(table, oldBytes);
    });
}

bool clearRanking(const QString& path) {
    return rewriteFile(path, clearedRankingFileBytes);
}

}  // namespace sorarito
