#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ranking/ranking_file.h"
#include "ranking/ranking_table.h"

namespace sorarito {

// The new times of this run that a failed save could not write into the
// ranking file (a lock that another copy held too long, a full disk): each
// later save enters them again, until one succeeds, so that no time is lost
// for a passing fault. The game tries once more when it ends.
class UnsavedTimes {
  public:
    // The file's records with the unsaved times entered, as they will be.
    RankingTable load(const QString& path) const;

    // Saves the unsaved times and then `newEntry`, if any. A failed save keeps
    // them all for the next one.
    SaveResult save(const QString& path, const std::optional<RankingEntry>& newEntry,
                    const LockWait& wait);

    // A completed clear erases the unsaved times with the file's.
    SaveResult clear(const QString& path, const LockWait& wait);

    bool empty() const { return entries_.empty(); }

  private:
    std::vector<RankingEntry> entries_;
};

}  // namespace sorarito
