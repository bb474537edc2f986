/*
 * Checks how resultsLabels turns a run's state, a ranking table and an optional entry row into
 * display strings. The table is flat: each level owns five consecutive rows, so a level's ranking
 * starts at row level * 5. The first test follows one table through to its strings, the second
 * varies level and entry row, and the last passes no entry row.
 */
#include "records/results_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace sorarito {
namespace {

RankingTable emptyTable() {
    RankingTable table;
    table.rankTimes.fill(kEmptyTime);
    table.rankNames.fill(std::string(10, ' '));
    return table;
}

TEST(ResultsLabels, ShowTheLevelsRankingTheRunsBestAndTheNewTime) {
    SharedState shared;
    shared.level = 2;
    shared.newTime = 75;
    // 3599 and 3600 sit on either side of the hour and must show as 0:59:59 and 1:00:00. The run's
    // list shows three times, so the trailing 1s must not appear.
    shared.yourBest[2] = {75, 3599, 3600, 1, 1};
    RankingTable table = emptyTable();
    table.rankNames[10] = "ABC       ";
    table.rankTimes[10] = 75;
    table.rankNames[14] = "ここです！";
    // The largest signed 16-bit value: 9 * 3600 + 6 * 60 + 7, shown as 9:06:07.
    table.rankTimes[14] = 32767;
    // The last row of level 1, directly before level 2's rows 10 to 14, catches an offset that is
    // one too low.
    table.rankNames[9] = "level 1   ";

    const ResultsLabels labels = resultsLabels(shared, table, 14);
    EXPECT_EQ(labels.kyub, "上級");
    EXPECT_EQ(labels.jyun, (std::array<std::string, 5>{" 1", " 2", " 3", " 4", " 5"}));
    EXPECT_EQ(labels.namae, (std::array<std::string, 5>{"ABC       ", "          ", "          ",
                                                        "          ", "ここです！"}));
    EXPECT_EQ(labels.jikan,
              (std::array<std::string, 5>{"0:01:15", "1:00:00", "1:00:00", "1:00:00", "9:06:07"}));
    EXPECT_EQ(labels.jyun1, (std::array<std::string, 3>{"１", " 2", " 3"}));
    EXPECT_EQ(labels.jikan1, (std::array<std::string, 3>{"0:01:15", "0:59:59", "1:00:00"}));
    EXPECT_EQ(labels.jikan9, "0:01:15");
    EXPECT_TRUE(labels.asksForName);
    EXPECT_EQ(labels.label6, " 5番です。名前を入力して下さい。");
}

TEST(ResultsLabels, NameTheLevelAndPromptForTheEnteredRank) {
    const struct {
        std::int16_t level;
        int entryRow;
        const char* kyub;
        const char* prompt;
    } cases[] = {{0, 0, "初級", " 1番です。名前を入力して下さい。"},
                 {1, 7, "中級", " 3番です。名前を入力して下さい。"},
                 {2, 10, "上級", " 1番です。名前を入力して下さい。"}};
    for (const auto& c : cases) {
        SharedState shared;
        shared.level = c.level;
        shared.newTime = 10;
        const ResultsLabels labels = resultsLabels(shared, emptyTable(), c.entryRow);
        EXPECT_EQ(labels.kyub, c.kyub);
        EXPECT_EQ(labels.label6, c.prompt);
    }
}

TEST(ResultsLabels, AskNoNameWhenNoTimeEnteredTheRanking) {
    SharedState shared;  // opened from the menu: no new time
    const ResultsLabels labels = resultsLabels(shared, emptyTable(), std::nullopt);
    EXPECT_FALSE(labels.asksForName);
    EXPECT_EQ(labels.jikan9, "0:00:00");
}

}  // namespace
}  // namespace sorarito
