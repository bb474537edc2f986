#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/ranking_table.h"
#include "rules/shared_state.h"

namespace sorarito {

inline constexpr int kRunRanksShown = 3;

// The texts of the results window's labels once a new time, if any, has been
// entered. All texts are UTF-8.
struct ResultsLabels {
    std::string kyub;                              // the level's name
    std::array<std::string, kRanksPerLevel> jyun;  // " 1" to " 5"
    std::array<std::string, kRanksPerLevel> namae;
    std::array<std::string, kRanksPerLevel> jikan;
    std::array<std::string, kRunRanksShown> jyun1;  // "１", " 2", " 3"
    std::array<std::string, kRunRanksShown> jikan1;
    std::string jikan9;        // the time just solved
    bool asksForName = false;  // Label6 and Text1 shown
    std::string label6;        // the name prompt, when shown
};

// `entryRow` is the ranking row the new time entered, if it did.
ResultsLabels resultsLabels(const SharedState& shared, const RankingTable& table,
                            std::optional<int> entryRow);

}  // namespace sorarito
