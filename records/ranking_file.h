#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "records/ranking_table.h"

namespace sorarito {

// The ranking file on disk. Nothing is held open between the calls: each
// reads the file afresh, and saves replace it as a whole, so an interrupted
// or failed save leaves the complete old file. None of them reports a failure
// to the player; a file that cannot be read reads as empty records.

// Reads the ranking file, first creating it empty if it is missing.
RankingTable loadRanking(const QString& path);

// A new time as it entered the ranking, with the name typed for it.
struct RankingEntry {
    int level = 0;
    std::int16_t seconds = 0;
    std::string name;  // UTF-8
};

// Writes all 15 records back. Under a lock file beside the ranking file, the
// file is read again and `entry` enters that level's block of it, so that a
// second running copy's save in the meantime is kept too.
bool saveRanking(const QString& path, const std::optional<RankingEntry>& entry);

// Overwrites all 15 records with empty ones.
bool clearRanking(const QString& path);

}  // namespace sorarito
