// The game window's start-up, play mode and the state table of its four states.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/sight.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using GameStartUp = GameTest;
using GameStart = GameTest;
using GamePalette = GameTest;
using GamePress = GameTest;

// The vector is built once from kViewingCells, on the first call, and every later call returns the
// same one. It keeps the order of kViewingCells, which matters to ViewingCellsNeverReact: that
// test takes back() as the cell pressed last.
const std::vector<Cell>& viewingCells() {
    static const std::vector<Cell> cells(kViewingCells.begin(), kViewingCells.end());
    return cells;
}

TEST_F(GameStartUp, SetsTheStartValuesOfTheIdleWindow) {
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonA));
    EXPECT_EQ(state().play.phase, Phase::Idle);
    EXPECT_EQ(state().play.board, Board{});
    EXPECT_EQ(state().round.puzzle, Puzzle{});
    EXPECT_EQ(state().options.level, 0);

    const GameScreen screen = game.screen();
    EXPECT_EQ(screen.level, 0);
    EXPECT_EQ(screen.clockSeconds, 0);
    EXPECT_FALSE(screen.clockRunning);
    EXPECT_EQ(screen.paletteVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.readoutsVisible, kPersonRowsOnly);
    // "Ａ" is selected, but no button is drawn as selected yet.
    EXPECT_EQ(screen.paletteDrawnSelected,
              (std::array<bool, 8>{false, false, false, false, false, false, false, false}));
    // The empty braces value-initialise the array, so this asks for no person's cell in any of the
    // eight readouts.
    EXPECT_EQ(screen.readouts, (std::array<std::optional<Cell>, 8>{}));
    EXPECT_EQ(screen.cells, (std::array<CellCode, 100>{}));
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(GameStart, ShowsTheMirrorsAndViewsAndHidesThePersons) {
    place(kPersonC, 7, 7);  // a readout and a person left from before
    // The time has to be set before the start, because the start reads it into clockStart.
    clock.now = 1000.5;
    startStandardPuzzle();

    EXPECT_EQ(shown(4, 8), kBackslashMirror);
    EXPECT_EQ(shown(1, 4), kSlashMirror);
    EXPECT_EQ(shown(4, 5), kSlashMirror);
    // The answer's persons stay in round.puzzle.board alone. Both the screen and the board of play
    // must show their cells as empty, since the player has yet to find them.
    for (const Placement& person : kPuzzlePersons) {
        EXPECT_EQ(shown(person.x, person.y), kEmpty) << person.x << "," << person.y;
        EXPECT_EQ(onBoard(person.x, person.y), kEmpty);
        EXPECT_EQ(state().round.puzzle.board.at({person.x, person.y}), person.code);
    }
    EXPECT_EQ(shown(7, 7), kEmpty);
    EXPECT_EQ(readout(kPersonC), std::nullopt);
    // Two of the views: "Ｄ" next to (0, 5), and "Ａ" at the top of column 5.
    EXPECT_EQ(shown(0, 5), kPersonD);
    // "Ａ" stands in (5, 8) in the answer, next to the viewing cell (5, 9), so no mirror can turn
    // this line of sight before it meets someone.
    EXPECT_EQ(shown(5, 9), kPersonA);
    EXPECT_EQ(state().round.puzzle.views[4], kPersonD);  // (0, 5), fifth of the left column

    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonA));
    EXPECT_EQ(game.screen().paletteDrawnSelected,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    EXPECT_TRUE(game.screen().clockRunning);
    // 1000.5 lies exactly between two seconds and tells the roundings apart: rounding halves up
    // would give 1001.
    EXPECT_EQ(state().round.clockStart, 1000);  // the half goes to the even second
    EXPECT_EQ(state().play.phase, Phase::Playing);
}

TEST_F(GameStart, DropsAPreviousPuzzleWithoutTrace) {
    // Solving first leaves all that a start has to clear: persons on the board, filled readouts
    // and a phase that refuses presses.
    solveStandardPuzzle();
    const std::vector<Placement> mirrors = {
        {8, 1, kSlashMirror}, {7, 1, kSlashMirror}, {6, 1, kBackslashMirror}};
    const std::vector<Placement> persons = {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {6, 8, 4}, {7, 8, 5}};
    startPuzzle(mirrors, persons);

    EXPECT_EQ(state().play.phase, Phase::Playing);
    // None of the new mirrors or persons stands in (4, 8) or (1, 4), so a mirror shown there could
    // only come from the puzzle before.
    EXPECT_EQ(shown(4, 8), kEmpty);  // the old mirrors are gone
    EXPECT_EQ(shown(1, 4), kEmpty);
    EXPECT_EQ(shown(8, 1), kSlashMirror);
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        EXPECT_EQ(readout(person), std::nullopt);
    }
    // A press is accepted again.
    place(kPersonB, 4, 4);
    // This fails if the phase or the board were left over, as a solved puzzle refuses every press.
    EXPECT_EQ(onBoard(4, 4), kPersonB);
}

struct LevelCase {
    int level;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// namespace of LevelCase. Failures then print the level instead of the bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class GameLevel : public GameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameLevel, SetsTheLevelAndStartsAPuzzleOfThatLevel) {
    const LevelCase& c = GetParam();
    // Persons in row 8, mirrors in rows 1 and 2.
    std::vector<Placement> mirrors;
    // A puzzle of level n has 5n + 3 mirrors: 3, 8 or 13. They fill row 1 from the left and then
    // row 2: m = 7 gives (8, 1), m = 8 gives (1, 2), and the last one of level 2, m = 12, gives
    // (5, 2). No mirror comes near the persons in row 8.
    for (int m = 0; m < 5 * c.level + 3; ++m) {
        mirrors.push_back({m % 8 + 1, m / 8 + 1, kSlashMirror});
    }
    const std::vector<Placement> persons = {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {4, 8, 4}, {5, 8, 5}};
    // The draws must be scripted before the level is chosen, because chooseLevel starts the puzzle
    // at once.
    random.draws = drawsFor(mirrors, persons);
    game.chooseLevel(c.level);

    // An empty script means the start used every draw. With fewer mirrors than the level asks for,
    // some would be left over.
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(state().options.level, c.level);
    EXPECT_EQ(game.screen().level, c.level);
    EXPECT_TRUE(game.screen().clockRunning);
    // Every scripted mirror is a slash, so counting this one code over the whole screen gives the
    // number of mirrors.
    int shownMirrors = 0;
    for (const CellCode code : game.screen().cells) {
        shownMirrors += code == kSlashMirror ? 1 : 0;
    }
    EXPECT_EQ(shownMirrors, 5 * c.level + 3);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, GameLevel,
                         ::testing::Values(LevelCase{0}, LevelCase{1}, LevelCase{2}));

TEST_F(GameStart, ALevelOutsideZeroToTwoIsRefused) {
    // -1 and 3 are the nearest values on either side of the range.
    for (const int level : {-1, 3, 1000}) {
        const WholeGame before = whole();
        game.chooseLevel(level);  // no draws scripted: a start would fail the test
        EXPECT_EQ(whole(), before) << level;
    }
}

TEST_F(GameStart, TheCheckedLevelStartsANewPuzzleToo) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    // The same puzzle is scripted again, so the mirrors cannot tell a new start from none. The
    // used draws and the vanished "Ａ" do.
    random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);
    game.chooseLevel(0);
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(shown(2, 2), kEmpty);
    EXPECT_EQ(readout(kPersonA), std::nullopt);
}

TEST_F(GameStart, TheClockKeepsThePreviousGameUntilTheFirstTick) {
    clock.now = 10.0;
    startStandardPuzzle();
    clock.now = 95.0;
    game.tick();
    // 95 - 10 = 85 seconds. The checks after the second start rest on this value, so the test
    // stops here if it differs.
    ASSERT_EQ(game.screen().clockSeconds, 85);

    clock.now = 200.0;
    startStandardPuzzle();
    // The start sets a new clockStart but leaves elapsedSeconds alone. Only tick() works it out
    // again, here from 200.2 - 200, which shows as 0.
    EXPECT_EQ(game.screen().clockSeconds, 85);
    EXPECT_EQ(game.state().round.elapsedSeconds, 85);
    clock.now = 200.2;
    game.tick();
    EXPECT_EQ(game.screen().clockSeconds, 0);
}

TEST_F(GamePalette, DrawsOnlyTheSelectedButtonLarge) {
    startStandardPuzzle();
    // Only the five persons can be selected while playing, but the inner loop looks at all eight
    // buttons, so a hidden one drawn as selected is noticed too.
    for (int i = 0; i < 5; ++i) {
        game.selectSymbol(i);
        EXPECT_EQ(looks().selectedButton, i);
        for (std::size_t b = 0; b < 8; ++b) {
            EXPECT_EQ(game.screen().paletteDrawnSelected[b],
                      b == static_cast<std::size_t>(i) ? true : false)
                << "selected " << i << ", button " << b;
        }
    }
}

TEST_F(GamePalette, HiddenButtonsDoNothingOutsideCreateMode) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    const WholeGame before = whole();
    // 5, 6 and 7 are the buttons hidden during play; -1 and 8 lie just outside the eight buttons.
    for (int i : {5, 6, 7, -1, 8}) {
        game.selectSymbol(i);
    }
    EXPECT_EQ(whole(), before);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(GamePress, ViewingCellsNeverReact) {
    startStandardPuzzle();
    place(kPersonC, 2, 2);
    // The first pass presses during play, the second in create mode, where mirrors can be selected
    // as well.
    for (int composing = 0; composing < 2; ++composing) {
        if (composing == 1) {
            game.enterCreateMode();
            place(kSlashMirror, 3, 3);
        }
        for (CellCode symbol : {kPersonA, kSlashMirror}) {
            if (composing == 0 && symbol == kSlashMirror) {
                continue;  // no mirror on the palette while playing
            }
            select(symbol);
            // The copy is taken after select(), which itself changes the looks, so that only the
            // effects of the presses are compared.
            WholeGame expected = whole();
            expected.looks.cursor = viewingCells().back();  // the presses take the cursor along
            for (const Cell cell : viewingCells()) {
                for (MouseButton button : {kLeft, kRight, kMiddle}) {
                    game.pressCell(cell, button);
                }
            }
            EXPECT_EQ(whole(), expected) << "composing " << composing;
        }
    }
}

TEST_F(GamePress, CellsOffTheBoardNeverReact) {
    startStandardPuzzle();
    const WholeGame before = whole();
    // The corners (0, 0) and (9, 9) count as off the board. Unlike a viewing cell, none of these
    // cells even takes the cursor along.
    for (const Cell cell : {Cell{0, 0}, Cell{9, 9}, Cell{-1, 4}, Cell{4, 10}, Cell{100, -100}}) {
        game.pressCell(cell, kLeft);
    }
    EXPECT_EQ(whole(), before);
}

TEST_F(GamePress, OccupiedCellsRefuseEveryPerson) {
    startStandardPuzzle();
    place(kPersonB, 6, 6);
    const GameScreen screen = game.screen();
    const Board board = state().play.board;
    // The loop includes "Ｂ" itself, so pressing a person's own cell with that person selected must
    // change nothing either.
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        select(person);
        press(4, 5);  // a mirror
        press(6, 6);  // "Ｂ"
    }
    select(kPersonB);
    EXPECT_EQ(state().play.board, board);
    // Only the cells are compared, not the whole screen, because selecting and pressing have
    // changed the palette and the cursor.
    EXPECT_EQ(game.screen().cells, screen.cells);
    EXPECT_EQ(readout(kPersonB), (Cell{6, 6}));
}

TEST_F(GamePress, EveryMouseButtonPlacesInPlayMode) {
    startStandardPuzzle();
    int x = 2;
    // Each button gets a cell of its own, (2, 7), (3, 7) and (4, 7). From the second on, the press
    // moves "Ｅ" instead of placing it for the first time.
    for (MouseButton button : {kLeft, kRight, kMiddle}) {
        SCOPED_TRACE(x);
        place(kPersonE, x, 7, button);
        EXPECT_EQ(shown(x, 7), kPersonE);
        EXPECT_EQ(onBoard(x, 7), kPersonE);
        EXPECT_EQ(readout(kPersonE), (Cell{x, 7}));
        ++x;
    }
}

TEST_F(GamePress, MovingAPersonClearsItsOldCell) {
    startStandardPuzzle();
    const GameScreen before = game.screen();
    place(kPersonC, 6, 3);
    // The first placement blanks nothing: only the new cell and readouts change.
    GameScreen expected = before;
    // Cells are indexed column first, as 10 * x + y: (6, 3) is 63, while (3, 6) would be 36.
    expected.cells[63] = kPersonC;
    expected.readouts[2] = Cell{6, 3};
    expected.paletteDrawnSelected = {false, false, true, false, false, false, false, false};
    expected.canUndo = true;       // the placement is a step of the player
    expected.cursor = Cell{6, 3};  // the keys act on from the pressed cell
    // Comparing the whole screen also catches a change in any field not listed above.
    EXPECT_EQ(game.screen(), expected);

    // "Ｃ" is still selected, so a press alone moves the person.
    press(2, 7);
    EXPECT_EQ(shown(6, 3), kEmpty);
    EXPECT_EQ(onBoard(6, 3), kEmpty);
    EXPECT_EQ(shown(2, 7), kPersonC);
    EXPECT_EQ(onBoard(2, 7), kPersonC);
    EXPECT_EQ(readout(kPersonC), (Cell{2, 7}));
}

TEST_F(GamePress, BeforeAnyPuzzleAPressPlacesWithoutAClock) {
    // No symbol is chosen first: "Ａ" is selected from start-up, though its button is not drawn so.
    press(3, 3);
    EXPECT_EQ(shown(3, 3), kPersonA);
    EXPECT_EQ(onBoard(3, 3), kPersonA);
    EXPECT_EQ(readout(kPersonA), (Cell{3, 3}));
    EXPECT_FALSE(game.screen().clockRunning);
}

TEST_F(GamePress, ASolvedPuzzleRefusesEveryPress) {
    solveStandardPuzzle();
    const WholeGame before = whole();
    place(kPersonA, 2, 2);
    place(kPersonB, 7, 7, kRight);
    // place() may still change the selection and the cursor, so the checks keep to the board and
    // the cells.
    EXPECT_EQ(state().play.board, before.state.play.board);
    EXPECT_EQ(personPlaces(state().play.board), personPlaces(before.state.play.board));
    EXPECT_EQ(game.screen().cells, before.screen().cells);
}

// These names are compared with the texts of the state table, so both must be spelled alike. The
// switch has no default, which lets a compiler warn about a phase without a case.
const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Idle:
            return "Idle";
        case Phase::Playing:
            return "Playing";
        case Phase::Solved:
            return "Solved";
        case Phase::Composing:
            return "Composing";
    }
    return "?";
}

// A message's kind: its alternative of GameMessage.
template <typename Message>
std::size_t kind() {
    // The index is the position of Message in the variant, so it follows along when the
    // alternatives are reordered. Message must be constructible from empty braces.
    return GameMessage{Message{}}.index();
}

// One row of the state table. The states are spelled as in phaseName() and the actions as in
// act(), which does nothing for a text it does not know.
struct Transition {
    const char* from;
    const char* action;
    const char* to;
    std::vector<std::size_t> messages;  // the kinds shown by the action, by kind()
};

void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.from << " --" << t.action << "-> " << t.to;
}

class GameStates : public GameTest, public ::testing::WithParamInterface<Transition> {
  protected:
    // Brings a fresh game into the given state. "Idle" needs no step, being the state after
    // start-up. The function returns void, as the ASSERT macros require.
    void enter(const std::string& state) {
        if (state == "Playing") {
            startStandardPuzzle();
        } else if (state == "Solved") {
            solveStandardPuzzle();
        } else if (state == "Composing") {
            game.enterCreateMode();
        }
        ASSERT_EQ(phaseName(game.state().play.phase), state);
        // The clock runs in exactly one of the four states.
        ASSERT_EQ(game.screen().clockRunning, state == "Playing");
        // Getting into a state may show messages of its own; dropping them leaves only those of
        // the action to be compared.
        shell.calls.clear();
    }

    void act(const std::string& action) {
        random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);  // for a start, if any
        if (action == "start") {
            game.startPuzzle();
        } else if (action == "level") {
            game.chooseLevel(0);
        } else if (action == "create") {
            game.enterCreateMode();
        } else if (action == "right answer") {
            placeAll(kPuzzlePersons);
            game.checkAnswer();
        } else if (action == "wrong answer") {
            placeAll(kPuzzlePersons);
            // Moves "Ｂ" from its right cell (8, 6) to (8, 7). All five persons are then placed,
            // but the views differ.
            place(kPersonB, 8, 7);
            game.checkAnswer();
        } else if (action == "finish") {
            placeAll(kPuzzlePersons);
            pressFinish();
        }
        // An action that starts no puzzle may leave the script unread, so the rest is dropped.
        random.draws.clear();
    }
};

TEST_P(GameStates, Transition) {
    const Transition& t = GetParam();
    enter(t.from);
    act(t.action);
    EXPECT_EQ(phaseName(state().play.phase), std::string(t.to));
    EXPECT_EQ(game.screen().clockRunning, std::string(t.to) == "Playing");
    // Only the kinds and their order are compared, not what the messages contain.
    std::vector<std::size_t> kinds;
    for (const GameMessage& message : shell.messages()) {
        kinds.push_back(message.index());
    }
    EXPECT_EQ(kinds, t.messages);
}

// "create" leads to Composing from all four states, even from Composing itself. There "start" and
// "level" change nothing, and only "finish" leads out, into Playing.
INSTANTIATE_TEST_SUITE_P(
    StateTable, GameStates,
    ::testing::Values(Transition{"Idle", "start", "Playing", {}},
                      Transition{"Idle", "level", "Playing", {}},
                      Transition{"Idle", "create", "Composing", {kind<ComposeStart>()}},
                      // Nothing was published: "Ａ" is seen and the views cannot agree.
                      Transition{"Idle", "right answer", "Idle", {kind<AnswerWrong>()}},
                      Transition{"Playing", "start", "Playing", {}},
                      Transition{"Playing", "level", "Playing", {}},
                      Transition{"Playing", "create", "Composing", {kind<ComposeStart>()}},
                      Transition{"Playing", "right answer", "Solved", {kind<Solved>()}},
                      Transition{"Playing", "wrong answer", "Playing", {kind<AnswerWrong>()}},
                      Transition{"Playing", "finish", "Playing", {}},
                      Transition{"Solved", "start", "Playing", {}},
                      Transition{"Solved", "level", "Playing", {}},
                      Transition{"Solved", "create", "Composing", {kind<ComposeStart>()}},
                      Transition{"Solved", "right answer", "Solved", {}},
                      Transition{"Composing", "start", "Composing", {}},
                      Transition{"Composing", "level", "Composing", {}},
                      Transition{"Composing", "create", "Composing", {kind<ComposeStart>()}},
                      Transition{"Composing", "right answer", "Composing", {}},
                      Transition{"Composing", "finish", "Playing", {kind<ComposeHandOver>()}}));

}  // namespace
}  // namespace sorarito::testing
