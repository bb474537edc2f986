#include "records/results_labels.h"

#include "rules/text_format.h"

namespace sorarito {

ResultsLabels resultsLabels(const SharedState& shared, const RankingTable& table,
                            std::optional<int> entryRow) {
    ResultsLabels labels;
    labels.kyub = kLevelNames[static_cast<std::size_t>(shared.level)];
    const int firstRow = kRanksPerLevel * shared.level;
    for (int rank = 0; rank < kRanksPerLevel; ++rank) {
        labels.jyun[rank] = numberText(rank + 1);
        labels.namae[rank] = table.rankNames[firstRow + rank];
        labels.jikan[rank] = timeDisplay(table.rankTimes[firstRow + rank]);
    }
    for (int slot = 0; slot < kRunRanksShown; ++slot) {
        // The first rank keeps its designed full-width digit.
        labels.jyun1[slot] = slot == 0 ? "１" : numberText(slot + 1);
        labels.jikan1[slot] = timeDisplay(shared.yourBest[shared.level][slot]);
    }
    labels.jikan9 = timeDisplay(shared.newTime);
    labels.asksForName = entryRow.has_value();
    if (entryRow) {
        labels.label6 =
            numberText(*entryRow % kRanksPerLevel + 1) + "番です。名前を入力して下さい。";
    }
    return labels;
}

}  // namespace sorarito
