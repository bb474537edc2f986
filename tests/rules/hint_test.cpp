// The hint of "ヒント": the placed persons' mistakes, the next placement and
// what it rests on, a placement of one answer when nothing is forced, and a
// solved board; its frame and lit lines until the next press, key or command.
// Neither the hint nor the reveal of "答えを見る" works outside play.
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/techniques.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"
#include "tests/rules/lit_cells.h"

namespace sorarito::testing {
namespace {

using Hint = GameTest;

// The cell a hint frames: the one it names, none when the board is solved.
std::optional<Cell> namedCell(const GameMessage& hint) {
    return std::visit(
        [](const auto& message) -> std::optional<Cell> {
            if constexpr (requires { message.cell; }) {
                return message.cell;
            }
            return std::nullopt;
        },
        hint);
}

void startStandard(GameTest& test) {
    test.startStandardPuzzle();
}
void startFourAnswers(GameTest& test) {
    test.startPuzzle(kFourAnswersMirrors, kFourAnswersPersons);
}
void startCrossingLines(GameTest& test) {
    test.startPicture(fixtures::kCrossingLinesPuzzle);
}

struct HintCase {
    const char* name;
    void (*start)(GameTest&);
    std::vector<Placement> placements;  // in this order
    bool undoTheLast;
    GameMessage hint;
    std::vector<Cell> lit;  // the viewing cells whose lines of sight light up
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintCases : public GameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintCases, TellsFramesAndLightsWithoutPlacingAnyone) {
    GetParam().start(*this);
    placeAll(GetParam().placements);
    if (GetParam().undoTheLast) {
        game.undo();
    }
    ASSERT_TRUE(shell.calls.empty());
    const WholeGame before = whole();
    game.showHint();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{GetParam().hint});
    EXPECT_EQ(game.screen().hintFrame, namedCell(GetParam().hint));
    EXPECT_EQ(litCells(game.screen()), linesOf(state().play.board, GetParam().lit));
    EXPECT_EQ(state().play, before.state.play);
    EXPECT_EQ(state().round.history, before.state.round.history);
    EXPECT_TRUE(state().round.hintUsed);
    EXPECT_TRUE(game.screen().clockRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintCases,
    ::testing::Values(
        // The right end of row 8 shows "Ａ", and of its line only (5, 8) may
        // still hold "Ａ" once the blank views and those met first are read.
        HintCase{"TheFirstPlacementOfTheStandardPuzzle",
                 startStandard,
                 {},
                 false,
                 HintDeduction{kPersonA, {5, 8}, Technique::kOnlyPlaceLeft, {{9, 8}}},
                 {{9, 8}}},
        // Three lines show "Ａ": the message names two, the board lights all.
        HintCase{"LinesThatMeet",
                 startCrossingLines,
                 {{8, 3, kPersonB}, {3, 2, kPersonC}, {4, 8, kPersonD}, {7, 4, kPersonE}},
                 false,
                 HintDeduction{kPersonA, {5, 3}, Technique::kCrossingLines, {{0, 3}, {5, 0}}},
                 {{0, 3}, {5, 0}, {5, 9}}},
        // Rows 3 and 7 are seen by nobody from the left, so nobody stands in
        // them.
        HintCase{"APersonWhereNoAnswerPutsIt",
                 startStandard,
                 {{8, 6, kPersonB}, {2, 3, kPersonA}},
                 false,
                 HintNotThere{kPersonA, {2, 3}},
                 {}},
        HintCase{"TheFirstPlacedOfTwoWhereNoAnswerPutsThem",
                 startStandard,
                 {{2, 7, kPersonD}, {4, 3, kPersonC}},
                 false,
                 HintNotThere{kPersonD, {2, 7}},
                 {}},
        HintCase{"TwoThatAgreeAloneButNotTogether",
                 startFourAnswers,
                 {{3, 4, kPersonC}, {4, 3, kPersonD}},
                 false,
                 HintIncompatible{kPersonD, {4, 3}},
                 {}},
        HintCase{"TheSameTwoTheOtherWayRound",
                 startFourAnswers,
                 {{4, 3, kPersonD}, {3, 4, kPersonC}},
                 false,
                 HintIncompatible{kPersonC, {3, 4}},
                 {}},
        // "Ａ" is placed last, but agrees with either of the two.
        HintCase{"APlacementAfterTheClashIsNotNamed",
                 startFourAnswers,
                 {{3, 4, kPersonC}, {4, 3, kPersonD}, {7, 6, kPersonA}},
                 false,
                 HintIncompatible{kPersonD, {4, 3}},
                 {}},
        // "Ｃ" was moved last, and the move undone: "Ｄ" stands where it was
        // put after "Ｃ".
        HintCase{"AnUndoneMoveDoesNotCount",
                 startFourAnswers,
                 {{3, 4, kPersonC}, {4, 3, kPersonD}, {3, 3, kPersonC}},
                 true,
                 HintIncompatible{kPersonD, {4, 3}},
                 {}},
        HintCase{"AllFivePlacedAndTheViewsAgree",
                 startStandard,
                 kPuzzlePersons,
                 false,
                 HintAlreadySolved{},
                 {}},
        // The views agree, but for "Ｄ" in (1, 8) instead of (1, 5).
        HintCase{"TheOtherAnswerOfTheStandardPuzzle",
                 startStandard,
                 {{5, 8, kPersonA},
                  {8, 6, kPersonB},
                  {5, 2, kPersonC},
                  {1, 8, kPersonD},
                  {3, 1, kPersonE}},
                 false,
                 HintAlreadySolved{},
                 {}},
        // "Ｂ" in (8, 7) changes four views: no answer puts "Ｂ" there.
        HintCase{"AllFivePlacedAndAViewDiffers",
                 startStandard,
                 {{5, 8, kPersonA},
                  {8, 7, kPersonB},
                  {5, 2, kPersonC},
                  {1, 5, kPersonD},
                  {3, 1, kPersonE}},
                 false,
                 HintNotThere{kPersonB, {8, 7}},
                 {}}),
    [](const auto& testCase) { return testCase.param.name; });

// Only "Ｄ" is left, and it may stand in (1, 5) or in (1, 8).
TEST_F(Hint, WithNothingForcedNamesAPlacementOfAnAnswer) {
    startStandardPuzzle();
    placeAllBut(kPuzzlePersons, kPersonD);
    game.showHint();

    ASSERT_EQ(shell.messages().size(), 1u);
    const GameMessage told = shell.messages()[0];
    const auto* hint = std::get_if<HintOneOfSeveralAnswers>(&told);
    ASSERT_NE(hint, nullptr) << ::testing::PrintToString(told);
    EXPECT_EQ(hint->person, kPersonD);
    ASSERT_TRUE(hint->cell == (Cell{1, 5}) || hint->cell == (Cell{1, 8}))
        << ::testing::PrintToString(hint->cell);
    EXPECT_EQ(game.screen().hintFrame, hint->cell);
    EXPECT_TRUE(litCells(game.screen()).empty());
    EXPECT_EQ(onBoard(hint->cell.x, hint->cell.y), kEmpty);

    place(kPersonD, hint->cell.x, hint->cell.y);
    EXPECT_EQ(differingViews(state().play.board, state().round.puzzle.views), 0);
}

TEST_F(Hint, NamesThePersonOfEachStepOfTheStandardPuzzleUntilNothingIsForced) {
    startStandardPuzzle();
    std::vector<CellCode> named;
    for (int step = 0; step < kPersonCount; ++step) {
        game.showHint();
        const GameMessage told = shell.messages().back();
        const auto* hint = std::get_if<HintDeduction>(&told);
        if (hint == nullptr) {
            break;
        }
        named.push_back(hint->person);
        place(hint->person, hint->cell.x, hint->cell.y);
    }
    // "Ｄ" alone has two places.
    EXPECT_EQ(named, (std::vector<CellCode>{kPersonA, kPersonB, kPersonC, kPersonE}));
    EXPECT_TRUE(std::holds_alternative<HintOneOfSeveralAnswers>(shell.messages().back()));
}

// A way into a phase other than play, with a person on the board.
struct OutsidePlay {
    const char* name;
    std::function<void(GameTest&)> enter;
};

inline void PrintTo(const OutsidePlay& phase, std::ostream* os) {
    *os << phase.name;
}

inline const std::vector<OutsidePlay> kOutsidePlay = {
    {"Idle", [](GameTest& test) { test.place(kPersonA, 2, 3); }},
    {"Solved", [](GameTest& test) { test.solveStandardPuzzle(); }},
    {"Composing",
     [](GameTest& test) {
         test.game.enterCreateMode();
         test.place(kPersonA, 2, 3);
     }},
};

class OutsidePlayCases : public GameTest, public ::testing::WithParamInterface<OutsidePlay> {};

TEST_P(OutsidePlayCases, TheHintAndTheRevealDoNothing) {
    GetParam().enter(*this);
    shell.calls.clear();
    const WholeGame before = whole();
    game.showHint();
    game.askToShowAnswer();
    game.showAnswer();
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(whole(), before);
}

INSTANTIATE_TEST_SUITE_P(Phases, OutsidePlayCases, ::testing::ValuesIn(kOutsidePlay),
                         [](const auto& testCase) { return testCase.param.name; });

struct AfterHintCase {
    const char* name;
    std::function<void(GameTest&)> act;
    bool keepsTheMarks;
};

void PrintTo(const AfterHintCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterAHint : public GameTest, public ::testing::WithParamInterface<AfterHintCase> {};

// The first hint of the standard puzzle frames (5, 8) and lights a line.
TEST_P(AfterAHint, TheMarksGoAtTheNextPressKeyOrCommand) {
    startStandardPuzzle();
    game.showHint();
    const GameScreen hinted = game.screen();
    ASSERT_TRUE(hinted.hintFrame);
    ASSERT_FALSE(litCells(hinted).empty());

    GetParam().act(*this);
    const GameScreen after = game.screen();
    if (GetParam().keepsTheMarks) {
        EXPECT_EQ(after.hintFrame, hinted.hintFrame);
        EXPECT_EQ(after.lit, hinted.lit);
    } else {
        EXPECT_EQ(after.hintFrame, std::nullopt);
        EXPECT_TRUE(litCells(after).empty());
        EXPECT_EQ(looks().hint, HintMarks{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterAHint,
    ::testing::Values(
        AfterHintCase{"APressOnAViewingCell", [](GameTest& test) { test.press(0, 3); }, false},
        AfterHintCase{"APlacement", [](GameTest& test) { test.place(kPersonB, 8, 6); }, false},
        AfterHintCase{"APaletteButton", [](GameTest& test) { test.select(kPersonC); }, false},
        AfterHintCase{"AnArrowKey",
                      [](GameTest& test) {
                          test.game.pressKey(Key::Up);
                          test.game.pressKey(
                              Key::Down);  // back onto an inner cell, lighting nothing
                      },
                      false},
        // The window's own commands, such as the results or the help.
        AfterHintCase{"TheHintDismissed", [](GameTest& test) { test.game.dismissHint(); }, false},
        AfterHintCase{"AnUndoWithNothingToUndo", [](GameTest& test) { test.game.undo(); }, false},
        AfterHintCase{"TheAnswerCount", [](GameTest& test) { test.game.showAnswerCount(); }, false},
        AfterHintCase{"TheConflictsOption",
                      [](GameTest& test) { test.game.setShowConflicts(true); }, false},
        AfterHintCase{"TheClocksTick", [](GameTest& test) { test.game.tick(); }, true},
        AfterHintCase{"ThePointerOnAnInnerCell",
                      [](GameTest& test) {
                          test.game.pointAt(Cell{4, 4});
                      },
                      true}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace sorarito::testing
