#include "engine/generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "board_fixtures.h"
#include "engine/answer_count.h"
#include "engine/puzzle.h"
#include "engine/sight.h"
#include "scripted_random.h"

namespace sorarito {
namespace {

using test::boardFromPicture;
using test::ConstantRandom;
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

// A seed draws the same numbers with every compiler and library: the top 53
// bits of mt19937_64, whose 10000th number from the seed 5489 the C++
// standard gives.
TEST(StandardRandom, DrawsTheTopBitsOfTheStandardEngine) {
    StandardRandom random(5489);
    double draw = 0;
    for (int i = 0; i < 10000; ++i) {
        draw = random.next();
    }
    EXPECT_EQ(draw, std::ldexp(static_cast<double>(9981545732273789042ULL >> 11), -53));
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

// The draws that make generatePuzzle lay out `laidOut` with no taken cell
// drawn: its mirrors, each cell (x, then y) and kind, then "Ａ" to "Ｅ".
std::vector<double> drawsLayingOut(const Board& laidOut) {
    std::vector<double> draws;
    const auto drawCell = [&draws](Cell cell) {
        draws.push_back((cell.x - 0.5) / 8);
        draws.push_back((cell.y - 0.5) / 8);
    };
    for (int i = 0; i < kCellCount; ++i) {
        const CellCode code = laidOut.at(cellAt(i));
        if (isMirror(code)) {
            drawCell(cellAt(i));
            draws.push_back(code == kSlashMirror ? 0.25 : 0.75);
        }
    }
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        for (int i = 0; i < kCellCount; ++i) {
            if (laidOut.at(cellAt(i)) == person) {
                drawCell(cellAt(i));
            }
        }
    }
    return draws;
}

// Level-2 puzzles around a box of mirrors that hides its three free cells
// from every line of sight. "Ａ" to "Ｄ" in the corners are seen along their
// rows and columns.
const Board kThreeAnswers = boardFromPicture(R"(
C......B
........
..\/\/..
../.E\..
..\/./..
../\/\..
........
A......D)");
const Board kSixAnswers = boardFromPicture(R"(
C......B
........
..\/\/..
../.E\..
..\/D/..
../\/\..
........
A.......)");
const Board kOneAnswer = boardFromPicture(R"(
C......B
........
..\/\/..
../..\..
..\/./..
../\/\..
.E......
A......D)");

TEST(GenerationWithOneAnswer, SkipsPuzzlesWithSeveralAnswersAndTakesTheDrawsInOrder) {
    ASSERT_EQ(countAnswers(kThreeAnswers, views(kThreeAnswers), 100), 3);
    ASSERT_EQ(countAnswers(kSixAnswers, views(kSixAnswers), 100), 6);
    ASSERT_EQ(countAnswers(kOneAnswer, views(kOneAnswer), 100), 1);
    std::vector<double> draws;
    for (const Board& attempt : {kThreeAnswers, kSixAnswers, kOneAnswer}) {
        const std::vector<double> laying = drawsLayingOut(attempt);
        draws.insert(draws.end(), laying.begin(), laying.end());
    }
    ScriptedRandom random(draws);

    EXPECT_EQ(generatePuzzleWithOneAnswer(random, 2), kOneAnswer);
    EXPECT_EQ(random.used(), draws.size());
}

// A source that only ever lays out puzzles with several answers still gets
// a puzzle.
TEST(GenerationWithOneAnswer, EndsWhenTheSourceGivesNoPuzzleWithOneAnswer) {
    class RepeatingRandom final : public RandomSource {
      public:
        explicit RepeatingRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
        double next() override { return draws_[used_++ % draws_.size()]; }

      private:
        std::vector<double> draws_;
        std::size_t used_ = 0;
    };
    RepeatingRandom random(drawsLayingOut(kThreeAnswers));
    EXPECT_EQ(generatePuzzleWithOneAnswer(random, 2), kThreeAnswers);
}

TEST(GenerationWithOneAnswer, RealSourcesGiveOneAnswerAtEveryLevel) {
    for (int level = 0; level < kLevelCount; ++level) {
        for (unsigned seed = 0; seed < 30; ++seed) {
            StandardRandom random(seed);
            const Board board = generatePuzzleWithOneAnswer(random, level);
            ASSERT_EQ(mirrorCount(board), mirrorsForLevel(level));
            ASSERT_EQ(countAnswers(board, views(board), 100), 1)
                << "level " << level << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace sorarito
