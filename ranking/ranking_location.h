#pragma once

#include <QString>

namespace sorarito {

inline constexpr char kRankingFileName[] = "73526.rnk";

// Where the ranking file is read and written: beside the executable, unless a
// save cannot replace it there (the directory or the file cannot be written,
// or something other than a regular file, a link too, stands in its place); then under
// the same name in the user's data directory. Without a data directory (no
// home) it stays beside the program, where saves then fail.
QString rankingFilePath();

// The choice behind rankingFilePath(); `dataDir` is empty when there is none.
// When the data directory is used and holds no ranking file yet, the records
// of the one beside the program, if any, are copied there first, so that
// they are kept.
QString chooseRankingFilePath(const QString& programDir, const QString& dataDir);

}  // namespace sorarito
