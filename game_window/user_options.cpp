/*
 * Keeps the options as lines in memory, read once on construction and written back whole on each
 * change. Lookups use these lines alone, so what another program writes to the file meanwhile goes
 * unnoticed, and the next setText replaces it. With an empty path, or after a read failure other
 * than a system error, changes last only as long as the object.
 */
#include "game_window/user_options.h"

#include "files/regular_file.h"
#include "files/user_directories.h"
#include "local_paths/local_path.h"
#include "window_common/file_failure_text.h"

namespace sorarito {
namespace {

// The options take a few lines: a larger file is not the game's.
constexpr std::int64_t kLargestOptionsFile = 64 * 1024;

// Empty when there is no configuration directory (no home).
QString standardPath() {
    const std::optional<std::string> directory = gameConfigDirectory();
    return directory ? pathFromLocal(pathWithin(*directory, "sorarito.conf")) : QString();
}

}  // namespace

UserOptions::UserOptions() : UserOptions(standardPath()) {}

UserOptions::UserOptions(const QString& path) : path_(path) {
    if (path_.isEmpty()) {
        writable_ = false;
        return;
    }
    const FileRead read = readFileStart(localPath(path_), kLargestOptionsFile + 1);
    if (!read.start) {
        writable_ = read.failure.kind == FileFailure::Kind::SystemError;
        qWarning("Using the default options: the settings file %s cannot be read: %s",
                 qUtf8Printable(path_), qUtf8Printable(fileFailureText(read.failure)));
        return;
    }
    // A file of exactly 65536 bytes still passes; one of 65537 does not. Writing stays on here, so
    // the next setText replaces the large file with only the options set since.
    if (read.start->size > kLargestOptionsFile) {
        qWarning("Using the default options: the settings file %s is too large",
                 qUtf8Printable(path_));
        return;
    }
    lines_ = readOptionsText(read.start->bytes);
}

bool UserOptions::flag(std::string_view key, bool defaultValue) const {
    const std::string_view value = optionValue(lines_, key);
    // The match is exact: "True" or "1" gives the default.
    if (value == "true") {
        return true;
    }
    return value == "false" ? false : defaultValue;
}

void UserOptions::setFlag(std::string_view key, bool on) {
    setText(key, on ? "true" : "false");
}

std::string UserOptions::text(std::string_view key) const {
    return std::string(optionValue(lines_, key));
}

void UserOptions::setText(std::string_view key, std::string_view text) {
    // Comes before the check for writing, so that flag and text give the new value even when it
    // cannot be saved.
    setOption(lines_, key, text);
    if (!writable_) {
        return;
    }
    const std::string file = localPath(path_);
    // The directory may not exist before the first save. A path without a slash lies in the
    // current directory and needs none made.
    if (const std::size_t slash = file.rfind('/'); slash != std::string::npos) {
        makeDirectories(file.substr(0, slash));
    }
    if (const auto failure = replaceFile(file, optionsText(lines_))) {
        qWarning("Could not save the options in %s: %s", qUtf8Printable(path_),
                 qUtf8Printable(fileFailureText(*failure)));
    }
}

}  // namespace sorarito
