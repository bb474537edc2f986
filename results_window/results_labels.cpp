/*
 * Gathers the texts of one level's results rows from the ranking table and the run's records.
 */
#include "results_window/results_labels.h"

#include "window_common/text_format.h"

namespace sorarito {

ResultsLabels resultsLabels(const RunRecords& shared, const RankingTable& table,
                            std::optional<int> entryRow) {
    ResultsLabels labels;
    const auto level = static_cast<std::size_t>(shared.level);
    // The levels' rows follow one another in one table: with five ranks per level, level 2 starts
    // at row 10.
    const std::size_t firstRow = kRanksPerLevel * level;
    for (std::size_t rank = 0; rank < kRanksPerLevel; ++rank) {
        labels.ranks[rank] = numberText(static_cast<int>(rank) + 1);
        labels.names[rank] = table.rankNames[firstRow + rank];
        labels.times[rank] = timeDisplay(table.rankTimes[firstRow + rank]);
    }
    for (std::size_t slot = 0; slot < kRunBestTimes; ++slot) {
        if (slot > 0) {
            labels.runRanks[slot] = numberText(static_cast<int>(slot) + 1);
        }
        labels.runTimes[slot] = timeDisplay(shared.yourBest[level][slot]);
    }
    labels.newTime = timeDisplay(shared.newTime);
    labels.newSeconds = shared.newTime;
    if (entryRow) {
        // The row counts across all levels, so row 12 gives 12 % 5 = 2, the third rank.
        labels.entryRank = *entryRow % kRanksPerLevel;
    }
    return labels;
}

}  // namespace sorarito
