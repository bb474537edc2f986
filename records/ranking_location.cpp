#include "records/ranking_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

#include "records/ranking_file.h"

namespace sorarito {
namespace {

// Asks the system, so that a read-only mount counts too, and root may write
// where the permissions say otherwise.
bool mayWrite(const QString& path, int mode = W_OK) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// A save writes a lock file and a temporary file beside the ranking file and
// renames the temporary one over it.
bool takesSaves(const QString& dir, const QString& file) {
    if (!mayWrite(dir, W_OK | X_OK)) {
        return false;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) && mayWrite(file);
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
    if (!QFile::exists(inDataDir) && QFile::exists(besideProgram)) {
        copyRankingRecords(besideProgram, inDataDir);
    }
    return inDataDir;
}

}  // namespace sorarito
