#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ranking/ranking_table.h"
#include "ranking/run_records.h"

namespace sorarito {

// In both lists a new time goes before an older time equal to it, and the
// list's last entry drops out.

// Enters `seconds` into a level's three best of the run (slots 0 to 2).
void enterRunBest(std::array<std::int16_t, kYourBestSlots>& levelBest, std::int16_t seconds);

// Enters `seconds` with `name` into the level's block of the ranking; the rows
// below it move down a rank with their stored bytes, and the other levels'
// rows stay as they are. Returns the row it entered, if any.
std::optional<int> enterRanking(RankingTable& table, int level, std::int16_t seconds,
                                const std::string& name);

// Enters the waiting `newTime`, if any, into the run's list and the ranking,
// the latter with a blank name until the player's is known. Returns the
// ranking row it entered.
std::optional<int> insertNewTime(RunRecords& shared, RankingTable& table);

}  // namespace sorarito
