// Undo and redo of the player's steps on the board.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using Undo = GameTest;

// One row of the step table. The script is played against the fixture, and expectedBoard is an
// index into the snapshots taken on the way. In "UndoAMove" two steps give boards 0, 1 and 2, and
// the undo has to bring back board 1.
struct StepsCase {
    std::string name;
    bool composing;                                     // else playing a puzzle
    std::vector<std::function<void(GameTest&)>> steps;  // taken in turn by "step"
    std::vector<std::string> script;                    // "step", "undo" or "redo"
    int expectedBoard;  // the board before the first step (0) or after step n
    bool canUndo;
    bool canRedo;
};

// GoogleTest finds this by the argument's namespace and prints the case by its name in a failure.
// Without it the raw bytes of the struct would be printed.
void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture's helpers as steps.
auto placing(CellCode symbol, int x, int y) {
    // The captures are copies, because the step runs from the case table long after this function
    // has returned.
    return [=](GameTest& test) {
        test.game.selectSymbol(symbol - 1);
        test.game.pressCell({x, y}, MouseButton::Left);
    };
}
// While composing, this takes a mirror off its cell, but it does not remove a person.
auto rightPress(int x, int y) {
    return [=](GameTest& test) { test.game.pressCell({x, y}, MouseButton::Right); };
}
auto removing(int x, int y) {
    return [=](GameTest& test) { test.clearWithKey(x, y); };
}
// Marking a cell that already has a mark takes the mark away. "RedoAMarkTakenAway" needs this for
// its third step on (6, 6).
auto marking(int x, int y) {
    return [=](GameTest& test) { test.markWithKey(x, y); };
}

class UndoSteps : public GameTest, public ::testing::WithParamInterface<StepsCase> {};

// Plays the script and compares the outcome with a snapshot taken when the same position first
// came up, so no case has to spell out a board. The two flags then tell whether the history has
// steps left on either side.
TEST_P(UndoSteps, RestoreTheBoardEveryReadoutAndTheMarks) {
    const StepsCase& c = GetParam();
    if (c.composing) {
        game.enterCreateMode();
    } else {
        startStandardPuzzle();
    }
    // Taken after the start and before any step, so that index n is the board after step n.
    std::vector<BoardSnapshot> boards = {snapshotOf(state())};
    std::size_t next = 0;
    for (const std::string& command : c.script) {
        if (command == "undo") {
            game.undo();
        } else if (command == "redo") {
            game.redo();
        } else {
            // Every word other than "undo" and "redo" counts as a step. A script with more steps
            // than the case lists throws here instead of reading past the end.
            c.steps.at(next++)(*this);
            // Undo and redo add no snapshot. Three steps, two undos and two redos leave boards 0
            // to 3, and the last redo has to arrive at board 3.
            boards.push_back(snapshotOf(state()));
        }
    }
    EXPECT_EQ(snapshotOf(state()), boards.at(static_cast<std::size_t>(c.expectedBoard)));
    EXPECT_EQ(game.screen().canUndo, c.canUndo);
    EXPECT_EQ(game.screen().canRedo, c.canRedo);
}

const auto kPlaceA = placing(kPersonA, 2, 2);
// This is a move only after kPlaceA, since it puts the same person on a second cell.
const auto kMoveA = placing(kPersonA, 3, 3);
const auto kPlaceB = placing(kPersonB, 6, 6);

// "UndoEverything" and "RedoEverything" ask once more than there are steps: the third undo or redo
// finds nothing and must leave board and flags alone. The case names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UndoSteps,
    ::testing::Values(
        StepsCase{"NothingToUndo", false, {}, {"undo", "redo"}, 0, false, false},
        StepsCase{"UndoAMove", false, {kPlaceA, kMoveA}, {"step", "step", "undo"}, 1, true, true},
        StepsCase{"UndoEverything",
                  false,
                  {kPlaceA, kMoveA},
                  {"step", "step", "undo", "undo", "undo"},
                  0,
                  false,
                  true},
        StepsCase{"RedoEverything",
                  false,
                  {kPlaceA, kMoveA},
                  {"step", "step", "undo", "undo", "redo", "redo", "redo"},
                  2,
                  true,
                  false},
        // A new step after an undo drops what could be redone: boards[2] is
        // "Ａ" back at (2, 2) with "Ｂ" placed.
        StepsCase{"ANewStepDropsTheRedo",
                  false,
                  {kPlaceA, kMoveA, kPlaceB},
                  {"step", "step", "undo", "step", "redo"},
                  3,
                  true,
                  false},
        StepsCase{"UndoARemoval",
                  false,
                  {kPlaceA, removing(2, 2)},
                  {"step", "step", "undo"},
                  1,
                  true,
                  true},
        StepsCase{
            "UndoAMark", false, {kPlaceA, marking(6, 6)}, {"step", "step", "undo"}, 1, true, true},
        StepsCase{"RedoAMarkTakenAway",
                  false,
                  {marking(6, 6), marking(5, 5), marking(6, 6)},
                  {"step", "step", "step", "undo", "undo", "redo", "redo"},
                  3,
                  true,
                  false},
        // The person took the mark of its cell; the undo gives it back.
        StepsCase{"UndoAPlacementOnAMark",
                  false,
                  {marking(2, 2), kPlaceA},
                  {"step", "step", "undo"},
                  1,
                  true,
                  true},
        StepsCase{"UndoAMirrorPlacedWhileComposing",
                  true,
                  {placing(kSlashMirror, 4, 4), placing(kSlashMirror, 5, 5)},
                  {"step", "step", "undo"},
                  1,
                  true,
                  true},
        // The removal blanked the readouts of "／"; the undo brings them back.
        StepsCase{"UndoAMirrorRemovedWhileComposing",
                  true,
                  {placing(kSlashMirror, 4, 4), rightPress(4, 4)},
                  {"step", "step", "undo"},
                  1,
                  true,
                  true},
        StepsCase{"RedoAMirrorRemoval",
                  true,
                  {placing(kBackslashMirror, 4, 4), placing(kPersonC, 1, 1),
                   placing(kSlashMirror, 7, 7), rightPress(4, 4)},
                  {"step", "step", "step", "step", "undo", "undo", "redo", "redo"},
                  4,
                  true,
                  false}),
    [](const auto& testCase) { return testCase.param.name; });

// Runs through presses that change nothing, first in play and then while composing.
TEST_F(Undo, RefusedPressesAreNoSteps) {
    startStandardPuzzle();
    press(0, 4);         // a viewing cell
    press(4, 8);         // a mirror
    clearWithKey(6, 6);  // nobody there
    EXPECT_FALSE(game.screen().canUndo);

    game.enterCreateMode();
    pressFinish();
    press(2, 2);                // the finish button places nothing
    place(kPersonA, 3, 3);      // the one step
    place(kSlashMirror, 3, 3);  // occupied
    press(3, 3, kRight);        // a person is not removed
    press(4, 4, kMiddle);
    // A single undo is enough to tell. Had a refused press after the placement been recorded, this
    // undo would take back that one and leave the person on (3, 3).
    game.undo();
    EXPECT_EQ(onBoard(3, 3), kEmpty);
    // The history itself is looked at, not canUndo, because the puzzle left for create mode can
    // still be gone back to by an undo.
    EXPECT_TRUE(state().round.history.undoable.empty());
}

// Undo and redo change only the board part of the game.
TEST_F(Undo, LeavesTheClockTheLevelAndTheSelectionAlone) {
    startStandardPuzzle();
    clock.now = 20.0;
    place(kPersonA, 2, 2);
    // Selected after the placement, so an undo or redo that also selected the person of its step
    // would show up below.
    select(kPersonD);
    game.tick();
    const WholeGame before = whole();
    const int seconds = game.state().round.elapsedSeconds;
    game.undo();
    game.redo();
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonD));
    EXPECT_EQ(state().options.level, before.state.options.level);
    EXPECT_EQ(state().round.clockStart, before.state.round.clockStart);
    EXPECT_EQ(state().play.phase, Phase::Playing);
    EXPECT_EQ(game.state().round.elapsedSeconds, seconds);
    // WholeGame compares state and looks member by member, so the history too must be as before:
    // one step to undo and none to redo.
    EXPECT_EQ(whole(), before);
}

// A way to end or replace the game in hand. It is called with one step to undo and one to redo.
struct ResetCase {
    std::string name;
    std::function<void(GameTest&)> reset;
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryResets : public GameTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(HistoryResets, EmptyTheHistory) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    place(kPersonA, 3, 3);
    game.undo();
    ASSERT_TRUE(game.screen().canUndo);
    // Both sides must hold a step first, or the empty history checked below would prove nothing.
    ASSERT_TRUE(game.screen().canRedo);
    GetParam().reset(*this);
    // canUndo is not asked here, since after a start it can be true for the game that was left.
    EXPECT_EQ(state().round.history, BoardHistory{});
    EXPECT_FALSE(game.screen().canRedo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryResets,
    ::testing::Values(
        ResetCase{"Start",
                  [](GameTest& test) { test.startPuzzle(kPuzzleMirrors, kPuzzlePersons); }},
        ResetCase{"EnterCreateMode", [](GameTest& test) { test.game.enterCreateMode(); }},
        ResetCase{"FinishComposing",
                  [](GameTest& test) {
                      // Entering create mode has already emptied the history, so the composition
                      // builds one of its own. The extra placement is undone, which leaves the
                      // board as placeAll made it and a step on each side.
                      test.game.enterCreateMode();
                      test.placeAll(kPuzzlePersons);
                      test.place(kPersonA, 8, 8);
                      test.game.undo();
                      // A failure here leaves only this lambda, and the test body goes on with its
                      // own checks.
                      ASSERT_TRUE(test.game.screen().canUndo && test.game.screen().canRedo);
                      test.pressFinish();
                  }},
        ResetCase{"Solve",
                  [](GameTest& test) {
                      test.placeAll(kPuzzlePersons);
                      test.game.checkAnswer();
                  }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Undo, AWrongAnswerKeepsTheHistory) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    game.checkAnswer();
    // No earlier game was left, so only the step on this board can make canUndo true.
    EXPECT_TRUE(game.screen().canUndo);
}

}  // namespace
}  // namespace sorarito::testing
