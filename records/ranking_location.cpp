#include "records/ranking_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sorarito {

QString rankingFilePath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return chooseRankingFilePath(programDir, QFileInfo(programDir).isWritable(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString chooseRankingFilePath(const QString& programDir, bool programDirWritable,
                              const QString& dataDir) {
    const QString besideProgram = QDir(programDir).filePath(kRankingFileName);
    if (programDirWritable) {
        return besideProgram;
    }
    QDir().mkpath(dataDir);
    const QString inDataDir = QDir(dataDir).filePath(kRankingFileName);
    if (!QFile::exists(inDataDir) && QFile::exists(besideProgram)) {
        // The copy keeps the original's permissions; it must take saves.
        QFile::copy(besideProgram, inDataDir);
        QFile::setPermissions(inDataDir, QFile::permissions(inDataDir) | QFile::WriteOwner);
    }
    return inDataDir;
}

}  // namespace sorarito
