#include "records/ranking_location.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "files/regular_file.h"
#include "records/ranking_file.h"
#include "window_common/file_failure_text.h"

namespace sorarito {
namespace {

// Asks the system, so that a read-only mount counts too, and root may write
// where the permissions say otherwise.
bool mayWrite(const QString& path, int mode = W_OK) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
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
            return mayWrite(file);
        case PathStanding::SymbolicLink:
        case PathStanding::Other:
            break;
    }
    return false;
}

}  // namespace

QString rankingFilePath() {
    return chooseRankingFilePath(QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString chooseRankingFilePath(const QString& programDir, const QString& dataDir) {
    const QString besideProgram = QDir(programDir).filePath(kRankingFileName);
    if (takesSaves(programDir, besideProgram)) {
        return besideProgram;
    }
    QDir().mkpath(dataDir);
    const QString inDataDir = QDir(dataDir).filePath(kRankingFileName);
    if (standingOf(inDataDir) == PathStanding::Missing &&
        standingOf(besideProgram) == PathStanding::RegularFile) {
        copyRankingRecords(besideProgram, inDataDir);
    }
    return inDataDir;
}

}  // namespace sorarito
