/*
 * Keeps two ascending lists, the run's best times and a level's block of the ranking, by finding
 * the first entry that is not faster and shifting the rest down; insertNewTime feeds both and
 * leaves newTime set.
 */
#include "ranking/new_time_entry.h"

#include <algorithm>

namespace sorarito {

void enterRunBest(std::array<std::int16_t, kYourBestSlots>& levelBest, std::int16_t seconds) {
    const auto used = levelBest.begin() + kRunBestTimes;
    const auto slot = std::find_if(levelBest.begin(), used,
                                   [seconds](std::int16_t best) { return best >= seconds; });
    if (slot == used) {
        return;
    }
    // With 40, 55, 70 in the slots, entering 55 gives 40, 55, 55.
    std::move_backward(slot, used - 1, used);
    *slot = seconds;
}

std::optional<int> enterRanking(RankingTable& table, int level, std::int16_t seconds,
                                const std::string& name) {
    const std::size_t first = kRanksPerLevel * static_cast<std::size_t>(level);
    const std::size_t last = first + kRanksPerLevel - 1;
    for (std::size_t row = first; row <= last; ++row) {
        if (table.rankTimes[row] >= seconds) {
            // Copies from the bottom up, so that each row is read before it is overwritten.
            for (std::size_t to = last; to > row; --to) {
                table.rankTimes[to] = table.rankTimes[to - 1];
                table.rankNames[to] = table.rankNames[to - 1];
                table.storedRecords[to] = table.storedRecords[to - 1];
            }
            table.rankTimes[row] = seconds;
            table.rankNames[row] = name;
            // The bytes here still belong to the entry just displaced.
            table.storedRecords[row].clear();
            // An index into the whole table, not a rank within the level.
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

std::optional<int> insertNewTime(RunRecords& shared, RankingTable& table) {
    // Zero stands for no waiting time, so neither list changes.
    if (shared.newTime == 0) {
        return std::nullopt;
    }
    enterRunBest(shared.yourBest[static_cast<std::size_t>(shared.level)], shared.newTime);
    return enterRanking(table, shared.level, shared.newTime, "");
}

}  // namespace sorarito
