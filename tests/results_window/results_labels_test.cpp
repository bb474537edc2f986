/*
 * Checks the strings and the entry rank that resultsLabels derives from a RunRecords, a ranking
 * table and an optional entry row. The entry rank counts from zero within the level's five rows,
 * and has no value when no row was entered. The tests start from a table of blank names and empty
 * times and overwrite just the rows they need.
 */
#include "results_window/results_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace sorarito {
namespace {

RankingTable emptyTable() {
    RankingTable table;
    // An empty time is not shown as zero: the untouched rows below come out as 1:00:00.
    table.rankTimes.fill(kEmptyTime);
    table.rankNames.fill(std::string(10, ' '));
    return table;
}

TEST(ResultsLabels, ShowTheLevelsRankingTheRunsBestAndTheNewTime) {
    RunRecords shared;
    shared.level = 2;
    shared.newTime = 75;
    shared.yourBest[2] = {75, 3599, 3600, 1, 1};
    RankingTable table = emptyTable();
    table.rankNames[10] = "ABC       ";
    table.rankTimes[10] = 75;
    table.rankNames[14] = "";
    table.rankTimes[14] = 32767;
    // Belongs to level 1, so it must not turn up among the names of level 2.
    table.rankNames[9] = "level 1   ";

    const ResultsLabels labels = resultsLabels(shared, table, 14);
    EXPECT_EQ(labels.ranks, (std::array<std::string, 5>{" 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(labels.names, (std::array<std::string, 5>{"ABC       ", "          ", "          ",
                                                        "          ", ""}));
    EXPECT_EQ(labels.times,
              (std::array<std::string, 5>{"0:01:15", "1:00:00", "1:00:00", "1:00:00", "9:06:07"}));
    EXPECT_EQ(labels.runRanks[1], " 2");
    EXPECT_EQ(labels.runRanks[2], " 3");
    EXPECT_EQ(labels.runTimes, (std::array<std::string, 3>{"0:01:15", "0:59:59", "1:00:00"}));
    EXPECT_EQ(labels.newTime, "0:01:15");
    // Row 14 less the level's first row, 2 * 5 = 10, is rank 4.
    EXPECT_EQ(labels.entryRank, 4);
}

TEST(ResultsLabels, AskForTheNameOfTheEnteredRankAtEveryLevel) {
    // The row counts through the whole table, the rank within one level: {1, 7} gives 7 - 1 * 5 =
    // 2.
    const struct {
        std::int16_t level;
        int entryRow;
        int entryRank;
    } cases[] = {{0, 0, 0}, {1, 7, 2}, {2, 10, 0}, {2, 14, 4}};
    for (const auto& c : cases) {
        RunRecords shared;
        shared.level = c.level;
        shared.newTime = 10;
        EXPECT_EQ(resultsLabels(shared, emptyTable(), c.entryRow).entryRank, c.entryRank)
            << c.entryRow;
    }
}

TEST(ResultsLabels, AskNoNameWhenNoTimeEnteredTheRanking) {
    RunRecords shared;  // opened from the menu: no new time
    const ResultsLabels labels = resultsLabels(shared, emptyTable(), std::nullopt);
    EXPECT_FALSE(labels.entryRank.has_value());
    EXPECT_EQ(labels.newTime, "0:00:00");
}

}  // namespace
}  // namespace sorarito
