// Composing a puzzle by hand and handing it over.
#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using CreateMode = GameTest;

// Held as GameMessage, the variant, so that they compare directly with the recorded messages.
const GameMessage kEntryMessage{ComposeStart{}};
const GameMessage kMissingPersonMessage{ComposeMissingPerson{}};
const GameMessage kHandOverMessage{ComposeHandOver{}};

// Two boards are involved: the one in play is blanked, while the published puzzle in `round` stays
// held until something replaces it.
TEST_F(CreateMode, EntryDuringAPuzzleBlanksTheBoardAndStopsTheClock) {
    clock.now = 500.0;
    startStandardPuzzle();
    clock.now = 530.0;
    game.tick();
    place(kPersonB, 7, 7);
    // A copy, not a reference, since the comparison after the entry would otherwise hold the
    // puzzle against itself.
    const Puzzle published = state().round.puzzle;
    game.enterCreateMode();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{kEntryMessage});
    // The palette is ready for composing by the time the message shows.
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].phase, Phase::Composing);
    EXPECT_FALSE(shell.calls[0].clockRunning);
    EXPECT_EQ(state().play.phase, Phase::Composing);
    EXPECT_EQ(mirrorCount(state().play.board), 0);
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonA));
    EXPECT_EQ(state().play.board, Board{});
    EXPECT_EQ(state().round.puzzle, published);

    const GameScreen screen = game.screen();
    // The 100 cells are the 8 by 8 board with its ring of viewing cells, so the views of the old
    // puzzle leave the screen too.
    EXPECT_EQ(screen.cells, (std::array<CellCode, 100>{}));
    EXPECT_EQ(screen.readouts, (std::array<std::optional<Cell>, 8>{}));
    EXPECT_FALSE(screen.clockRunning);
    // Stopping the clock does not reset it: the 30 seconds read by the last tick (530 - 500) stay
    // on show.
    EXPECT_EQ(screen.clockSeconds, 30);
    EXPECT_EQ(screen.paletteVisible,
              (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    // The eight entries are the five persons, the two mirrors and the finish button at index 7,
    // which has no readouts to show.
    EXPECT_EQ(screen.readoutsVisible,
              (std::array<bool, 8>{true, true, true, true, true, true, true, false}));
    EXPECT_EQ(screen.paletteDrawnSelected,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
}

// A solved game takes no more input, so this goes through a whole hand-over and then places a
// person in the new game. The composition has no mirrors, which the finish accepts.
TEST_F(CreateMode, EntryAfterASolvedPuzzleAcceptsPressesAgain) {
    solveStandardPuzzle();
    game.enterCreateMode();
    EXPECT_EQ(state().play.phase, Phase::Composing);
    placeAll(kPuzzlePersons);
    pressFinish();
    place(kPersonA, 2, 2);
    EXPECT_EQ(onBoard(2, 2), kPersonA);
}

TEST_F(CreateMode, EnteringAgainStartsOver) {
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    place(kPersonC, 3, 3);
    game.enterCreateMode();
    EXPECT_EQ(state().play.board, Board{});
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonA));
    EXPECT_EQ(shown(2, 2), kEmpty);
    EXPECT_EQ(readout(kSlashMirror), std::nullopt);
    EXPECT_EQ(readout(kPersonC), std::nullopt);
    // One entry message for each call; entering while already composing is not passed over in
    // silence.
    EXPECT_EQ(shell.messages().size(), 2u);
}

// Stopping asks first. Cancel keeps the composition; OK leaves it for Idle as
// at start-up, the earlier puzzle gone too, with the level, the option and
// the cursor as the player left them.
TEST_F(CreateMode, StoppingAsksBeforeDroppingTheComposition) {
    // Taken before any command, as the measure of what Idle must look like once composing has
    // stopped.
    const WholeGame startUp = whole();
    clock.now = 100.0;
    startStandardPuzzle();
    game.setOnlyPuzzlesWithOneAnswer(true);
    clock.now = 130.0;
    game.tick();
    game.enterCreateMode();
    // While composing this stores the level and draws no puzzle, so the composition goes on.
    game.chooseLevel(2);
    place(kSlashMirror, 2, 2);
    place(kPersonC, 3, 3);
    game.pressKey(Key::Up);

    // With Cancel the shell records the question and never calls stopComposing(), so asking must
    // by itself change nothing in the state or the looks.
    shell.answersOk = false;
    const WholeGame composing = whole();
    game.askToStopComposing();
    EXPECT_EQ(shell.messages().back(), GameMessage{StopComposingQuestion{}});
    EXPECT_EQ(whole(), composing);

    shell.answersOk = true;
    const std::size_t asked = shell.messages().size();
    game.askToStopComposing();
    // One message more is the question itself; leaving adds no message of its own.
    EXPECT_EQ(shell.messages().size(), asked + 1);
    // The expected game is start-up plus the few fields that may outlive composing. Anything else
    // carried over, such as the old puzzle or a readout, makes the comparison fail. A new field
    // that should survive has to be added here.
    WholeGame expected = startUp;
    expected.state.options.level = 2;
    expected.looks.cursor = composing.looks.cursor;
    expected.looks.cursorShown = true;
    expected.state.options.onlyPuzzlesWithOneAnswer = true;
    expected.state.leftGames = composing.state.leftGames;  // for the next start's undo
    EXPECT_EQ(whole(), expected);
    EXPECT_EQ(game.screen().clockSeconds, 0);
    EXPECT_EQ(game.savedGame(), std::nullopt);
}

// Outside composing stopping asks nothing and changes nothing.
TEST_F(CreateMode, StoppingOutsideComposingDoesNothing) {
    const auto stoppingChangesNothing = [this](const char* when) {
        const WholeGame before = whole();
        // The number of calls is compared because the solve further down leaves its own calls in
        // the list, so it is not empty in the last phase.
        const std::size_t calls = shell.calls.size();
        game.askToStopComposing();
        EXPECT_EQ(whole(), before) << when;
        EXPECT_EQ(shell.calls.size(), calls) << when;
    };
    stoppingChangesNothing("idle");
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    stoppingChangesNothing("playing");
    solveStandardPuzzle();
    stoppingChangesNothing("solved");
}

// Mirrors differ from persons here: a second press adds another mirror and leaves the first in
// place, while the one readout per kind follows the latest.
TEST_F(CreateMode, ASecondMirrorOfOneKindTakesOverItsReadouts) {
    game.enterCreateMode();
    for (CellCode mirror : {kSlashMirror, kBackslashMirror}) {
        SCOPED_TRACE(mirror);
        // Separate rows keep the two kinds from landing on each other's cells: slashes at (3, 2)
        // and (5, 3), backslashes at (3, 6) and (5, 7), 4 mirrors in the end.
        const int row = mirror == kSlashMirror ? 2 : 6;
        place(mirror, 3, row);
        EXPECT_EQ(shown(3, row), mirror);
        EXPECT_EQ(onBoard(3, row), mirror);
        EXPECT_EQ(readout(mirror), (Cell{3, row}));
        press(5, row + 1);
        EXPECT_EQ(shown(3, row), mirror);
        EXPECT_EQ(shown(5, row + 1), mirror);
        EXPECT_EQ(readout(mirror), (Cell{5, row + 1}));
    }
    EXPECT_EQ(mirrorCount(state().play.board), 4);
}

// An occupied cell refuses even the symbol it already holds, and a person refused there stays
// where it was: "Ａ" pressed on the mirror at (3, 3) remains at (4, 4).
TEST_F(CreateMode, ALeftPressOnAnOccupiedCellDoesNothing) {
    game.enterCreateMode();
    place(kSlashMirror, 3, 3);
    place(kPersonA, 4, 4);
    const GameScreen screen = game.screen();
    const Board board = state().play.board;
    for (CellCode symbol : {kBackslashMirror, kSlashMirror, kPersonB, kPersonA}) {
        select(symbol);
        press(3, 3);
        press(4, 4);
    }
    EXPECT_EQ(state().play.board, board);
    EXPECT_EQ(mirrorCount(state().play.board), 1);
    // Cells and readouts are compared instead of the whole screen, because selecting a symbol
    // rightly changes the palette.
    EXPECT_EQ(game.screen().cells, screen.cells);
    EXPECT_EQ(game.screen().readouts, screen.readouts);
}

TEST_F(CreateMode, APersonMovesAsInPlay) {
    game.enterCreateMode();
    place(kPersonD, 2, 5);
    // "Ｄ" is still selected from the placing before. A person exists once, so this press also
    // empties (2, 5).
    press(6, 1);
    EXPECT_EQ(shown(2, 5), kEmpty);
    EXPECT_EQ(onBoard(2, 5), kEmpty);
    EXPECT_EQ(shown(6, 1), kPersonD);
    EXPECT_EQ(readout(kPersonD), (Cell{6, 1}));
}

TEST_F(CreateMode, TheRightButtonRemovesAMirrorOfEitherKind) {
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    place(kBackslashMirror, 6, 6);
    // The selected kind differs from the one in the cell on purpose: removal needs a mirror
    // selected, but not the matching one.
    select(kSlashMirror);
    press(6, 6, kRight);

    EXPECT_EQ(onBoard(6, 6), kEmpty);
    EXPECT_EQ(shown(6, 6), kEmpty);
    EXPECT_EQ(mirrorCount(state().play.board), 1);
    // The selected kind's readouts go, whichever kind the cell held.
    EXPECT_EQ(readout(kSlashMirror), std::nullopt);
    // The backslash readout still names (6, 6) although that cell is now empty, so a readout is no
    // proof that a mirror stands there.
    EXPECT_EQ(readout(kBackslashMirror), (Cell{6, 6}));
    EXPECT_EQ(shown(2, 2), kSlashMirror);
}

TEST_F(CreateMode, RefusedRightAndMiddlePresses) {
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    place(kPersonA, 4, 4);
    select(kBackslashMirror);
    press(5, 5, kMiddle);  // the middle button places nothing either
    const Board board = state().play.board;

    struct Case {
        CellCode selected;
        int x, y;
        MouseButton button;
    };
    for (const Case& c : {Case{kPersonA, 2, 2, kRight},          // a mirror, a person selected
                          Case{kPersonB, 2, 2, kRight},          //
                          Case{kSlashMirror, 4, 4, kRight},      // a person cannot be removed
                          Case{kBackslashMirror, 7, 7, kRight},  // an empty cell
                          Case{kSlashMirror, 2, 2, kMiddle}}) {  // the middle button
        select(c.selected);
        // Taken after select(), which changes the looks itself, so that the difference left is the
        // press alone.
        WholeGame expected = whole();
        expected.looks.cursor = {c.x, c.y};  // the press takes the cursor along
        press(c.x, c.y, c.button);
        EXPECT_EQ(whole(), expected) << int(c.selected) << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(state().play.board, board);
    EXPECT_EQ(mirrorCount(state().play.board), 1);
}

// One mirror and four of the five persons: the finish needs all five and keeps the composition for
// the player to complete.
TEST_F(CreateMode, AFinishWithAPersonMissingIsRefused) {
    game.enterCreateMode();
    place(kSlashMirror, 8, 8);
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonC) {
            place(p.code, p.x, p.y);
        }
    }
    shell.calls.clear();
    const WholeGame before = whole();
    const GameScreen screen = game.screen();
    pressFinish();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{kMissingPersonMessage});
    EXPECT_EQ(state().play.phase, Phase::Composing);
    EXPECT_EQ(state().play.board, before.state.play.board);
    EXPECT_EQ(state().round.puzzle, before.state.round.puzzle);
    // The refused press still leaves the finish button selected, so the player has to pick a
    // symbol again before placing anything.
    EXPECT_EQ(looks().selectedButton, kFinishButton);
    // Starting from the screen before the press, just the palette mark moves, from the last symbol
    // placed to index 7. Cells, readouts and clock must be equal.
    GameScreen expected = screen;
    expected.paletteDrawnSelected = {false, false, false, false, false, false, false, true};
    EXPECT_EQ(game.screen(), expected);
}

TEST_F(CreateMode, AfterARefusedFinishTheMarkPlacesNothingAndShrinksAgain) {
    game.enterCreateMode();
    pressFinish();
    press(3, 3);
    EXPECT_EQ(onBoard(3, 3), kEmpty);
    EXPECT_EQ(shown(3, 3), kEmpty);
    EXPECT_EQ(mirrorCount(state().play.board), 0);

    select(kPersonA);
    EXPECT_EQ(game.screen().paletteDrawnSelected[7], false);
    // Refused again, which puts the mark back on the finish button, so the re-entry has something
    // to reset to "Ａ".
    pressFinish();
    game.enterCreateMode();
    EXPECT_EQ(game.screen().paletteDrawnSelected,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
}

// The finish button counts with the mirrors for the right button, unlike a selected person, with
// which the press removes nothing.
TEST_F(CreateMode, TheFinishMarkRemovesMirrorsWithTheRightButton) {
    game.enterCreateMode();
    place(kBackslashMirror, 5, 5);
    pressFinish();  // refused: nobody placed
    press(5, 5, kRight);
    EXPECT_EQ(onBoard(5, 5), kEmpty);
    EXPECT_EQ(mirrorCount(state().play.board), 0);
    // The finish button's readouts are never shown; the mirror's stay.
    EXPECT_EQ(readout(kBackslashMirror), (Cell{5, 5}));
}

TEST_F(CreateMode, ALevelCommandWhileComposingStartsNothing) {
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    game.chooseLevel(2);  // no draws scripted: a start would fail the test
    EXPECT_EQ(state().options.level, 2);
    EXPECT_EQ(game.screen().level, 2);
    EXPECT_EQ(state().play.phase, Phase::Composing);
    EXPECT_EQ(shown(2, 2), kSlashMirror);
    // The explicit start is ignored as well, not only the one that a level command would bring in
    // other phases.
    game.startPuzzle();
    EXPECT_EQ(state().play.phase, Phase::Composing);
    EXPECT_EQ(shown(2, 2), kSlashMirror);
}

// The finish shows its message first; FakeShell then calls handOverComposition(), as the request
// in the outcome asks. Published mirrors stay on the board, and the persons become the hidden
// answer.
TEST_F(CreateMode, TheFinishPublishesTheComposition) {
    game.enterCreateMode();
    shell.calls.clear();
    placeAll(kPuzzleMirrors);
    placeAll(kPuzzlePersons);
    // Set before the finish because the hand-over reads the clock for the start of the game. The
    // start is kept in whole seconds, 7000 here.
    clock.now = 7000.5;
    pressFinish();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{kHandOverMessage});
    // The message shows over the composition, before it is handed over.
    EXPECT_EQ(shell.calls[0].phase, Phase::Composing);
    EXPECT_EQ(state().play.phase, Phase::Playing);
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonA));
    EXPECT_EQ(state().round.clockStart, 7000);
    for (const Placement& p : kPuzzlePersons) {
        // The persons live on in the held puzzle alone; the board in play and the screen must not
        // give them away.
        EXPECT_EQ(state().round.puzzle.board.at({p.x, p.y}), p.code);
        EXPECT_EQ(onBoard(p.x, p.y), kEmpty);
        EXPECT_EQ(shown(p.x, p.y), kEmpty);
    }
    EXPECT_EQ(shown(4, 8), kBackslashMirror);
    EXPECT_EQ(shown(1, 4), kSlashMirror);
    EXPECT_EQ(shown(4, 5), kSlashMirror);
    EXPECT_EQ(shown(0, 5), kPersonD);  // a view
    EXPECT_EQ(shown(5, 9), kPersonA);

    const GameScreen screen = game.screen();
    EXPECT_EQ(screen.paletteVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.readoutsVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.paletteDrawnSelected,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(screen.readouts, (std::array<std::optional<Cell>, 8>{}));
    EXPECT_TRUE(screen.clockRunning);
    // A reading slightly before the real start at 7000.5 must show 0 and not a negative time.
    clock.now = 7000.4;
    game.tick();
    EXPECT_EQ(game.screen().clockSeconds, 0);

    // It plays like a generated puzzle.
    placeAll(kPuzzlePersons);
    clock.now = 7042.0;
    game.tick();
    game.checkAnswer();
    EXPECT_EQ(state().play.phase, Phase::Solved);
    // Counted from the stored start: 7042 - 7000 = 42.
    EXPECT_EQ(shell.newTime(), 42);
}

struct MirrorLevelCase {
    int mirrors;
    int level;
};

void PrintTo(const MirrorLevelCase& c, std::ostream* os) {
    *os << c.mirrors << " mirrors";
}

class CreateModeLevel : public GameTest, public ::testing::WithParamInterface<MirrorLevelCase> {};

// The level is derived from the mirrors on the board at the finish and replaces the player's
// choice: below 8 gives 0, 8 to 12 gives 1, and 13 or more gives 2.
TEST_P(CreateModeLevel, FollowsTheNumberOfMirrors) {
    const MirrorLevelCase& c = GetParam();
    game.enterCreateMode();
    // Mirrors in rows 1-3, persons in row 8; the removed mirror does not count.
    select(kSlashMirror);
    for (int m = 0; m < c.mirrors; ++m) {
        // Fills row by row: m = 7 lands on (8, 1), m = 8 on (1, 2). The largest case, 20 mirrors,
        // ends at (4, 3), which leaves (8, 3) free for the extra one.
        press(m % 8 + 1, m / 8 + 1);
    }
    press(8, 3);
    // With 7 or 12 mirrors the extra one would lift the level if it still counted, since 8 and 13
    // are the next thresholds.
    press(8, 3, kRight);
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        // The person codes run from 1 to 5, so the code serves as the column too: "Ａ" at (1, 8) up
        // to "Ｅ" at (5, 8), clear of the mirrors.
        place(person, person, 8);
    }
    pressFinish();  // no draws scripted: a start would fail the test

    EXPECT_EQ(state().play.phase, Phase::Playing);
    EXPECT_EQ(state().options.level, c.level);
    EXPECT_EQ(game.screen().level, c.level);
}

// The pairs 7 and 8, 12 and 13 stand on either side of a threshold; 0 and 20 cover the open ends.
INSTANTIATE_TEST_SUITE_P(Boundaries, CreateModeLevel,
                         ::testing::Values(MirrorLevelCase{0, 0}, MirrorLevelCase{7, 0},
                                           MirrorLevelCase{8, 1}, MirrorLevelCase{12, 1},
                                           MirrorLevelCase{13, 2}, MirrorLevelCase{20, 2}));

}  // namespace
}  // namespace sorarito::testing
