#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ranking/ranking_table.h"
#include "ranking/run_records.h"

namespace sorarito {

// What the results window's rows show once a new time, if any, has been
// entered: numbers, times and names. The window's own words (the level's
// name, the prompt, the first run rank's full-width "１", the placeholder of
// the new entry) come from the window. All texts are UTF-8.
struct ResultsLabels {
    std::array<std::string, kRanksPerLevel> ranks;  // " 1" to " 5"
    std::array<std::string, kRanksPerLevel> names;
    std::array<std::string, kRanksPerLevel> times;
    std::array<std::string, kRunBestTimes> runRanks;  // rank 1's is the window's
    std::array<std::string, kRunBestTimes> runTimes;
    std::string newTime;           // the time just solved
    std::int32_t newSeconds = 0;   // the same in seconds; 0 when none was
    std::optional<int> entryRank;  // 0 to 4: the rank whose name the window asks for
};

// `entryRow` is the ranking row the new time entered, if it did.
ResultsLabels resultsLabels(const RunRecords& shared, const RankingTable& table,
                            std::optional<int> entryRow);

}  // namespace sorarito
