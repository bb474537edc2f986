#include "files/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>
#include <utility>

namespace sorarito {
namespace {

// A temporary file is ".<name>.sorarito-tmp-" and six letters or digits: a
// hidden name with the game's own mark, which none of the player's files has.
constexpr std::string_view kTemporaryMark = ".sorarito-tmp-";
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr std::string_view kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A file descriptor that is closed with its owner.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

// Never follows a link, never blocks on a FIFO or a device, never makes a
// terminal the controlling one.
OpenFile openFile(const std::string& path, int flags) {
    return OpenFile(
        ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
}

FileFailure systemFailure(int error = errno) {
    return {FileFailure::Kind::SystemError, error};
}

// The failure of an open with O_NOFOLLOW: ELOOP means a link stands there.
FileFailure openFailure() {
    return errno == ELOOP ? FileFailure{FileFailure::Kind::SymbolicLink} : systemFailure();
}

// The failure when `status` is not that of a regular file.
std::optional<FileFailure> kindFailure(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) {
        return FileFailure{FileFailure::Kind::SymbolicLink};
    }
    if (!S_ISREG(status.st_mode)) {
        return FileFailure{FileFailure::Kind::NotRegularFile};
    }
    return std::nullopt;
}

// Whether the open file is a regular file; the failure when it is not.
std::optional<FileFailure> checkRegular(const OpenFile& file, struct stat& status) {
    if (::fstat(file.descriptor(), &status) != 0) {
        return systemFailure();
    }
    return kindFailure(status);
}

// A regular file that its owner has made read-only, or may not read, stays
// as it is: its owner's permissions decide, not what this process may do, so
// root leaves it alone too.
std::optional<FileFailure> writeFailure(const struct stat& status) {
    if (const auto failure = kindFailure(status)) {
        return failure;
    }
    if ((status.st_mode & S_IWUSR) == 0) {
        return FileFailure{FileFailure::Kind::ReadOnly};
    }
    if ((status.st_mode & S_IRUSR) == 0) {
        return FileFailure{FileFailure::Kind::Unreadable};
    }
    return std::nullopt;
}

// Writes `bytes` from the file's first byte on, and waits until they are on disk.
std::optional<FileFailure> writeAtStart(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::pwrite(descriptor, bytes.data() + written, bytes.size() - written,
                                       static_cast<off_t>(written));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemFailure();
        }
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(descriptor) != 0) {
        return systemFailure();
    }
    return std::nullopt;
}

std::string directoryOf(const std::string& path) {
    const std::string directory = std::filesystem::path(path).parent_path().string();
    return directory.empty() ? "." : directory;
}

std::string temporaryNamePrefix(const std::string& fileName) {
    return '.' + fileName + std::string(kTemporaryMark);
}

// A new temporary file beside `path`, created for writing; its name in `name`.
OpenFile createTemporaryFile(const std::string& path, std::string& name) {
    const std::filesystem::path target(path);
    const std::string prefix =
        (target.parent_path() / temporaryNamePrefix(target.filename().string())).string();
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> pick(0, kSuffixCharacters.size() - 1);
    for (;;) {
        name = prefix;
        for (std::size_t i = 0; i < kTemporarySuffixLength; ++i) {
            name += kSuffixCharacters[pick(seed)];
        }
        OpenFile file = openFile(name, O_WRONLY | O_CREAT | O_EXCL);
        if (file.isOpen() || errno != EEXIST) {
            return file;
        }
    }
}

// Makes a rename in the directory last through a power cut. A failure only
// leaves it to the file system's own pace.
void syncDirectory(const std::string& directory) {
    const OpenFile opened = openFile(directory, O_RDONLY | O_DIRECTORY);
    if (opened.isOpen()) {
        ::fsync(opened.descriptor());
    }
}

bool isTemporaryNameOf(std::string_view name, const std::string& fileName) {
    const std::string prefix = temporaryNamePrefix(fileName);
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return kSuffixCharacters.find(c) != std::string_view::npos; });
}

// Gives the new file at `descriptor` the owner, the group and the
// permissions of the old one of `old`. The owner first: a change of owner
// takes the set-user-ID and set-group-ID bits away.
std::optional<FileFailure> takeOver(int descriptor, const struct stat& old) {
    struct stat made {};
    if (::fstat(descriptor, &made) != 0) {
        return systemFailure();
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        return systemFailure();
    }
    if (::fchmod(descriptor, old.st_mode & 07777) != 0) {
        return systemFailure();
    }
    return std::nullopt;
}

}  // namespace

PathStanding standingAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? PathStanding::Missing : PathStanding::Other;
    }
    if (S_ISLNK(status.st_mode)) {
        return PathStanding::SymbolicLink;
    }
    return S_ISREG(status.st_mode) ? PathStanding::RegularFile : PathStanding::Other;
}

FileRead readFileStart(const std::string& path, std::int64_t limit) {
    const OpenFile file = openFile(path, O_RDONLY);
    if (!file.isOpen()) {
        if (errno == ENOENT) {
            return {FileStart{}, {}};
        }
        return {std::nullopt, openFailure()};
    }
    struct stat status {};
    if (const auto failure = checkRegular(file, status)) {
        return {std::nullopt, *failure};
    }
    FileStart start{
        std::string(static_cast<std::size_t>(std::clamp<std::int64_t>(status.st_size, 0, limit)),
                    '\0'),
        status.st_size};
    std::size_t read = 0;
    while (read < start.bytes.size()) {
        const ssize_t count =
            ::read(file.descriptor(), start.bytes.data() + read, start.bytes.size() - read);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {std::nullopt, systemFailure()};
        }
        if (count == 0) {
            break;  // the file has shrunk meanwhile
        }
        read += static_cast<std::size_t>(count);
    }
    start.bytes.resize(read);
    return {start, {}};
}

std::optional<FileFailure> createFileIfMissing(const std::string& path) {
    // O_EXCL fails on anything that stands there, a dangling link included.
    const OpenFile created = openFile(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!created.isOpen() && errno != EEXIST) {
        return systemFailure();
    }
    return std::nullopt;
}

namespace {

// What a replace of the file at `path` finds there: the old file's status,
// none when nothing stands there, or why it may not be replaced.
struct ReplaceLook {
    std::optional<struct stat> old;
    std::optional<FileFailure> refusal;
};

ReplaceLook lookBeforeReplacing(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return {std::nullopt, errno == ENOENT ? std::nullopt : std::optional(systemFailure())};
    }
    return {status, writeFailure(status)};
}

}  // namespace

std::optional<FileFailure> replaceRefusal(const std::string& path) {
    return lookBeforeReplacing(path).refusal;
}

std::optional<FileFailure> replaceFile(const std::string& path, const std::string& bytes) {
    const auto [old, refusal] = lookBeforeReplacing(path);
    if (refusal) {
        return refusal;
    }
    std::string temporaryName;
    const OpenFile temporary = createTemporaryFile(path, temporaryName);
    if (!temporary.isOpen()) {
        return systemFailure();
    }
    std::optional<FileFailure> failure;
    if (old) {
        failure = takeOver(temporary.descriptor(), *old);
    }
    if (!failure) {
        failure = writeAtStart(temporary.descriptor(), bytes);
    }
    // rename() replaces whatever name stands at `path`, a link too: never its target.
    if (!failure && ::rename(temporaryName.c_str(), path.c_str()) != 0) {
        failure = systemFailure();
    }
    if (failure) {
        ::unlink(temporaryName.c_str());
        return failure;
    }
    syncDirectory(directoryOf(path));
    removeLeftoverTemporaryFiles(path);
    return std::nullopt;
}

std::optional<FileFailure> writeOverStart(const std::string& path, const std::string& bytes) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return systemFailure();
    }
    if (const auto failure = writeFailure(status)) {
        return failure;
    }
    const OpenFile file = openFile(path, O_WRONLY);
    if (!file.isOpen()) {
        return openFailure();
    }
    // Something else may have been put in its place meanwhile.
    if (const auto failure = checkRegular(file, status)) {
        return failure;
    }
    return writeAtStart(file.descriptor(), bytes);
}

std::optional<FileFailure> removeFile(const std::string& path) {
    switch (standingAt(path)) {
        case PathStanding::Missing:
            return std::nullopt;
        case PathStanding::Other:
            return FileFailure{FileFailure::Kind::NotRegularFile};
        case PathStanding::RegularFile:
        case PathStanding::SymbolicLink:
            break;
    }
    // unlink() takes the name away, a link's target stays.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return systemFailure();
    }
    return std::nullopt;
}

void removeLeftoverTemporaryFiles(const std::string& path, std::chrono::seconds age) {
    const std::string directory = directoryOf(path);
    const std::string fileName = std::filesystem::path(path).filename().string();
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        return;
    }
    // Not time(): its coarse clock may lag the finer time a file system
    // stamps a file with, so that a file would look younger than it is.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const std::string entryPath = directory + '/' + name;
        struct stat status {};
        if (isTemporaryNameOf(name, fileName) && ::lstat(entryPath.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && now - status.st_mtime > age.count()) {
            ::unlink(entryPath.c_str());
        }
    }
    ::closedir(listing);
}

std::string failureDescription(const FileFailure& failure) {
    switch (failure.kind) {
        case FileFailure::Kind::SymbolicLink:
            return "a symbolic link";
        case FileFailure::Kind::NotRegularFile:
            return "not a regular file";
        case FileFailure::Kind::ReadOnly:
            return "its owner may not write it";
        case FileFailure::Kind::Unreadable:
            return "its owner may not read it";
        case FileFailure::Kind::SystemError:
            break;
    }
    return std::strerror(failure.systemError);
}

}  // namespace sorarito
