#include "engine/puzzle.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"

namespace sorarito {
namespace {

using test::boardWith;
using test::Placement;

TEST(Publish, KeepsTheWholeBoardAndItsViews) {
    const Board laidOut = boardWith({{3, 2, kSlashMirror}, {3, 6, 2}, {5, 5, kBackslashMirror}});
    const Puzzle puzzle = publish(laidOut);
    EXPECT_EQ(puzzle.board, laidOut);
    EXPECT_EQ(puzzle.views, views(laidOut));
}

TEST(Publish, ThePlayerKeepsOnlyMirrors) {
    const Board laidOut = boardWith({{3, 2, kSlashMirror},
                                     {3, 6, 2},
                                     {7, 7, 8},
                                     {5, 5, kBackslashMirror},
                                     {4, 4, 5},
                                     {1, 1, 1},
                                     {2, 2, 99}});
    EXPECT_EQ(withoutPersons(laidOut), boardWith({{3, 2, kSlashMirror}, {5, 5, kBackslashMirror}}));
    EXPECT_EQ(mirrorCount(laidOut), 2);
}

TEST(Publish, ABoardWithoutPersonsSeesNobody) {
    EXPECT_EQ(publish(boardWith({{2, 2, kSlashMirror}})).views, Views{});
}

TEST(AnswerCheck, CountsTheViewsThatDiffer) {
    const Board board = boardWith({{4, 4, 1}});
    Views published = views(board);
    EXPECT_EQ(differingViews(board, published), 0);
    // Nothing published: "Ａ" in the middle is seen from both ends of its row
    // and its column.
    EXPECT_EQ(differingViews(board, Views{}), 4);
    published.fill(3);
    EXPECT_EQ(differingViews(Board{}, published), 32);
}

TEST(AnswerCheck, APlacementWithTheSameViewsIsAcceptedEvenWithAPersonLeftOut) {
    // "Ｂ" stands hidden behind the other four, so the views do not depend on it.
    const Puzzle puzzle =
        publish(boardWith({{4, 4, 2}, {3, 4, 1}, {5, 4, 3}, {4, 3, 4}, {4, 5, 5}}));
    Board player = boardWith({{3, 4, 1}, {5, 4, 3}, {4, 3, 4}, {4, 5, 5}});
    EXPECT_EQ(differingViews(player, puzzle.views), 0);
    player.set({7, 7}, 2);  // where it is seen, it spoils the views
    EXPECT_EQ(differingViews(player, puzzle.views), 4);
}

TEST(AnswerCheck, OneMisplacedPersonCanCostSeveralViews) {
    const Puzzle puzzle = publish(boardWith({{2, 2, 1}}));
    EXPECT_EQ(differingViews(boardWith({{6, 6, 1}}), puzzle.views), 8);
}

}  // namespace
}  // namespace sorarito
