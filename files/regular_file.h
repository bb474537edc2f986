#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace sorarito {

// Reading and writing a file that must be a regular file of its own: a
// symbolic link, a FIFO, a device, a socket or a directory in its place is
// never read, written or replaced, and nothing here blocks on one.

// Why a file operation did not happen.
struct FileFailure {
    enum class Kind {
        SystemError,     // `systemError` holds the errno value
        SymbolicLink,    // a link stands in the file's place
        NotRegularFile,  // a FIFO, device, socket or directory stands there
        ReadOnly,        // the owner's write permission is off
        Unreadable,      // the owner's read permission is off
    };
    Kind kind = Kind::SystemError;
    int systemError = 0;

    friend bool operator==(const FileFailure&, const FileFailure&) = default;
};

// Why the operation did not happen, in English for the program's log: the
// windows word it for the player.
std::string failureDescription(const FileFailure& failure);

// What stands at a path, the link itself and not its target.
enum class PathStanding { Missing, RegularFile, SymbolicLink, Other };
PathStanding standingAt(const std::string& path);

// The first bytes of a file and the file's size.
struct FileStart {
    std::string bytes;
    std::int64_t size = 0;
};

// Reads at most the first `limit` bytes of the regular file at `path`; a
// missing file reads as no bytes.
struct FileRead {
    std::optional<FileStart> start;  // none when it could not be read
    FileFailure failure;             // why, when it could not
};
FileRead readFileStart(const std::string& path, std::int64_t limit);

// Creates an empty file at `path` when nothing stands there, not even a
// dangling link.
std::optional<FileFailure> createFileIfMissing(const std::string& path);

// Replaces the file at `path` with `bytes`, or creates it: they go to a new
// temporary file beside it (".<name>.sorarito-tmp-XXXXXX"), which is then
// renamed over it, so the old file stays whole until the new one is complete.
// The new file keeps the old one's permissions, owner and group; where the
// owner or the group cannot be given to it (EPERM), the file is left as it
// is. Refused when anything but a regular file stands at `path`, and when
// the file's owner may not write it or read it, even for root; a link
// swapped in meanwhile is replaced itself, never written through. Once it
// has replaced the file, it removes the leftover temporary files of earlier
// replacements cut short.
std::optional<FileFailure> replaceFile(const std::string& path, const std::string& bytes);

// Why replaceFile would leave the file at `path` as it is, by what stands
// there and its owner's permissions alone; none when nothing stands there.
std::optional<FileFailure> replaceRefusal(const std::string& path);

// Writes `bytes` over the start of the regular file at `path`, leaving the
// rest as it is. Refused as replaceFile refuses a file its owner may not
// write or read.
std::optional<FileFailure> writeOverStart(const std::string& path, const std::string& bytes);

// Removes the regular file at `path`, or the symbolic link there itself,
// never its target. Anything else is left and refused; nothing standing
// there is no failure.
std::optional<FileFailure> removeFile(const std::string& path);

// Removes the temporary files of interrupted replacements of `path` (regular
// files named exactly as replaceFile names them for `path`) last changed more
// than `age` ago: a replacement takes far less, so an older one was cut
// short. Nothing else beside `path` is ever removed.
inline constexpr std::chrono::seconds kLeftoverTemporaryAge{60};
void removeLeftoverTemporaryFiles(const std::string& path,
                                  std::chrono::seconds age = kLeftoverTemporaryAge);

}  // namespace sorarito
