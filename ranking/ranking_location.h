#pragma once

#include <QString>

namespace sorarito {

inline constexpr char kRankingFileName[] = "73526.rnk";

// Where the program runs from: a build tree or a folder of its own, or the
// directory an install put it in (isInstalledProgram()).
enum class ProgramPlace { OwnFolder, Installed };

// Where the ranking file is read and written. An installed program never
// writes beside itself, whoever runs it: the file lives under the same name
// in the user's data directory. Elsewhere it lives beside the executable,
// unless a save cannot replace it there (the directory or the file cannot be
// written, or something other than a regular file, a link too, stands in its
// place); then in the data directory too. Without a data directory (no home
// at all) it stays beside the program, installed or not, where such a user
// can seldom write.
QString rankingFilePath();

// The choice behind rankingFilePath(); `dataDir` is empty when there is none.
// When the data directory is used and holds no ranking file yet, the records
// of the one beside the program, if any, are copied there first, so that
// they are kept; the one beside the program is only read.
QString chooseRankingFilePath(const QString& programDir, const QString& dataDir,
                              ProgramPlace place);

}  // namespace sorarito
