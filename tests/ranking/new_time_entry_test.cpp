/*
 * Checks how a run's new time is entered in two lists: a level's five rows in the ranking and the
 * run's own three best times for that level. The first tests drive each insertion alone and
 * compare the block afterwards; the last ones call insertNewTime, which works on both lists, and
 * show that one list can take a time the other refuses. Both lists hold the shortest time first,
 * and a new time goes ahead of an equal old one. Row numbers count through the whole table, so
 * level 1 has rows 5 to 9.
 */
#include "ranking/new_time_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sorarito {
namespace {

using Block = std::array<std::int16_t, kRanksPerLevel>;

// A table whose level 1 holds the given times with names "a" to "e"; the
// other levels hold times and names of their own.
RankingTable tableWithLevel1(const Block& times) {
    RankingTable table;
    // Rows outside level 1 get times from 10 up and names such as "other12", each different from
    // the next, so a shift that strays into a neighbouring level shows. Rows 5 to 9 are
    // overwritten by the second loop.
    for (std::size_t row = 0; row < kRankingRows; ++row) {
        table.rankTimes[row] = static_cast<std::int16_t>(10 + row);
        table.rankNames[row] = "other" + std::to_string(row);
    }
    for (std::size_t rank = 0; rank < kRanksPerLevel; ++rank) {
        table.rankTimes[5 + rank] = times[rank];
        table.rankNames[5 + rank] = std::string(1, static_cast<char>('a' + rank));
    }
    return table;
}

Block level1Times(const RankingTable& table) {
    Block times;
    std::copy_n(table.rankTimes.begin() + 5, kRanksPerLevel, times.begin());
    return times;
}

std::vector<std::string> level1Names(const RankingTable& table) {
    return {table.rankNames.begin() + 5, table.rankNames.begin() + 10};
}

// `row` is the index in the whole table, 5 for the first rank of level 1, and nullopt when the
// time is not entered. `names` holds the level's names after the call, which shows that names and
// times move together.
struct RankingCase {
    const char* what;
    Block before;
    std::int16_t seconds;
    std::optional<int> row;
    Block after;
    std::vector<std::string> names;
};

class RankingEntry : public testing::TestWithParam<RankingCase> {};

TEST_P(RankingEntry, ShiftsOnlyTheLevelsBlock) {
    const RankingCase& c = GetParam();
    RankingTable table = tableWithLevel1(c.before);
    // Copied before the call, since enterRanking changes the table in place.
    const RankingTable untouched = table;
    EXPECT_EQ(enterRanking(table, 1, c.seconds, "new"), c.row);
    EXPECT_EQ(level1Times(table), c.after);
    EXPECT_EQ(level1Names(table), c.names);
    for (const std::size_t row :
         std::initializer_list<std::size_t>{0, 1, 2, 3, 4, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(table.rankTimes[row], untouched.rankTimes[row]) << row;
        EXPECT_EQ(table.rankNames[row], untouched.rankNames[row]) << row;
    }
}

// An empty row counts as a time of 3600 seconds, so a run of exactly 3600 still gets in and one of
// 3601 does not.
constexpr std::int16_t E = kEmptyTime;

// The place comes from comparing times alone. With 200 against 100, 200, 300, 400, 500, the new
// time takes row 6, the old 200 moves to row 7 and the 500 with its name "e" drops out. A negative
// time is the shortest and takes row 5. Times above 3600 are ordered like others: 5500 goes behind
// both 5000s and ahead of 6000, at row 8.
INSTANTIATE_TEST_SUITE_P(Cases, RankingEntry,
                         testing::Values(RankingCase{"empty level",
                                                     {E, E, E, E, E},
                                                     3600,
                                                     5,
                                                     {3600, E, E, E, E},
                                                     {"new", "a", "b", "c", "d"}},
                                         RankingCase{"longer than empty",
                                                     {E, E, E, E, E},
                                                     3601,
                                                     std::nullopt,
                                                     {E, E, E, E, E},
                                                     {"a", "b", "c", "d", "e"}},
                                         RankingCase{"tie at rank 2",
                                                     {100, 200, 300, 400, 500},
                                                     200,
                                                     6,
                                                     {100, 200, 200, 300, 400},
                                                     {"a", "new", "b", "c", "d"}},
                                         RankingCase{"rank 5",
                                                     {100, 200, 300, 400, 500},
                                                     450,
                                                     9,
                                                     {100, 200, 300, 400, 450},
                                                     {"a", "b", "c", "d", "new"}},
                                         RankingCase{"too slow",
                                                     {100, 200, 300, 400, 500},
                                                     501,
                                                     std::nullopt,
                                                     {100, 200, 300, 400, 500},
                                                     {"a", "b", "c", "d", "e"}},
                                         RankingCase{"negative",
                                                     {100, 200, 300, 400, 500},
                                                     -7,
                                                     5,
                                                     {-7, 100, 200, 300, 400},
                                                     {"new", "a", "b", "c", "d"}},
                                         RankingCase{"beyond empty rows",
                                                     {100, 5000, 5000, 6000, 7000},
                                                     5500,
                                                     8,
                                                     {100, 5000, 5000, 5500, 6000},
                                                     {"a", "b", "c", "new", "d"}}),
                         [](const testing::TestParamInfo<RankingCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // description may hold no other character than these and spaces, and
                             // no two may be equal.
                             std::string name = param.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Slots 3 and 4 hold 7 and 9, which are shorter than most of the new times yet neither take part
// in the comparison nor move. Entering 50 before 100, 200, 300 pushes out the 300, not the 9.
TEST(RunBestEntry, KeepsTheThreeBestAndLeavesTheUnusedSlots) {
    using Slots = std::array<std::int16_t, kYourBestSlots>;
    const struct {
        Slots before;
        std::int16_t seconds;
        Slots after;
    } cases[] = {
        {{E, E, E, 7, 9}, 100, {100, E, E, 7, 9}},
        {{100, 200, 300, 7, 9}, 200, {100, 200, 200, 7, 9}},  // the new time goes first
        {{100, 200, 300, 7, 9}, 50, {50, 100, 200, 7, 9}},
        {{100, 200, 300, 7, 9}, 300, {100, 200, 300, 7, 9}},
        {{100, 200, 300, 7, 9}, 301, {100, 200, 300, 7, 9}},
    };
    for (const auto& c : cases) {
        Slots slots = c.before;
        enterRunBest(slots, c.seconds);
        EXPECT_EQ(slots, c.after) << c.seconds;
    }
}

// The levels other than 1, and the last two slots of level 1, keep the empty time.
RunRecords sharedAtLevel1(std::int16_t newTime, std::array<std::int16_t, 3> level1Best) {
    RunRecords shared;
    for (auto& level : shared.yourBest) {
        level.fill(kEmptyTime);
    }
    shared.level = 1;
    shared.newTime = newTime;
    std::copy(level1Best.begin(), level1Best.end(), shared.yourBest[1].begin());
    return shared;
}

TEST(InsertNewTime, WithoutANewTimeChangesNeitherList) {
    // A new time of 0 means that there is none. Taken as a time, it would head both lists.
    RunRecords shared = sharedAtLevel1(0, {100, 200, 300});
    const RunRecords before = shared;
    RankingTable table = tableWithLevel1({E, E, E, E, E});
    const RankingTable tableBefore = table;
    EXPECT_EQ(insertNewTime(shared, table), std::nullopt);
    EXPECT_EQ(shared.yourBest, before.yourBest);
    EXPECT_EQ(table, tableBefore);
}

TEST(InsertNewTime, EntersTheRunsListButNotAFullRanking) {
    // 250 is slower than the fifth ranked time, 50, but shorter than the run's empty slots.
    RunRecords shared = sharedAtLevel1(250, {E, E, E});
    RankingTable table = tableWithLevel1({10, 20, 30, 40, 50});
    const RankingTable tableBefore = table;
    EXPECT_EQ(insertNewTime(shared, table), std::nullopt);
    EXPECT_EQ(shared.yourBest[1][0], 250);
    EXPECT_EQ(table, tableBefore);
}

// The window shows the placeholder until the player's name is known.
TEST(InsertNewTime, EntersTheRankingWithABlankNameButNotAFullRunsList) {
    RunRecords shared = sharedAtLevel1(250, {10, 20, 30});
    RankingTable table = tableWithLevel1({100, 200, 300, 400, 500});
    // 250 goes behind 100 and 200, so its place is 2 and its row is 5 + 2 = 7.
    EXPECT_EQ(insertNewTime(shared, table), 7);
    EXPECT_EQ(table.rankNames[7], "");
    EXPECT_EQ(table.rankTimes[7], 250);
    EXPECT_EQ(shared.yourBest[1][0], 10);
    EXPECT_EQ(shared.yourBest[1][2], 30);
    EXPECT_EQ(shared.yourBest[0][0], kEmptyTime);  // other levels untouched
    EXPECT_EQ(shared.newTime, 250);                // reset only when the window is left
}

}  // namespace
}  // namespace sorarito
