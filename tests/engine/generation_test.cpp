#include "engine/generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/puzzle.h"
#include "scripted_random.h"

namespace sorarito {
namespace {

using test::ScriptedRandom;

using Coordinates = std::pair<int, int>;

std::map<Coordinates, int> occupiedCells(const Board& board) {
    std::map<Coordinates, int> cells;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell c = cellAt(i);
        if (board.at(c) != kEmpty) {
            cells[{c.x, c.y}] = board.at(c);
        }
    }
    return cells;
}

TEST(Generation, ScriptedDrawsGiveTheirCellsAndCodes) {
    ScriptedRandom random({
        // Mirrors: x, y, then the mirror's code.
        0.0, 0.0, 0.5,       // (1, 1) "＼": exactly 0.5 is the second kind
        0.875, 0.999, 0.49,  // (8, 8) "／"
        0.0, 0.0,            // (1, 1) is taken: draw x and y again
        0.125, 0.3, 0.99,    // (2, 3) "＼"
        // Persons "Ａ" to "Ｅ": x, y each.
        0.3, 0.3,      // (3, 3)
        0.874, 0.124,  // (7, 1)
        0.3, 0.3,      // taken by "Ａ"
        0.999, 0.0,    // (8, 1)
        0.5, 0.625,    // (5, 6)
        0.25, 0.75,    // (3, 7)
    });

    const Board board = generatePuzzle(random, 0);

    EXPECT_EQ(random.used(), 23u);
    const std::map<Coordinates, int> expected = {
        {{1, 1}, kBackslashMirror},
        {{8, 8}, kSlashMirror},
        {{2, 3}, kBackslashMirror},
        {{3, 3}, 1},
        {{7, 1}, 2},
        {{8, 1}, 3},
        {{5, 6}, 4},
        {{3, 7}, 5},
    };
    EXPECT_EQ(occupiedCells(board), expected);
    // The player is given the mirrors only.
    const std::map<Coordinates, int> mirrors = {
        {{1, 1}, kBackslashMirror}, {{8, 8}, kSlashMirror}, {{2, 3}, kBackslashMirror}};
    EXPECT_EQ(occupiedCells(withoutPersons(board)), mirrors);
}

TEST(Generation, EachLevelHasItsMirrorsAndFivePersonsInTheInnerGrid) {
    for (int level = 0; level <= 2; ++level) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            StandardRandom random(seed);
            const Board board = generatePuzzle(random, level);

            int mirrors = 0;
            std::map<int, int> persons;
            for (const auto& [cell, code] : occupiedCells(board)) {
                ASSERT_TRUE(isInnerCell({cell.first, cell.second})) << "level " << level;
                if (isMirror(static_cast<CellCode>(code))) {
                    ++mirrors;
                } else {
                    ++persons[code];
                }
            }
            ASSERT_EQ(mirrors, 5 * level + 3);
            ASSERT_EQ(mirrorCount(board), mirrors);
            ASSERT_EQ(persons, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
        }
    }
}

// A generated puzzle is solved by its own persons: publish it, put them back
// on the player's board, and all 32 views agree.
TEST(Generation, PublishedPuzzleIsSolvedByItsGeneratedPersons) {
    for (int level = 0; level <= 2; ++level) {
        for (unsigned seed = 0; seed < 500; ++seed) {
            StandardRandom random(seed);
            const Puzzle puzzle = publish(generatePuzzle(random, level));
            Board playing = withoutPersons(puzzle.board);
            for (int i = 0; i < kCellCount; ++i) {
                ASSERT_FALSE(isPerson(playing.at(cellAt(i))));
                if (isPerson(puzzle.board.at(cellAt(i)))) {
                    playing.set(cellAt(i), puzzle.board.at(cellAt(i)));
                }
            }
            ASSERT_EQ(differingViews(playing, puzzle.views), 0)
                << "level " << level << " seed " << seed;
        }
    }
}

TEST(Generation, ALevelOutsideZeroToTwoCountsAsTheNearest) {
    const struct {
        int level;
        int mirrors;
    } cases[] = {{-1, 3}, {std::numeric_limits<int>::min(), 3}, {3, 13}, {1000, 13}};
    for (const auto& c : cases) {
        StandardRandom random(5);
        EXPECT_EQ(mirrorCount(generatePuzzle(random, c.level)), c.mirrors) << c.level;
        EXPECT_EQ(mirrorsForLevel(c.level), c.mirrors) << c.level;
    }
}

// A source that returns one value for ever, in range or not, still gives a
// whole puzzle on the board: its draws are clamped to [0, 1) and after many
// taken cells the first empty one is used.
TEST(Generation, ABrokenSourceStillGivesAWholePuzzle) {
    class ConstantRandom final : public RandomSource {
      public:
        explicit ConstantRandom(double value) : value_(value) {}
        double next() override { return value_; }

      private:
        double value_;
    };
    for (const double value :
         {0.0, 0.999, 1.0, 7.5, -3.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        ConstantRandom random(value);
        const Board board = generatePuzzle(random, 2);
        EXPECT_EQ(mirrorCount(board), 13) << value;
        EXPECT_EQ(occupiedCells(board).size(), 18u) << value;
        for (const auto& [cell, code] : occupiedCells(board)) {
            EXPECT_TRUE(isInnerCell({cell.first, cell.second})) << value;
        }
    }
}

TEST(Generation, DrawsAtTheEdgesOfTheRange) {
    // 1.0 and above count as the largest draw below 1, negatives and NaN as 0.
    ScriptedRandom random({1.0, 1.0, 1.0, -0.5, std::nan(""), -1.0, 0.99, 0.0, 0.0,  // mirrors
                           0.5, 0.5, 0.625, 0.5, 0.75, 0.5, 0.875, 0.5, 0.125, 0.5});
    const Board board = generatePuzzle(random, 0);
    EXPECT_EQ(board.at({8, 8}), kBackslashMirror);
    EXPECT_EQ(board.at({1, 1}), kSlashMirror);
    EXPECT_EQ(board.at({8, 1}), kSlashMirror);
    EXPECT_EQ(occupiedCells(board).size(), 8u);
}

}  // namespace
}  // namespace sorarito
