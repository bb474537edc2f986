#include "records/ranking_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "records/new_time_entry.h"

namespace sorarito {
namespace {

// How long a save waits for another copy of the game to finish its own.
constexpr int kLockWaitMilliseconds = 5000;

// A file at most this much longer than its records is replaced as a whole,
// its extra bytes copied through memory; the records of a longer one are
// written over its start, and the rest is never read.
constexpr qint64 kCopiedExtraBytes = 64 * 1024;

// A file descriptor that is closed with its owner.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

// Never blocks on a FIFO or a device, never makes a terminal the controlling one.
OpenFile openFile(const QString& path, int flags) {
    return OpenFile(::open(QFile::encodeName(path).constData(),
                           flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

QString lastSystemError() {
    return qt_error_string(errno);
}

void logFailure(const char* what, const QString& path, const QString& reason) {
    qWarning("Could not %s the ranking file %s: %s", what, qUtf8Printable(path),
             qUtf8Printable(reason));
}

SaveResult saveFailure(const QString& path, const QString& reason) {
    logFailure("save", path, reason);
    return {false, reason};
}

// The first bytes of a file and the file's size.
struct FileStart {
    std::string bytes;
    qint64 size = 0;
};

// Reads at most the first `limit` bytes of the file at `path`; a missing file
// reads as no bytes. Anything but a regular file, or a file that cannot be
// read, gives no value and the reason.
std::optional<FileStart> readFileStart(const QString& path, qint64 limit, QString& reason) {
    const OpenFile file = openFile(path, O_RDONLY);
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return FileStart{};
        }
        reason = lastSystemError();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) {
        reason = lastSystemError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode)
                     ? qt_error_string(EISDIR)
                     : QCoreApplication::translate("RankingFile", "Not a regular file");
        return std::nullopt;
    }
    FileStart start{
        std::string(static_cast<std::size_t>(std::min<qint64>(limit, status.st_size)), '\0'),
        status.st_size};
    std::size_t read = 0;
    while (read < start.bytes.size()) {
        const ssize_t count =
            ::read(file.descriptor(), start.bytes.data() + read, start.bytes.size() - read);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            reason = lastSystemError();
            return std::nullopt;
        }
        if (count == 0) {
            break;  // the file has shrunk meanwhile
        }
        read += static_cast<std::size_t>(count);
    }
    start.bytes.resize(read);
    return start;
}

// Replaces the file with `bytes`: they go to a temporary file beside it, which
// is then renamed over it.
SaveResult replaceFile(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    // A write cut short (a full disk, a file size limit) may still report
    // success; only a temporary file of the full size replaces the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
        !file.flush() || file.size() != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return saveFailure(path, reason);
    }
    if (!file.commit()) {
        return saveFailure(path, file.errorString());
    }
    return {};
}

// Writes `bytes` over the start of the file, leaving the rest as it is.
SaveResult writeOverStart(const QString& path, const std::string& bytes) {
    const OpenFile file = openFile(path, O_WRONLY);
    if (!file.isOpen()) {
        return saveFailure(path, lastSystemError());
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::pwrite(file.descriptor(), bytes.data() + written,
                                       bytes.size() - written, static_cast<off_t>(written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return saveFailure(path, lastSystemError());
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(file.descriptor()) != 0) {
        return saveFailure(path, lastSystemError());
    }
    return {};
}

// Writes the records that `newContents` makes of the file's current bytes.
SaveResult rewriteFile(const QString& path,
                       const std::function<std::string(std::string_view oldBytes)>& newContents) {
    const QString lockPath = path + ".lock";
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMilliseconds)) {
        // QLockFile gives no reason of its own; the failed call's is still in errno.
        return saveFailure(path, lock.error() == QLockFile::LockFailedError
                                     ? QCoreApplication::translate(
                                           "RankingFile", "%1 is held by another copy of the game")
                                           .arg(lockPath)
                                     : lastSystemError());
    }
    QString reason;
    const std::optional<FileStart> old =
        readFileStart(path, kRankingFileBytes + kCopiedExtraBytes, reason);
    // A file that cannot be read is left alone rather than replaced by
    // records that have lost its contents.
    if (!old) {
        return saveFailure(path, reason);
    }
    if (old->size > kRankingFileBytes + kCopiedExtraBytes) {
        return writeOverStart(path, newContents(old->bytes).substr(0, kRankingFileBytes));
    }
    return replaceFile(path, newContents(old->bytes));
}

}  // namespace

RankingTable loadRanking(const QString& path) {
    {
        // O_EXCL: a missing file starts empty; an existing one is not opened here.
        const OpenFile created = openFile(path, O_WRONLY | O_CREAT | O_EXCL);
        if (!created.isOpen() && errno != EEXIST) {
            logFailure("create", path, lastSystemError());
        }
    }
    QString reason;
    const std::optional<FileStart> start = readFileStart(path, kRankingFileBytes, reason);
    if (!start) {
        logFailure("read", path, reason);
    }
    return readRankingTable(start ? start->bytes : std::string{});
}

SaveResult saveRanking(const QString& path, const std::optional<RankingEntry>& entry) {
    return rewriteFile(path, [&entry](std::string_view oldBytes) {
        RankingTable table = readRankingTable(oldBytes);
        if (entry) {
            enterRanking(table, entry->level, entry->seconds, entry->name);
        }
        return rankingFileBytes(table, oldBytes);
    });
}

SaveResult clearRanking(const QString& path) {
    return rewriteFile(path, clearedRankingFileBytes);
}

void copyRankingRecords(const QString& from, const QString& to) {
    QString reason;
    const std::optional<FileStart> start = readFileStart(from, kRankingFileBytes, reason);
    if (!start) {
        logFailure("copy", from, reason);
        return;
    }
    QFile copy(to);
    const auto size = static_cast<qint64>(start->bytes.size());
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        copy.write(start->bytes.data(), size) != size) {
        logFailure("create", to, copy.errorString());
    }
}

}  // namespace sorarito
