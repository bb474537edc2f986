#include "engine/sight.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "board_fixtures.h"

namespace sorarito {
namespace {

using test::boardWith;
using test::Placement;

using Coordinates = std::pair<int, int>;

struct SightCase {
    const char* name;
    std::vector<Placement> placements;
    std::map<Coordinates, CellCode> expectedViews;  // viewing cells not named here see nobody
};

class SightCaseTest : public testing::TestWithParam<SightCase> {};

TEST_P(SightCaseTest, ViewsOfEveryViewingCell) {
    const SightCase& c = GetParam();
    Board board;
    for (const Placement& p : c.placements) {
        board.set({p.x, p.y}, p.code);
    }
    const Views seen = views(board);

    for (std::size_t i = 0; i < kViewCount; ++i) {
        const Cell cell = kViewingCells[i];
        const auto expected = c.expectedViews.find({cell.x, cell.y});
        const CellCode view = expected == c.expectedViews.end() ? kEmpty : expected->second;
        EXPECT_EQ(int(seen[i]), int(view)) << "viewing cell (" << cell.x << ", " << cell.y << ")";
    }
}

const CellCode A = 1, B = 2, C = 3, D = 4, E = 5;

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SightCaseTest,
    testing::Values(
        // Around the mirror: right along row 2, then up column 3. The lines of
        // (3, 0) and (9, 2) turn at the mirror and leave at each other.
        SightCase{"SlashMirrorAndB",
                  {{3, 2, kSlashMirror}, {3, 6, B}},
                  {{{0, 2}, B}, {{0, 6}, B}, {{9, 6}, B}, {{3, 9}, B}}},
        // "＼" in the start cell sends (0, 5) down column 1 at once.
        SightCase{"MirrorInStartCell",
                  {{1, 5, kBackslashMirror}, {1, 2, C}},
                  {{{0, 2}, C}, {{0, 5}, C}, {{9, 2}, C}, {{1, 0}, C}, {{1, 9}, kEmpty}}},
        // Codes no symbol has are passed through like an empty cell.
        SightCase{"UnknownCodesArePassedThrough",
                  {{2, 4, 8}, {3, 4, 200}, {4, 4, 255}, {6, 4, A}},
                  {{{0, 4}, A}, {{9, 4}, A}, {{6, 0}, A}, {{6, 9}, A}}},
        SightCase{"TwoPersonsInARow",
                  {{2, 3, A}, {6, 3, B}},
                  {{{0, 3}, A}, {{9, 3}, B}, {{2, 0}, A}, {{2, 9}, A}, {{6, 0}, B}, {{6, 9}, B}}},
        SightCase{"NoPerson", {{2, 2, kSlashMirror}, {5, 7, kBackslashMirror}}, {}},
        // Persons on all four sides hide the one in the middle.
        SightCase{"PersonHiddenFromEveryViewingCell",
                  {{4, 4, B}, {3, 4, A}, {5, 4, C}, {4, 3, D}, {4, 5, E}},
                  {{{0, 4}, A},
                   {{9, 4}, C},
                   {{4, 0}, D},
                   {{4, 9}, E},
                   {{3, 0}, A},
                   {{3, 9}, A},
                   {{5, 0}, C},
                   {{5, 9}, C},
                   {{0, 3}, D},
                   {{9, 3}, D},
                   {{0, 5}, E},
                   {{9, 5}, E}}},
        // A person next to a viewing cell is its view, whatever lies behind.
        SightCase{"PersonInTheFirstCell",
                  {{1, 8, E}, {2, 8, A}},
                  {{{0, 8}, E}, {{9, 8}, A}, {{1, 9}, E}, {{1, 0}, E}, {{2, 9}, A}, {{2, 0}, A}}}),
    [](const testing::TestParamInfo<SightCase>& param) { return param.param.name; });

TEST(Sight, ViewingCellsComeInTheirFixedOrder) {
    EXPECT_EQ(kViewingCells[0], (Cell{0, 1}));
    EXPECT_EQ(kViewingCells[7], (Cell{0, 8}));
    EXPECT_EQ(kViewingCells[8], (Cell{9, 1}));
    EXPECT_EQ(kViewingCells[16], (Cell{1, 0}));
    EXPECT_EQ(kViewingCells[24], (Cell{1, 9}));
    EXPECT_EQ(kViewingCells[31], (Cell{8, 9}));
    for (const Cell cell : kViewingCells) {
        EXPECT_TRUE(isViewingCell(cell)) << cell.x << ", " << cell.y;
    }
}

std::vector<Cell> column(int x, int fromY, int toY) {
    std::vector<Cell> cells;
    for (int y = fromY; y <= toY; ++y) {
        cells.push_back({x, y});
    }
    return cells;
}

TEST(SightPath, TurnsAtMirrorsAndPassesPersons) {
    const Board board = boardWith({{3, 2, kSlashMirror}, {3, 6, 2}});
    // Right along row 2 to the mirror, then up column 3 through "Ｂ" to (3, 9).
    std::vector<Cell> expected = {{0, 2}, {1, 2}, {2, 2}};
    for (const Cell cell : column(3, 2, 9)) {
        expected.push_back(cell);
    }
    EXPECT_EQ(sightPath(board, {0, 2}), expected);
    // Cut after the first person met, "Ｂ" at (3, 6).
    expected.resize(expected.size() - 3);
    EXPECT_EQ(sightPathToFirstPerson(board, {0, 2}), expected);
    // A mirror in the first cell turns the line at once.
    EXPECT_EQ(sightPath(boardWith({{1, 5, kBackslashMirror}}), {0, 5}),
              (std::vector<Cell>{{0, 5}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}));
    // On an empty board the top of column 4 looks straight down to its bottom.
    const std::vector<Cell> down = column(4, 0, 9);
    EXPECT_EQ(sightPath(Board{}, {4, 9}), std::vector<Cell>(down.rbegin(), down.rend()));
}

TEST(SightPath, IsEmptyForEveryCellThatIsNoViewingCell) {
    const Board board = boardWith({{4, 4, kSlashMirror}});
    for (const Cell cell :
         {Cell{0, 0}, Cell{9, 0}, Cell{4, 4}, Cell{1, 1}, Cell{-1, 5}, Cell{10, 5}, Cell{5, 100}}) {
        EXPECT_TRUE(sightPath(board, cell).empty()) << cell.x << ", " << cell.y;
        EXPECT_TRUE(sightPathToFirstPerson(board, cell).empty()) << cell.x << ", " << cell.y;
    }
}

Board randomBoard(std::mt19937& random, double fill) {
    std::bernoulli_distribution occupied(fill);
    std::uniform_int_distribution<int> code(1, 8);
    Board board;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (occupied(random)) {
                board.set({x, y}, static_cast<CellCode>(code(random)));
            }
        }
    }
    return board;
}

// The view of a viewing cell is the first person on its path; the path moves
// one cell at a time and ends at another viewing cell, or at that person.
TEST(SightPath, AgreesWithTheViewsOnRandomBoards) {
    std::mt19937 random(20261222);
    for (int round = 0; round < 2000; ++round) {
        const Board board = randomBoard(random, round % 10 / 10.0);
        const Views seen = views(board);
        for (std::size_t i = 0; i < kViewCount; ++i) {
            const std::vector<Cell> path = sightPath(board, kViewingCells[i]);
            ASSERT_GE(path.size(), 3u);
            ASSERT_EQ(path.front(), kViewingCells[i]);
            ASSERT_TRUE(isViewingCell(path.back()));
            CellCode firstPerson = kEmpty;
            for (std::size_t step = 1; step < path.size(); ++step) {
                const Cell from = path[step - 1];
                const Cell to = path[step];
                ASSERT_EQ(std::abs(from.x - to.x) + std::abs(from.y - to.y), 1);
                if (step + 1 < path.size()) {
                    ASSERT_TRUE(isInnerCell(to));
                }
                if (firstPerson == kEmpty && isPerson(board.at(to))) {
                    firstPerson = board.at(to);
                }
            }
            ASSERT_EQ(int(seen[i]), int(firstPerson)) << "round " << round << ", view " << i;

            // The path to the first person is this path up to that person.
            std::vector<Cell> toFirstPerson = {path.front()};
            for (std::size_t step = 1; step < path.size(); ++step) {
                toFirstPerson.push_back(path[step]);
                if (isPerson(board.at(path[step]))) {
                    break;
                }
            }
            ASSERT_EQ(sightPathToFirstPerson(board, kViewingCells[i]), toFirstPerson);
        }
    }
}

// Every line ends even when every inner cell is a mirror: no line can cycle.
TEST(Sight, LinesEndOnBoardsFullOfMirrors) {
    std::mt19937 random(20261222);
    std::bernoulli_distribution slash(0.5);
    for (int round = 0; round < 500; ++round) {
        Board board;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                board.set({x, y}, slash(random) ? kSlashMirror : kBackslashMirror);
            }
        }
        ASSERT_EQ(views(board), Views{});
        for (const Cell cell : kViewingCells) {
            const std::vector<Cell> path = sightPath(board, cell);
            ASSERT_LE(path.size(), 258u);
            ASSERT_TRUE(isViewingCell(path.back()));
        }
    }
}

}  // namespace
}  // namespace sorarito
