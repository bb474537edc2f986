/*
 * Turns the shown level's block of the ranking table, the run's times and the time just solved
 * into label texts, changing none of them.
 */
#include "records/results_labels.h"

#include "window_common/text_format.h"

namespace sorarito {

ResultsLabels resultsLabels(const RunRecords& shared, const RankingTable& table,
                            std::optional<int> entryRow) {
    ResultsLabels labels;
    // Level 2 starts at row 10, so its ranks read rows 10 to 14.
    const int firstRow = kRanksPerLevel * shared.level;
    for (int rank = 0; rank < kRanksPerLevel; ++rank) {
        labels.ranks[rank] = numberText(rank + 1);
        labels.names[rank] = table.rankNames[firstRow + rank];
        labels.times[rank] = timeDisplay(table.rankTimes[firstRow + rank]);
    }
    for (int slot = 0; slot < kRunRanksShown; ++slot) {
        if (slot > 0) {
            labels.runRanks[slot] = numberText(slot + 1);
        }
        labels.runTimes[slot] = timeDisplay(shared.yourBest[shared.level][slot]);
    }
    labels.newTime = timeDisplay(shared.newTime);
    if (entryRow) {
        // Row 12 gives 2, the third rank counted from 0.
        labels.entryRank = *entryRow % kRanksPerLevel;
    }
    return labels;
}

}  // namespace sorarito
