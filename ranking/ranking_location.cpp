#include "ranking/ranking_location.h"

#include <unistd.h>

#include <QCoreApplication>

#include "files/regular_file.h"
#include "files/user_directories.h"
#include "local_paths/local_path.h"
#include "ranking/ranking_file.h"

namespace sorarito {
namespace {

// Asks the system, so that a read-only mount counts too, and root may write
// where the permissions say otherwise.
bool mayWrite(const QString& path, int mode = W_OK) {
    return ::access(localPath(path).c_str(), mode) == 0;
}

// Joined as bytes: QDir would re-encode a path that is not UTF-8.
QString rankingFileIn(const QString& directory) {
    return pathFromLocal(pathWithin(localPath(directory), kRankingFileName));
}

PathStanding standingOf(const QString& path) {
    return standingAt(localPath(path));
}

// A save writes a lock file and a temporary file beside the ranking file and
// renames the temporary one over it. A link in the file's place is never
// followed: it may lead to any file of whoever runs the game.
bool takesSaves(const QString& dir, const QString& file) {
    if (!mayWrite(dir, W_OK | X_OK)) {
        return false;
    }
    switch (standingOf(file)) {
        case PathStanding::Missing:
            return true;
        case PathStanding::RegularFile:
            // A file its owner made read-only is not written even by root.
            return mayWrite(file) && !replaceRefusal(localPath(file));
        case PathStanding::SymbolicLink:
        case PathStanding::Other:
            break;
    }
    return false;
}

}  // namespace

QString rankingFilePath() {
    const std::optional<std::string> programDir = programDirectory();
    const std::optional<std::string> dataDir = gameDataDirectory();
    const ProgramPlace place = programDir && isInstalledProgram(*programDir)
                                   ? ProgramPlace::Installed
                                   : ProgramPlace::OwnFolder;
    return chooseRankingFilePath(
        programDir ? pathFromLocal(*programDir) : QCoreApplication::applicationDirPath(),
        dataDir ? pathFromLocal(*dataDir) : QString(), place);
}

QString chooseRankingFilePath(const QString& programDir, const QString& dataDir,
                              ProgramPlace place) {
    const QString besideProgram = rankingFileIn(programDir);
    if (dataDir.isEmpty() ||
        (place == ProgramPlace::OwnFolder && takesSaves(programDir, besideProgram))) {
        return besideProgram;
    }
    makeDirectories(localPath(dataDir));
    const QString inDataDir = rankingFileIn(dataDir);
    if (standingOf(inDataDir) == PathStanding::Missing &&
        standingOf(besideProgram) == PathStanding::RegularFile) {
        copyRankingRecords(besideProgram, inDataDir);
    }
    return inDataDir;
}

}  // namespace sorarito
