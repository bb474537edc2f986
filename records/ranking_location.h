#pragma once

#include <QString>

namespace sorarito {

inline constexpr char kRankingFileName[] = "73526.rnk";

// Where the ranking file is read and written: beside the executable, or in
// the user's data directory when the executable's directory cannot be written.
QString rankingFilePath();

// The choice behind rankingFilePath(). When the data directory is used and holds
// no ranking file yet, the one beside the executable, if any, is copied there
// first, so that its records are kept.
QString chooseRankingFilePath(const QString& programDir, bool programDirWritable,
                              const QString& dataDir);

}  // namespace sorarito
