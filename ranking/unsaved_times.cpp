/*
 * Keeps a list of times waiting to be written: load lays them over the file's records in memory,
 * and save or clear empties the list once its write has succeeded.
 */
#include "ranking/unsaved_times.h"

#include "ranking/new_time_entry.h"

namespace sorarito {

RankingTable UnsavedTimes::load(const QString& path) const {
    RankingTable table = loadRanking(path);
    for (const RankingEntry& entry : entries_) {
        enterRanking(table, entry.level, entry.seconds, entry.name);
    }
    return table;
}

SaveResult UnsavedTimes::save(const QString& path, const std::optional<RankingEntry>& newEntry,
                              const LockWait& wait) {
    if (newEntry) {
        // Queued before the write, so that a failed save leaves it in the list.
        entries_.push_back(*newEntry);
    }
    SaveResult result = saveRanking(path, entries_, wait);
    if (result.saved) {
        entries_.clear();
    }
    return result;
}

SaveResult UnsavedTimes::clear(const QString& path, const LockWait& wait) {
    SaveResult result = clearRanking(path, wait);
    if (result.saved) {
        entries_.clear();
    }
    return result;
}

}  // namespace sorarito
