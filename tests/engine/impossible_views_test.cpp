#include "engine/impossible_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <vector>

#include "board_fixtures.h"
#include "engine/generation.h"
#include "engine/puzzle.h"

namespace sorarito {
namespace {

using test::boardFromPicture;

// Every placement of the persons missing from `board` on its empty inner
// cells, tried one by one: for each viewing cell, whether none gives it its
// view in `wanted`.
std::array<bool, kViewCount> impossibleByTrying(const Board& board, const Views& wanted) {
    std::vector<CellCode> missing;
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        missing.push_back(person);
    }
    std::vector<Cell> empty;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        if (isPerson(board.at(cell))) {
            std::erase(missing, board.at(cell));
        } else if (isInnerCell(cell) && board.at(cell) == kEmpty) {
            empty.push_back(cell);
        }
    }
    std::array<bool, kViewCount> impossible;
    impossible.fill(true);
    Board trial = board;
    const auto place = [&](const auto& self, std::size_t next) -> void {
        if (next == missing.size()) {
            const Views seen = views(trial);
            for (std::size_t i = 0; i < kViewCount; ++i) {
                impossible[i] = impossible[i] && seen[i] != wanted[i];
            }
            return;
        }
        for (const Cell cell : empty) {
            if (trial.at(cell) == kEmpty) {
                trial.set(cell, missing[next]);
                self(self, next + 1);
                trial.set(cell, kEmpty);
            }
        }
    };
    place(place, 0);
    return impossible;
}

std::size_t viewOf(Cell viewingCell) {
    for (std::size_t i = 0; i < kViewCount; ++i) {
        if (kViewingCells[i] == viewingCell) {
            return i;
        }
    }
    ADD_FAILURE() << "(" << viewingCell.x << ", " << viewingCell.y << ") is no viewing cell";
    return 0;
}

struct ImpossibleCase {
    const char* name;
    const char* picture;  // fixtures/board_pictures.h
    Cell viewingCell;
    CellCode shown;  // the view of `viewingCell`; the others show what the board shows now
    bool impossible;
};

void PrintTo(const ImpossibleCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpossibleViews : public testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleViews, AgreeWithTryingEveryPlacement) {
    const Board board = boardFromPicture(GetParam().picture);
    Views wanted = views(board);
    const std::size_t named = viewOf(GetParam().viewingCell);
    wanted[named] = GetParam().shown;

    const std::array<bool, kViewCount> impossible = impossibleViews(board, wanted);
    EXPECT_EQ(impossible[named], GetParam().impossible);
    EXPECT_EQ(impossible, impossibleByTrying(board, wanted));
}

const CellCode A = 1, B = 2;

// "Ａ" in row 4, "Ｄ" and "Ｅ" in the right corners.
constexpr const char* kAInRow4 = R"(
.......D
........
........
........
..A.....
........
........
.......E)";

// "Ｂ" in front of "Ａ" in row 4, seen from the left.
constexpr const char* kBInFrontOfA = R"(
.......D
........
........
........
.B..A...
........
........
.......E)";

// "Ｃ" right beside the left end of row 4, "Ｂ" beside the mirror that turns
// row 6 up column 1: nothing free before either from the left.
constexpr const char* kNothingFreeBeforeTheFirst = R"(
.......D
B.......
/.......
........
C.......
........
........
.......E)";

// Row 4 holds every free cell.
constexpr const char* kOneFreeRow = R"(
////////
////////
////////
////////
........
////////
////////
////////)";

// The same with "Ａ" at its right end.
constexpr const char* kOneFreeRowEndingInA = R"(
////////
////////
////////
////////
.......A
////////
////////
////////)";

// From the left of row 2 the line turns up column 5, left along row 6 and
// down column 3, where it meets "Ａ" at (3, 4) before it crosses (3, 2) again.
// Every other cell is a mirror but "Ｂ" at (8, 8): of the 11 free cells, 9
// come before "Ａ" and two after, (3, 3) and (3, 1), though the line first
// crossed (3, 2) before "Ａ".
constexpr const char* kLineCrossingItself = R"(
///////B
////////
///.\///
//././//
//A/.///
//././//
....////
//./////)";

// The same with (8, 7) free as well.
constexpr const char* kLineCrossingItselfAndOneCellMore = R"(
///////B
///////.
///.\///
//././//
//A/.///
//././//
....////
//./////)";

// Two free cells for five persons.
constexpr const char* kNoRoomForEveryone = R"(
////////
////////
////////
////////
////////
////////
////////
..//////)";

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleViews,
    testing::Values(
        ImpossibleCase{"NobodyWhileAPlacedPersonIsOnTheLine", kAInRow4, {0, 4}, kEmpty, true},
        ImpossibleCase{"NobodyOnALineClearOfPersons", kAInRow4, {0, 5}, kEmpty, false},
        ImpossibleCase{"APlacedPersonOffTheLine", kAInRow4, {0, 5}, A, true},
        ImpossibleCase{"APlacedPersonFirstOnTheLine", kAInRow4, {0, 4}, A, false},
        ImpossibleCase{"AnUnplacedPersonBeforeThePlacedOne", kAInRow4, {0, 4}, B, false},
        ImpossibleCase{"APlacedPersonBehindAnother", kBInFrontOfA, {0, 4}, A, true},
        ImpossibleCase{"APlacedPersonInFrontOfAnother", kBInFrontOfA, {9, 4}, A, false},
        ImpossibleCase{"AnUnplacedPersonWithNoFreeCellBeforeThePlacedOne",
                       kNothingFreeBeforeTheFirst,
                       {0, 4},
                       A,
                       true},
        ImpossibleCase{"AnUnplacedPersonWithNoFreeCellBeforeTheMirrorAndThePlacedOne",
                       kNothingFreeBeforeTheFirst,
                       {0, 6},
                       A,
                       true},
        ImpossibleCase{"AnUnplacedPersonWithFreeCellsBeforeThePlacedOne",
                       kNothingFreeBeforeTheFirst,
                       {9, 4},
                       A,
                       false},
        ImpossibleCase{
            "NobodyWithNoRoomForThePersonsOffTheLine", kOneFreeRow, {0, 4}, kEmpty, true},
        ImpossibleCase{"AnUnplacedPersonFirstAndTheOthersBehind", kOneFreeRow, {0, 4}, A, false},
        ImpossibleCase{"APlacedPersonFirstWithNoRoomForTheOthersBehind",
                       kOneFreeRowEndingInA,
                       {0, 4},
                       A,
                       true},
        ImpossibleCase{
            "APlacedPersonFirstWithRoomForTheOthersBehind", kOneFreeRowEndingInA, {9, 4}, A, false},
        ImpossibleCase{"ACellCrossedTwiceIsBeforeThePersonFromItsFirstCrossing",
                       kLineCrossingItself,
                       {0, 2},
                       A,
                       true},
        ImpossibleCase{"ACellCrossedTwiceWithOneCellMoreToSpare",
                       kLineCrossingItselfAndOneCellMore,
                       {0, 2},
                       A,
                       false},
        ImpossibleCase{"NoRoomForTheMissingPersons", kNoRoomForEveryone, {0, 1}, A, true}),
    [](const testing::TestParamInfo<ImpossibleCase>& param) { return param.param.name; });

// Generated puzzles with some of their persons placed, each where the answer
// has it or elsewhere.
TEST(ImpossibleViewsOfPartlySolvedPuzzles, AgreeWithTryingEveryPlacement) {
    std::mt19937 draws(20261222);
    StandardRandom random(20261222);
    int impossibleSeen = 0;
    int possibleSeen = 0;
    for (int round = 0; round < 300; ++round) {
        const Board laidOut = generatePuzzle(random, round % kLevelCount);
        const Views wanted = views(laidOut);
        Board board = withoutPersons(laidOut);
        // Two to five placed; three missing in one round of eight, which takes
        // the trials longest.
        const int missing = round % 8 == 0 ? 3 : round % 3;
        std::vector<Cell> empty;
        for (int index = 0; index < kCellCount; ++index) {
            if (isInnerCell(cellAt(index)) && laidOut.at(cellAt(index)) == kEmpty) {
                empty.push_back(cellAt(index));
            }
        }
        std::shuffle(empty.begin(), empty.end(), draws);
        for (int index = 0; index < kCellCount; ++index) {
            const CellCode code = laidOut.at(cellAt(index));
            if (isPerson(code) && code > missing) {
                const bool moved = std::bernoulli_distribution(0.5)(draws);
                board.set(moved ? empty.back() : cellAt(index), code);
                if (moved) {
                    empty.pop_back();
                }
            }
        }

        const std::array<bool, kViewCount> impossible = impossibleViews(board, wanted);
        ASSERT_EQ(impossible, impossibleByTrying(board, wanted)) << "round " << round;
        for (const bool ruledOut : impossible) {
            (ruledOut ? impossibleSeen : possibleSeen) += 1;
        }
    }
    EXPECT_GT(impossibleSeen, 100);
    EXPECT_GT(possibleSeen, 100);
}

}  // namespace
}  // namespace sorarito
