/*
 * Checks the solver on small hand-drawn boards whose answers can be read off the picture. A
 * laid-out picture becomes a Knowledge of its mirrors and views, without its persons. Many tests
 * first run solve with a hardest technique allowed, then hand the resulting knowledge to whatIf,
 * nextDeduction or nextLesson, so that the step under test starts where the easier ones ran out.
 * Other tests feed in finished, marked or wrongly filled boards to pin down when there is nothing
 * to conclude and when the outcome is a contradiction.
 */
#include "engine/deduction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "deduction_fixtures.h"

namespace sorarito {
namespace {

using test::boardFromPicture;
using test::knowledgeOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(WhatIf, RulesOutAPlaceWhoseTrialEndsInAContradiction) {
    const LogicSolve upToHiddenPerson =
        solve(knowledgeOf(test::kNeedsATrial), Technique::kHiddenPerson);
    // The board must still be open here: had the easier techniques solved it, there would be no
    // place left to try and the checks below would mean nothing.
    ASSERT_EQ(upToHiddenPerson.outcome, LogicSolve::Outcome::kStuck);

    const std::vector<Deduction> found = whatIf(upToHiddenPerson.knowledge);
    ASSERT_THAT(found, Not(IsEmpty()));
    const Board answer = boardFromPicture(test::kNeedsATrial);
    for (const Deduction& deduction : found) {
        EXPECT_EQ(deduction.technique, Technique::kWhatIf);
        ASSERT_EQ(deduction.conclusions.size(), 1u);
        const Conclusion& ruledOut = deduction.conclusions[0];
        EXPECT_EQ(ruledOut.kind, Conclusion::Kind::kCannotHold);
        // The ruled-out person must not be the one standing there in the laid-out answer, or the
        // trial would have thrown away the solution.
        EXPECT_TRUE(test::holdsIn(answer, ruledOut));
        // The trial's cell comes first, then the contradiction's evidence.
        EXPECT_EQ(deduction.innerCells.front(), ruledOut.cell);
        EXPECT_THAT(deduction.viewingCells, Not(IsEmpty()));
    }
}

// The box has 8 * 7 * 6 * 5 * 4 = 6720 answers, and by symmetry each person can stand in each
// hidden cell, so no single trial can fail.
TEST(WhatIf, FindsNothingWhereEveryTrialFits) {
    // Nobody is seen, and any five of the eight cells in the box will do.
    const Knowledge box(boardFromPicture(test::kBoxHidingEightCells), Views{});
    const LogicSolve upToHiddenPerson = solve(box, Technique::kHiddenPerson);
    EXPECT_THAT(whatIf(upToHiddenPerson.knowledge), IsEmpty());
}

TEST(NextDeduction, TakesTheEasiestTechniqueThatFindsSomething) {
    const std::optional<Deduction> first = nextDeduction(knowledgeOf(test::kDiagonal));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->technique, Technique::kNobodySeen);
    // Rows 6 to 8 and columns 6 to 8 are all blank, so this also pins which blank line is taken
    // first: row 6, from its left end.
    EXPECT_THAT(first->viewingCells, ElementsAre(Cell{0, 6}));

    // With the blank lines emptied, and every view read, the crossings are
    // left.
    const LogicSolve upToSeenFirst = solve(knowledgeOf(test::kDiagonal), Technique::kSeenFirst);
    // For example, "A" is seen along row 1 and column 1, which share only (1, 1).
    const std::optional<Deduction> next = nextDeduction(upToSeenFirst.knowledge);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->technique, Technique::kOnlyPlaceLeft);
}

TEST(NextDeduction, HasNothingOnceSolvedOrContradicted) {
    const Board laidOut = boardFromPicture(test::kDiagonal);
    EXPECT_EQ(nextDeduction(Knowledge(laidOut, views(laidOut))), std::nullopt);

    Board wrong = withoutPersons(laidOut);
    wrong.set({8, 8}, kPersonA);
    Knowledge contradicted(wrong, views(laidOut));
    // Ruling "A" out of the very cell it is placed in forces the contradiction directly, without
    // relying on a technique to discover it.
    contradicted.apply(test::cannotHold(8, 8, 'A'));
    ASSERT_TRUE(contradicted.contradicted());
    EXPECT_EQ(nextDeduction(contradicted), std::nullopt);
}

// Every cell on the lines of the blank viewing cells of `picture`.
CellSet blankLines(const char* picture) {
    const Knowledge knowledge = knowledgeOf(picture);
    CellSet cells = 0;
    // Both ends of a mirrorless line cross the same cells, so the union counts them once: on the
    // diagonal board, three rows and three columns of eight, less the nine shared cells, give 39.
    for (std::size_t view = 0; view < kViewCount; ++view) {
        if (knowledge.views()[view] == kEmpty) {
            cells |= knowledge.lines().crossed[view];
        }
    }
    return cells;
}

TEST(NextLesson, ShowsTheCellsTheFirstDeductionEmpties) {
    const std::optional<Lesson> lesson = nextLesson(knowledgeOf(test::kDiagonal));
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->deduction.technique, Technique::kNobodySeen);
    EXPECT_THAT(lesson->deduction.viewingCells, ElementsAre(Cell{0, 6}));
    // Inner cells run from 1 to 8; x = 0 is the viewing cell itself and is not part of the line.
    CellSet row6 = 0;
    for (int x = 1; x <= 8; ++x) {
        row6 |= cellSetOf({x, 6});
    }
    EXPECT_EQ(lesson->heldByNobody, row6);
    EXPECT_THAT(lesson->placed, IsEmpty());
    EXPECT_THAT(lesson->groundwork, IsEmpty());
}

TEST(NextLesson, SkipsWhatTheMarksAlreadyShow) {
    const Board laidOut = boardFromPicture(test::kDiagonal);
    // The marks go in as the third argument, covering beforehand everything that blank views could
    // teach.
    const Knowledge marked(withoutPersons(laidOut), views(laidOut), blankLines(test::kDiagonal));
    const std::optional<Lesson> lesson = nextLesson(marked);
    ASSERT_TRUE(lesson);
    EXPECT_NE(lesson->deduction.technique, Technique::kNobodySeen);
    EXPECT_EQ(lesson->heldByNobody & blankLines(test::kDiagonal), 0u);
}

TEST(NextLesson, TeachesTheTrialWhenThePuzzleNeedsIt) {
    const LogicSolve upToHiddenPerson =
        solve(knowledgeOf(test::kNeedsATrial), Technique::kHiddenPerson);
    const std::optional<Lesson> lesson = nextLesson(upToHiddenPerson.knowledge);
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->deduction.technique, Technique::kWhatIf);
    // The trial's cell had no one else left.
    EXPECT_EQ(lesson->heldByNobody, cellSetOf(lesson->deduction.conclusions.front().cell));
}

TEST(NextLesson, HasNothingToShowOnASolvedBoard) {
    const Board laidOut = boardFromPicture(test::kDiagonal);
    EXPECT_FALSE(nextLesson(Knowledge(laidOut, views(laidOut))));
}

TEST(Solve, PlacesEveryPersonOfAPuzzleWithOneAnswer) {
    for (const char* picture : {test::kDiagonal, test::kCross, test::kNeedsATrial}) {
        const Board laidOut = boardFromPicture(picture);
        const LogicSolve solved = solve(knowledgeOf(picture));
        ASSERT_EQ(solved.outcome, LogicSolve::Outcome::kSolved) << picture;
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            const std::optional<Cell> place = solved.knowledge.placeOf(person);
            ASSERT_TRUE(place);
            // Comparing with the picture is fair only because each of these puzzles has a single
            // answer.
            EXPECT_EQ(laidOut.at(*place), person) << picture;
        }
        for (const Deduction& step : solved.steps) {
            EXPECT_THAT(step.conclusions, Not(IsEmpty()));
        }
    }
}

TEST(Solve, StopsWhereTheTechniquesAllowedRunOut) {
    const Knowledge start = knowledgeOf(test::kNeedsATrial);
    EXPECT_EQ(solve(start, Technique::kHiddenPerson).outcome, LogicSolve::Outcome::kStuck);
    // Even the full ladder must stop here, since with 6720 answers no person's place can be
    // deduced.
    const Knowledge box(boardFromPicture(test::kBoxHidingEightCells), Views{});
    EXPECT_EQ(solve(box).outcome, LogicSolve::Outcome::kStuck);
}

// The player's placements against every answer: one person where no answer
// has it, or two each possible alone but not together.
TEST(Solve, FindsPlacementsThatNoAnswerAgreesWith) {
    const Board laidOut = boardFromPicture(test::kDiagonal);
    // On the diagonal board row 8 is blank, "B" belongs to row 2 and column 2, and "D" at (1, 3)
    // would be met before "C" from the left of row 3.
    const struct {
        const char* name;
        std::vector<test::Placement> placed;
    } cases[] = {
        {"a person on a line that sees nobody", {{8, 8, kPersonA}}},
        {"a person off its lines", {{3, 4, kPersonA + 1}}},
        {"a person in front of the one seen", {{1, 3, kPersonA + 3}}},
        {"two persons swapped", {{1, 1, kPersonA + 1}, {2, 2, kPersonA}}},
    };
    for (const auto& c : cases) {
        Board board = withoutPersons(laidOut);
        for (const test::Placement& p : c.placed) {
            board.set({p.x, p.y}, p.code);
        }
        // The views still come from the correct layout, so the conflict lies between them and the
        // placed persons; kStuck would not be enough.
        EXPECT_EQ(solve(Knowledge(board, views(laidOut))).outcome,
                  LogicSolve::Outcome::kContradicted)
            << c.name;
    }
}

}  // namespace
}  // namespace sorarito
