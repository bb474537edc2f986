#include "saved_games/game_file.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/user_directories.h"
#include "local_paths/local_path.h"

namespace sorarito {
namespace {

GameFileChange changeResult(const std::optional<FileFailure>& failure) {
    if (failure) {
        return {false, *failure};
    }
    return {};
}

}  // namespace

QString currentGamePath() {
    const std::optional<std::string> directory = gameDataDirectory();
    if (!directory) {
        return {};
    }
    makeDirectories(*directory);
    return pathFromLocal(pathWithin(*directory, "current-game.sorarito"));
}

GameFileRead loadGameFile(const QString& path) {
    const std::string file = localPath(path);
    // One byte past the most a game file holds tells a longer file.
    const FileRead read = readFileStart(file, static_cast<std::int64_t>(kGameFileBytes) + 1);
    if (!read.start) {
        return {std::nullopt, {.file = read.failure}};
    }
    if (read.start->size > static_cast<std::int64_t>(kGameFileBytes)) {
        return {std::nullopt, {.kind = GameFileFault::Kind::TooLarge}};
    }
    // A missing file reads as no bytes.
    if (read.start->bytes.empty() && standingAt(file) == PathStanding::Missing) {
        return {std::nullopt, {.file = {FileFailure::Kind::SystemError, ENOENT}}};
    }
    return readGameFileText(read.start->bytes);
}

GameFileChange saveGameFile(const QString& path, const SavedGame& game) {
    // An empty path names no file, as open() says; a replacement's temporary
    // file would land in the working directory.
    if (path.isEmpty()) {
        return changeResult(FileFailure{FileFailure::Kind::SystemError, ENOENT});
    }
    return changeResult(replaceFile(localPath(path), gameFileText(game)));
}

GameFileChange removeGameFile(const QString& path) {
    return changeResult(removeFile(localPath(path)));
}

}  // namespace sorarito
