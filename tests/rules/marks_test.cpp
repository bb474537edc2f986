// The "nobody here" marks: key X, the mark mode of the mouse, what takes
// them away, and what they leave alone.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/puzzle_id.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using Marks = GameTest;

struct MarkKeyCase {
    std::string name;
    std::function<void(GameTest&)> setUp;
    Cell cell;
    bool marks;
};

void PrintTo(const MarkKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkKey : public GameTest, public ::testing::WithParamInterface<MarkKeyCase> {};

// X marks an empty inner cell in play as one step, and nothing else.
TEST_P(MarkKey, MarksOnlyAnEmptyInnerCellInPlay) {
    const MarkKeyCase& c = GetParam();
    c.setUp(*this);
    walkCursorTo(game, c.cell);
    WholeGame expected = whole();
    game.pressKey(Key::Mark);
    EXPECT_EQ(marked(c.cell.x, c.cell.y), c.marks);
    if (c.marks) {
        expected.state.round.history.undoable.push_back(snapshotOf(expected.state));
        expected.state.play.marks.set(c.cell, true);
    }
    EXPECT_EQ(whole(), expected);
}

const auto kStart = [](GameTest& test) { test.startStandardPuzzle(); };

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkKey,
    ::testing::Values(MarkKeyCase{"AnEmptyCellInPlay", kStart, {6, 6}, true},
                      MarkKeyCase{"NotAMirror", kStart, {4, 5}, false},
                      MarkKeyCase{"NotAPerson",
                                  [](GameTest& test) {
                                      test.startStandardPuzzle();
                                      test.place(kPersonB, 6, 6);
                                  },
                                  {6, 6},
                                  false},
                      MarkKeyCase{"NotAViewingCell", kStart, {0, 6}, false},
                      MarkKeyCase{"NotInIdle", [](GameTest&) {}, {6, 6}, false},
                      MarkKeyCase{"NotOnceSolved",
                                  [](GameTest& test) { test.solveStandardPuzzle(); },
                                  {6, 6},
                                  false},
                      MarkKeyCase{"NotWhileComposing",
                                  [](GameTest& test) { test.game.enterCreateMode(); },
                                  {6, 6},
                                  false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Marks, TheKeyAgainTakesTheMarkAway) {
    startStandardPuzzle();
    markWithKey(6, 6);
    markWithKey(2, 3);
    markWithKey(6, 6);
    EXPECT_FALSE(marked(6, 6));
    EXPECT_TRUE(marked(2, 3));
    EXPECT_EQ(state().round.history.undoable.size(), std::size_t{3});
}

TEST_F(Marks, TheMarkModeTurnsOnAndOffOnlyInPlay) {
    game.toggleMarkMode();  // Idle
    EXPECT_FALSE(game.screen().markMode);
    solveStandardPuzzle();
    game.toggleMarkMode();
    EXPECT_FALSE(game.screen().markMode);

    startStandardPuzzle();
    game.toggleMarkMode();
    EXPECT_TRUE(game.screen().markMode);
    EXPECT_FALSE(game.screen().canUndo);  // a mode, not a step
    game.toggleMarkMode();
    EXPECT_FALSE(game.screen().markMode);

    game.enterCreateMode();
    game.toggleMarkMode();
    EXPECT_FALSE(game.screen().markMode);
}

// While the mode is on, a left press (or the key for one) marks and unmarks;
// the right and the middle button still place.
TEST_F(Marks, InTheMarkModeALeftPressMarksAndTheOtherButtonsPlace) {
    startStandardPuzzle();
    game.toggleMarkMode();
    press(6, 6);
    EXPECT_TRUE(marked(6, 6));
    EXPECT_EQ(onBoard(6, 6), kEmpty);
    walkCursorTo(game, {2, 3});
    game.pressKey(Key::Press);
    EXPECT_TRUE(marked(2, 3));
    press(2, 3);
    EXPECT_FALSE(marked(2, 3));

    press(7, 7, kRight);
    EXPECT_EQ(onBoard(7, 7), kPersonA);
    press(6, 6, kMiddle);
    EXPECT_EQ(onBoard(6, 6), kPersonA);
    EXPECT_FALSE(marked(6, 6));

    WholeGame expected = whole();
    expected.looks.cursor = {0, 5};  // the presses take the cursor along
    press(6, 6);                     // a person
    press(4, 5);                     // a mirror
    press(0, 5);                     // a viewing cell
    EXPECT_EQ(whole(), expected);
    EXPECT_TRUE(game.screen().markMode);
}

struct MarkPreviewCase {
    std::string name;
    std::optional<Cell> pointed;
    bool markMode;
    bool previewed;  // on the pointed cell
};

void PrintTo(const MarkPreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkPreview : public GameTest, public ::testing::WithParamInterface<MarkPreviewCase> {};

// While the mode is on, the screen names the cell under the pointer that a
// left press would mark: an empty inner cell without a mark, and no other.
TEST_P(MarkPreview, NamesTheCellALeftPressWouldMark) {
    const MarkPreviewCase& c = GetParam();
    startStandardPuzzle();
    place(kPersonB, 6, 6);
    markWithKey(2, 3);
    if (c.markMode) {
        game.toggleMarkMode();
    }
    game.pointAt(c.pointed);
    EXPECT_EQ(game.screen().markPreview, c.previewed ? c.pointed : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkPreview,
    ::testing::Values(MarkPreviewCase{"AnEmptyCell", Cell{7, 7}, true, true},
                      MarkPreviewCase{"NotWhileTheModeIsOff", Cell{7, 7}, false, false},
                      MarkPreviewCase{"NotAMarkedCell", Cell{2, 3}, true, false},
                      MarkPreviewCase{"NotAPerson", Cell{6, 6}, true, false},
                      MarkPreviewCase{"NotAMirror", Cell{4, 5}, true, false},
                      MarkPreviewCase{"NotAViewingCell", Cell{0, 5}, true, false},
                      MarkPreviewCase{"NotOffTheBoard", std::nullopt, true, false}),
    [](const auto& testCase) { return testCase.param.name; });

// Once the press has marked the cell, or the game is over, nothing is previewed.
TEST_F(Marks, ThePreviewGoesWithThePressAndTheEndOfTheGame) {
    const Cell cell{7, 7};
    startStandardPuzzle();
    game.toggleMarkMode();
    game.pointAt(cell);
    ASSERT_EQ(game.screen().markPreview, cell);
    press(cell.x, cell.y);
    EXPECT_EQ(game.screen().markPreview, std::nullopt);
    press(cell.x, cell.y);
    EXPECT_EQ(game.screen().markPreview, cell);
    game.askToShowAnswer();
    game.showAnswer();
    game.pointAt(cell);
    EXPECT_EQ(game.screen().markPreview, std::nullopt);
}

// A command of the player, named for the tables of cases.
struct CommandCase {
    std::string name;
    std::function<void(GameTest&)> command;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// What both turns the mark mode off and takes the marks away.
const CommandCase kStartAgain{
    "Start", [](GameTest& test) { test.startPuzzle(kPuzzleMirrors, kPuzzlePersons); }};
const CommandCase kPasteThePuzzle{
    "PasteAPuzzle", [](GameTest& test) {
        ASSERT_TRUE(test.game.pastePuzzle(puzzleId(test.state().round.puzzle)));
    }};
const CommandCase kEnterCreateMode{"EnterCreateMode",
                                   [](GameTest& test) { test.game.enterCreateMode(); }};

class MarkModeResets : public GameTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MarkModeResets, TurnTheModeOff) {
    startStandardPuzzle();
    game.toggleMarkMode();
    ASSERT_TRUE(game.screen().markMode);
    GetParam().command(*this);
    EXPECT_FALSE(game.screen().markMode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkModeResets,
    ::testing::Values(
        kStartAgain, kPasteThePuzzle,
        CommandCase{"ResumeAGame",
                    [](GameTest& test) { test.game.resumeGame(*test.game.savedGame()); }},
        kEnterCreateMode,
        CommandCase{"Solve",
                    [](GameTest& test) {
                        test.game.toggleMarkMode();  // off, for the placements
                        test.placeAll(kPuzzlePersons);
                        test.game.toggleMarkMode();
                        ASSERT_TRUE(test.game.screen().markMode);
                        test.game.checkAnswer();
                    }},
        CommandCase{"ShowTheAnswer", [](GameTest& test) { test.game.askToShowAnswer(); }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Marks, AWrongAnswerKeepsTheModeAndTheMarks) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    markWithKey(6, 6);
    game.toggleMarkMode();
    game.checkAnswer();
    ASSERT_TRUE(std::holds_alternative<AnswerWrong>(shell.messages().back()));
    EXPECT_TRUE(game.screen().markMode);
    EXPECT_TRUE(marked(6, 6));
}

class MarksClear : public GameTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MarksClear, TakeEveryMarkAway) {
    startStandardPuzzle();
    markWithKey(6, 6);
    markWithKey(2, 3);
    GetParam().command(*this);
    EXPECT_EQ(state().play.marks, CellMarks{});
    game.undo();  // the game left comes back with its marks
    EXPECT_TRUE(marked(6, 6) && marked(2, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, MarksClear,
                         ::testing::Values(kStartAgain, kPasteThePuzzle, kEnterCreateMode),
                         [](const auto& testCase) { return testCase.param.name; });

// A person's cell never holds a mark: the placement takes it, its undo gives
// it back, and the person moving on leaves the cell unmarked.
TEST_F(Marks, APlacedPersonTakesTheMarkOfItsCell) {
    startStandardPuzzle();
    markWithKey(6, 6);
    place(kPersonB, 6, 6);
    EXPECT_FALSE(marked(6, 6));
    game.undo();
    EXPECT_TRUE(marked(6, 6));
    EXPECT_EQ(onBoard(6, 6), kEmpty);
    game.redo();
    EXPECT_FALSE(marked(6, 6));
    EXPECT_EQ(onBoard(6, 6), kPersonB);
    place(kPersonB, 7, 7);
    EXPECT_FALSE(marked(6, 6));
}

// The answer shown puts persons on marked cells too, taking their marks; the
// marks elsewhere stay on the solved board.
TEST_F(Marks, TheAnswerShownTakesTheMarksOfItsPersonsCells) {
    startStandardPuzzle();
    const Placement a = kPuzzlePersons[0];
    markWithKey(a.x, a.y);
    markWithKey(6, 6);
    game.askToShowAnswer();
    ASSERT_EQ(state().play.phase, Phase::Solved);
    EXPECT_EQ(onBoard(a.x, a.y), kPersonA);
    EXPECT_FALSE(marked(a.x, a.y));
    EXPECT_TRUE(marked(6, 6));
}

// Marks are notes: a marked cell shows what it showed, the check counts the
// same, and a solve among marks is ranked.
TEST_F(Marks, ChangeNoCaptionViewCheckOrRanking) {
    startStandardPuzzle();
    placeAllBut(kPuzzlePersons, kPersonE);
    place(kPersonE, 2, 2);
    game.checkAnswer();
    const GameMessage unmarkedCheck = shell.messages().back();
    const auto captions = game.screen().cells;
    for (const Cell cell : {Cell{6, 6}, Cell{3, 1}, Cell{8, 8}}) {
        markWithKey(cell.x, cell.y);
        ASSERT_TRUE(marked(cell.x, cell.y));
    }
    EXPECT_EQ(game.screen().cells, captions);
    game.checkAnswer();
    EXPECT_EQ(shell.messages().back(), unmarkedCheck);

    const Placement e = kPuzzlePersons[4];  // onto its marked cell (3, 1)
    place(kPersonE, e.x, e.y);
    game.checkAnswer();
    EXPECT_EQ(state().play.phase, Phase::Solved);
    EXPECT_EQ(shell.calls.back().kind, ShellCall::Kind::Results);
    EXPECT_TRUE(shell.lastSolve.has_value());
    EXPECT_TRUE(marked(6, 6));
}

}  // namespace
}  // namespace sorarito::testing
