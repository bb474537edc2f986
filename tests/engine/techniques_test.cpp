#include "engine/techniques.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "deduction_fixtures.h"

namespace sorarito {
namespace {

using test::cannotHold;
using test::conclusionsOf;
using test::holds;
using test::holdsNobody;
using test::knowledgeOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The deduction resting on `view` alone.
Deduction deductionOf(const std::vector<Deduction>& deductions, Cell view) {
    // The whole list must equal the one cell, so a deduction that rests on this viewing cell and
    // others is not found.
    const auto found = std::find_if(
        deductions.begin(), deductions.end(),
        [view](const Deduction& d) { return d.viewingCells == std::vector<Cell>{view}; });
    // EXPECT lets the test go on, so a missing deduction becomes an empty one here and the end
    // iterator is never dereferenced.
    EXPECT_NE(found, deductions.end());
    return found == deductions.end() ? Deduction{} : *found;
}

// A line that sees nobody can have nobody on it, so the line from (0, 8) clears all eight cells of
// row 8, listed in the order it passes them.
TEST(NobodySeen, EmptiesTheLineOfABlankViewingCell) {
    const std::vector<Deduction> found = nobodySeen(knowledgeOf(test::kDiagonal));
    EXPECT_EQ(found.size(), 12u);  // rows and columns 6 to 8, from both ends
    EXPECT_THAT(
        deductionOf(found, {0, 8}).conclusions,
        ElementsAre(holdsNobody(1, 8), holdsNobody(2, 8), holdsNobody(3, 8), holdsNobody(4, 8),
                    holdsNobody(5, 8), holdsNobody(6, 8), holdsNobody(7, 8), holdsNobody(8, 8)));
    for (const Deduction& deduction : found) {
        EXPECT_EQ(deduction.technique, Technique::kNobodySeen);
    }
}

TEST(NobodySeen, SaysNothingItHasSaidBefore) {
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    // With these conclusions applied they are known facts, and a second run has to leave them out.
    test::applyAll(knowledge, conclusionsOf(nobodySeen(knowledge)));
    EXPECT_THAT(nobodySeen(knowledge), IsEmpty());
}

TEST(SeenFirst, KeepsOthersOutOfTheFirstCellWhereTheSeenPersonMayStand) {
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    // "Ａ" is what (1, 9) sees. Ruling it out of the two top cells moves its first possible cell
    // down to (1, 6).
    knowledge.apply(cannotHold(1, 8, 'A'));
    knowledge.apply(cannotHold(1, 7, 'A'));
    // Looking down column 1 from the top.
    const Deduction down = deductionOf(seenFirst(knowledge), {1, 9});
    EXPECT_EQ(down.technique, Technique::kSeenFirst);
    // Anyone at (1, 8) or (1, 7) would be seen before "Ａ", so both are empty. At (1, 6) "Ａ" may
    // stand, so only the other four are ruled out there.
    EXPECT_THAT(down.conclusions,
                ElementsAre(holdsNobody(1, 7), holdsNobody(1, 8), cannotHold(1, 6, 'B'),
                            cannotHold(1, 6, 'C'), cannotHold(1, 6, 'D'), cannotHold(1, 6, 'E')));
}

TEST(SeenFirst, KeepsTheSeenPersonOutOfCellsBehindAPersonOnTheLine) {
    const char* twoInRowOne = R"(
........
........
........
....E...
...D....
..C.....
........
A...B...)";
    // "Ｂ" placed.
    const Deduction fromLeft = deductionOf(seenFirst(knowledgeOf(twoInRowOne, {{5, 1}})), {0, 1});
    // "Ｂ" at (5, 1) blocks the view from the left. "Ａ" is seen past nobody, so it stands at x 1 to
    // 4, and cells 6 to 8 are ruled out.
    EXPECT_THAT(fromLeft.conclusions, Contains(cannotHold(6, 1, 'A')));
    EXPECT_THAT(fromLeft.conclusions, Contains(cannotHold(8, 1, 'A')));
    EXPECT_THAT(fromLeft.conclusions, Not(Contains(cannotHold(4, 1, 'A'))));
    // The deduction also names the placed person it rests on, besides its viewing cell.
    EXPECT_THAT(fromLeft.innerCells, ElementsAre(Cell{5, 1}));
}

TEST(SeenFirst, KeepsAPersonSeenFromOneViewingCellOnItsLine) {
    const std::vector<Deduction> found = seenFirst(knowledgeOf(test::kSeenOnce));
    const std::vector<Conclusion> fromTop = deductionOf(found, {5, 9}).conclusions;
    // "Ｅ" is seen from (5, 9), so it must stand on that line. Cells off it, such as (1, 8) and (4,
    // 5), are ruled out, while (5, 3) lies on it and stays possible.
    EXPECT_THAT(fromTop, Contains(cannotHold(1, 8, 'E')));
    EXPECT_THAT(fromTop, Contains(cannotHold(4, 5, 'E')));
    EXPECT_THAT(fromTop, Not(Contains(cannotHold(5, 3, 'E'))));
    // "Ａ" is seen from three viewing cells: none of them alone keeps it on
    // its line.
    EXPECT_THAT(conclusionsOf(found), Not(Contains(cannotHold(8, 8, 'A'))));
}

TEST(SeenFirst, LeavesTheLineBeyondTheFirstPossibleCellAlone) {
    // "Ａ" may already stand in the first cell, (1, 1), and would then hide whoever is behind it.
    // Nothing follows for the cells from (2, 1) on.
    const Deduction fromLeft = deductionOf(seenFirst(knowledgeOf(test::kDiagonal)), {0, 1});
    EXPECT_THAT(fromLeft.conclusions, ElementsAre(cannotHold(1, 1, 'B'), cannotHold(1, 1, 'C'),
                                                  cannotHold(1, 1, 'D'), cannotHold(1, 1, 'E')));
}

TEST(SeenFirst, RulesTheSeenPersonOutEverywhereWhenItsLineHasNoPlaceForIt) {
    // The views still come from the full picture, where (0, 1) sees "Ａ" in row 1, but the board
    // now has "Ａ" at (8, 8). The two cannot both be true.
    Board board = withoutPersons(test::boardFromPicture(test::kDiagonal));
    board.set({8, 8}, kPersonA);
    Knowledge knowledge(board, views(test::boardFromPicture(test::kDiagonal)));
    // The technique reports no contradiction itself. It shows up in the knowledge when the
    // conclusions are applied.
    test::applyAll(knowledge, conclusionsOf(seenFirst(knowledge)));
    EXPECT_TRUE(knowledge.contradicted());
}

TEST(OnlyPlaceLeft, PlacesTheSeenPersonOnTheOneCellOfItsLineLeft) {
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    // This leaves (1, 1) as the one cell of row 1 where "Ａ" can stand.
    for (int x = 2; x <= 8; ++x) {
        knowledge.apply(cannotHold(x, 1, 'A'));
    }
    const std::vector<Deduction> found = onlyPlaceLeft(knowledge);
    // The line from (9, 1) sees "Ａ" too and is left with the same cell, yet the placement is
    // reported once, for (0, 1).
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].technique, Technique::kOnlyPlaceLeft);
    EXPECT_THAT(found[0].conclusions, ElementsAre(holds(1, 1, 'A')));
    EXPECT_THAT(found[0].viewingCells, ElementsAre(Cell{0, 1}));
}

TEST(OnlyPlaceLeft, PlacesAPersonWithOneCellLeft) {
    Knowledge knowledge = knowledgeOf(test::kDiagonal);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // The cell left over, (3, 7), is in neither row 1 nor column 1, where the views put
            // "Ａ". No line can lead to it, only the count of cells left on the whole board.
            if (x != 3 || y != 7) {
                knowledge.apply(cannotHold(x, y, 'A'));
            }
        }
    }
    const std::vector<Deduction> found = onlyPlaceLeft(knowledge);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_THAT(found[0].conclusions, ElementsAre(holds(3, 7, 'A')));
    // No view was used, so the deduction names no viewing cell.
    EXPECT_THAT(found[0].viewingCells, IsEmpty());
}

TEST(OnlyPlaceLeft, NeedsASinglePlaceAndAPersonNotYetPlaced) {
    EXPECT_THAT(onlyPlaceLeft(knowledgeOf(test::kDiagonal)), IsEmpty());
    // A placed person also has just one cell, but that is known already and gives no deduction.
    EXPECT_THAT(onlyPlaceLeft(knowledgeOf(test::kDiagonal, {{1, 1}, {2, 2}})), IsEmpty());
}

TEST(CrossingLines, PlacesAPersonWhereItsLinesMeetInOneCell) {
    const std::vector<Deduction> found = crossingLines(knowledgeOf(test::kDiagonal));
    // One deduction for each person. "Ａ" is seen from both ends of row 1 and of column 1, and
    // these four lines share only (1, 1).
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].technique, Technique::kCrossingLines);
    EXPECT_THAT(found[0].conclusions, ElementsAre(holds(1, 1, 'A')));
    // The viewing cells come in the order left, right, bottom, top.
    EXPECT_THAT(found[0].viewingCells, ElementsAre(Cell{0, 1}, Cell{9, 1}, Cell{1, 0}, Cell{1, 9}));
}

// Of the viewing cells that show the person, the crossing names one end of
// each line that decides: two lines that really cross, never the two ends of
// one line.
struct CrossingCase {
    const char* name;
    const char* laidOut;
    char person;
    std::vector<Cell> deciding;
    int showing;
};

class CrossingChoice : public testing::TestWithParam<CrossingCase> {};

TEST_P(CrossingChoice, NamesTheLinesThatDecide) {
    const CrossingCase& c = GetParam();
    const std::vector<Deduction> found = crossingLines(knowledgeOf(c.laidOut));
    const auto of = std::find_if(found.begin(), found.end(), [&c](const Deduction& d) {
        return d.conclusions.front().person == test::person(c.person);
    });
    ASSERT_NE(of, found.end());
    EXPECT_EQ(of->decidingViewingCells, c.deciding);
    EXPECT_EQ(of->viewingCellsShowingPerson, c.showing);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CrossingChoice,
    testing::Values(
        // Row 3 from the left, column 5 from both ends: not both ends of
        // column 5.
        CrossingCase{
            "RowAndColumnSeenFromBothEnds", test::kCrossingLinesPuzzle, 'A', {{0, 3}, {5, 0}}, 3},
        // Both ends of row 1 and of column 1 show "Ａ": one end of each.
        CrossingCase{"BothEndsOfTwoLines", test::kDiagonal, 'A', {{0, 1}, {1, 0}}, 4},
        // Through a mirror: the line from the bottom of column 2 turns into
        // row 4 and leaves on the right, and both its ends show "Ａ", as do
        // both ends of column 6: the right end of row 4 and the bottom of
        // column 6, first in the viewing cells' order.
        CrossingCase{"TheEndsOfALineThroughAMirror",
                     R"(
........
........
........
........
./...A..
........
........
........)",
                     'A',
                     {{9, 4}, {6, 0}},
                     4},
        // Both ends of row 3 alone: one line, which keeps "Ｃ" on it.
        CrossingCase{"OneLineSeenFromBothEnds",
                     R"(
..E.....
........
........
........
........
..C.....
........
A.D....B)",
                     'C',
                     {{0, 3}},
                     2}),
    [](const testing::TestParamInfo<CrossingCase>& param) { return param.param.name; });

TEST(CrossingLines, KeepsAPersonWhereItsLinesMeet) {
    // "Ｃ" is seen from both ends of row 3 only: the lines meet all along it.
    const char* seenAlongARow = R"(
..E.....
........
........
........
........
..C.....
........
A.D....B)";
    // In column 3 "Ｄ" below and "Ｅ" above hide "Ｃ", so just the two row lines remain. They share
    // all of row 3, which rules out the cells off it but places nobody.
    const std::vector<Conclusion> found = conclusionsOf(crossingLines(knowledgeOf(seenAlongARow)));
    EXPECT_THAT(found, Contains(cannotHold(1, 1, 'C')));
    EXPECT_THAT(found, Contains(cannotHold(3, 4, 'C')));
    EXPECT_THAT(found, Not(Contains(cannotHold(5, 3, 'C'))));
    EXPECT_THAT(found, Not(Contains(holds(3, 3, 'C'))));
}

TEST(CrossingLines, LeavesAPersonSeenFromOneViewingCellAlone) {
    for (const Conclusion& conclusion :
         conclusionsOf(crossingLines(knowledgeOf(test::kSeenOnce)))) {
        // With a single line there is nothing to cross, so "Ｅ" must not appear in any conclusion.
        EXPECT_NE(conclusion.person, test::person('E'));
    }
}

TEST(HiddenPerson, KeepsAHiddenPersonWhereOthersBlockEveryLine) {
    const std::vector<Deduction> found = hiddenPerson(knowledgeOf(test::kCross));
    const std::vector<Conclusion> conclusions = conclusionsOf(found);
    // Row 5 and both ends of column 4 see "Ａ": it cannot stand in front of
    // (4, 5) on all three lines.
    const auto bothEnds = std::find_if(found.begin(), found.end(), [](const Deduction& d) {
        return d.conclusions == std::vector<Conclusion>{cannotHold(4, 5, 'E')};
    });
    ASSERT_NE(bothEnds, found.end());
    EXPECT_EQ(bothEnds->technique, Technique::kHiddenPerson);
    EXPECT_THAT(bothEnds->viewingCells, ElementsAre(Cell{0, 5}, Cell{4, 0}, Cell{4, 9}));
    // A line that sees nobody.
    EXPECT_THAT(conclusions, Contains(cannotHold(1, 1, 'E')));
    // In the middle the others can block every line.
    EXPECT_THAT(conclusions, Not(Contains(cannotHold(5, 5, 'E'))));
    // A technique for hidden persons may say nothing about those who are seen, and here "Ｅ" is the
    // hidden one.
    for (const Conclusion& conclusion : conclusions) {
        EXPECT_EQ(conclusion.person, test::person('E'));
    }
}

TEST(HiddenPerson, HasNothingToSayWhenEveryPersonIsSeen) {
    EXPECT_THAT(hiddenPerson(knowledgeOf(test::kDiagonal)), IsEmpty());
}

}  // namespace
}  // namespace sorarito
