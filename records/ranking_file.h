#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "records/ranking_table.h"

namespace sorarito {

// The ranking file on disk. Nothing is held open between the calls: each
// reads the file afresh, and a save replaces it as a whole, so an interrupted
// or failed save leaves the complete old file. Only the first 15 records are
// ever read into the table, and only a regular file is read at all: a FIFO, a
// device or a directory in the file's place is never opened for reading, so
// nothing blocks. Every failure is logged.

// Reads the ranking file, first creating it empty if it is missing. A file
// that cannot be read reads as empty records.
RankingTable loadRanking(const QString& path);

// A new time as it entered the ranking, with the name typed for it.
struct RankingEntry {
    int level = 0;
    std::int16_t seconds = 0;
    std::string name;  // UTF-8
};

// Whether a save or a clear was completed, and if not, the system's reason.
struct SaveResult {
    bool saved = true;
    QString reason;
};

// Writes all 15 records back. Under a lock file beside the ranking file, the
// file is read again and `entry` enters that level's block of it, so that a
// second running copy's save in the meantime is kept too.
SaveResult saveRanking(const QString& path, const std::optional<RankingEntry>& entry);

// Overwrites all 15 records with empty ones.
SaveResult clearRanking(const QString& path);

// Starts a new ranking file at `to` with the records of the one at `from`, if
// that is a regular file that can be read.
void copyRankingRecords(const QString& from, const QString& to);

}  // namespace sorarito
