// What the game window shows for a model, as a table of models and screens.
#include "rules/game_screen.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/puzzle.h"
#include "engine/sight.h"
#include "tests/rules/lit_cells.h"
#include "tests/rules/whole_game.h"

namespace sorarito {
namespace {

using testing::WholeGame;

constexpr CellCode A = 1, B = 2, E = 5;

std::size_t at(int x, int y) {
    return static_cast<std::size_t>(cellIndex({x, y}));
}

// "Ａ" at (2, 3) and "Ｅ" at (2, 8) around a "／" at (2, 6): the line from the
// left of row 6 turns up at the mirror to "Ｅ", the one from its right turns
// down to "Ａ".
Puzzle smallPuzzle() {
    Board laidOut;
    laidOut.set({2, 6}, kSlashMirror);
    laidOut.set({2, 3}, A);
    laidOut.set({2, 8}, E);
    return publish(laidOut);
}

// The start-up screen; each case below states how its screen differs from it.
GameScreen startUpScreen() {
    GameScreen screen;
    for (std::size_t row = 0; row < 5; ++row) {
        screen.paletteVisible[row] = true;
        screen.readoutsVisible[row] = true;
    }
    screen.paletteDrawnSelected.fill(false);
    screen.bandsReachable.fill(true);
    screen.cursor = Cell{1, 8};  // where the keyboard cursor starts, not drawn
    return screen;
}

struct ScreenCase {
    const char* name;
    std::function<void(WholeGame&)> model;  // changes to the start-up model
    int elapsedSeconds;
    std::function<void(GameScreen&)> screen;  // changes to the start-up screen
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class GameScreenTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GameScreenTable, ShowsTheModel) {
    const ScreenCase& c = GetParam();
    WholeGame model;
    c.model(model);
    model.state.round.elapsedSeconds = c.elapsedSeconds;
    GameScreen expected = startUpScreen();
    c.screen(expected);
    EXPECT_EQ(model.screen(), expected);
}

// The player's board while solving the small puzzle: its mirror, "Ａ" where
// the puzzle has it and "Ｂ" elsewhere.
void solving(WholeGame& m, Phase phase) {
    m.state.play.phase = phase;
    m.state.round.puzzle = smallPuzzle();
    m.state.play.board.set({2, 6}, kSlashMirror);
    m.state.play.board.set({2, 3}, A);
    m.state.play.board.set({7, 1}, B);
    m.looks.selectedButton = buttonOf(B);
    m.looks.selectionDrawn = true;
    m.state.options.level = 1;
}

// The views of the small puzzle, where they are shown.
void viewsShown(GameScreen& s) {
    for (const Cell seesA : {Cell{0, 3}, Cell{9, 3}, Cell{2, 0}, Cell{9, 6}}) {
        s.cells[at(seesA.x, seesA.y)] = A;
    }
    for (const Cell seesE : {Cell{0, 6}, Cell{2, 9}, Cell{0, 8}, Cell{9, 8}}) {
        s.cells[at(seesE.x, seesE.y)] = E;
    }
}

// The solving board with its views, 75 s into the game.
void solvingShown(GameScreen& s) {
    viewsShown(s);
    s.clockSeconds = 75;
    s.cells[at(2, 6)] = kSlashMirror;
    s.cells[at(2, 3)] = A;
    s.cells[at(7, 1)] = B;
    s.readouts[0] = Cell{2, 3};
    s.readouts[1] = Cell{7, 1};
    s.paletteDrawnSelected[1] = true;
    s.level = 1;
}

// Composing "／" at (3, 4), "＼" at (6, 2) and "Ａ" at (5, 5), with the views
// of an older puzzle still held.
void composing(WholeGame& m) {
    m.state.play.phase = Phase::Composing;
    m.state.round.puzzle = smallPuzzle();
    m.state.play.board.set({3, 4}, kSlashMirror);
    m.state.play.board.set({6, 2}, kBackslashMirror);
    m.state.play.board.set({5, 5}, A);
    m.state.play.mirrorReadouts = {Cell{3, 4}, Cell{6, 2}};
    m.looks.selectedButton = buttonOf(kBackslashMirror);
    m.looks.selectionDrawn = true;
}

void composingShown(GameScreen& s) {
    s.cells[at(3, 4)] = kSlashMirror;
    s.cells[at(6, 2)] = kBackslashMirror;
    s.cells[at(5, 5)] = A;
    s.readouts[0] = Cell{5, 5};
    s.readouts[5] = Cell{3, 4};
    s.readouts[6] = Cell{6, 2};
    s.paletteVisible.fill(true);
    s.readoutsVisible = {true, true, true, true, true, true, true, false};
    s.paletteDrawnSelected[6] = true;
}

// The solving board in play with the conflicts option on: "Ｂ" at (7, 1)
// stands on the lines of row 1 and column 7, which show nobody; "Ａ" is where
// the puzzle has it, and "Ｅ" can still be placed on every line that shows it.
void conflictsOfBShown(GameScreen& s) {
    solvingShown(s);
    s.clockRunning = true;
    s.showConflicts = true;
    for (const Cell c : {Cell{0, 1}, Cell{9, 1}, Cell{7, 0}, Cell{7, 9}}) {
        s.conflicting[at(c.x, c.y)] = true;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, GameScreenTable,
    ::testing::Values(
        ScreenCase{"StartUp", [](WholeGame&) {}, 0, [](GameScreen&) {}},
        // Before any puzzle the player may place persons; no views, no clock.
        ScreenCase{"IdleWithAPerson",
                   [](WholeGame& m) {
                       m.state.play.board.set({4, 4}, A);
                   },
                   0,
                   [](GameScreen& s) {
                       s.cells[at(4, 4)] = A;
                       s.readouts[0] = Cell{4, 4};
                   }},
        // A selection made but not yet drawn is not enlarged.
        ScreenCase{"SelectionNotDrawn",
                   [](WholeGame& m) { m.looks.selectedButton = buttonOf(kPersonA + 2); }, 0,
                   [](GameScreen&) {}},
        ScreenCase{"Playing", [](WholeGame& m) { solving(m, Phase::Playing); }, 75,
                   [](GameScreen& s) {
                       solvingShown(s);
                       s.clockRunning = true;
                   }},
        ScreenCase{"Solved", [](WholeGame& m) { solving(m, Phase::Solved); }, 75, solvingShown},
        // The mirrors' readouts and the three extra buttons; no views.
        ScreenCase{"Composing", composing, 40,
                   [](GameScreen& s) {
                       composingShown(s);
                       s.clockSeconds = 40;
                   }},
        // A right press took the "＼" away with "／" selected: the "＼" readouts
        // still name its cell, the "／" ones are blank.
        ScreenCase{"ComposingAfterARemoval",
                   [](WholeGame& m) {
                       composing(m);
                       m.state.play.board.set({6, 2}, kEmpty);
                       m.state.play.mirrorReadouts[0].reset();
                       m.looks.selectedButton = buttonOf(kSlashMirror);
                   },
                   0,
                   [](GameScreen& s) {
                       composingShown(s);
                       s.cells[at(6, 2)] = kEmpty;
                       s.readouts[5].reset();
                       s.paletteDrawnSelected = {false, false, false, false,
                                                 false, true,  false, false};
                   }},
        // A refused finish leaves the finish button selected and enlarged.
        ScreenCase{"ComposingWithTheFinishButtonSelected",
                   [](WholeGame& m) {
                       composing(m);
                       m.looks.selectedButton = kFinishButton;
                   },
                   0,
                   [](GameScreen& s) {
                       composingShown(s);
                       s.paletteDrawnSelected = {false, false, false, false,
                                                 false, false, false, true};
                   }},
        ScreenCase{"Level2", [](WholeGame& m) { m.state.options.level = 2; }, 0,
                   [](GameScreen& s) { s.level = 2; }},
        ScreenCase{"OnlyPuzzlesWithOneAnswer",
                   [](WholeGame& m) { m.state.options.onlyPuzzlesWithOneAnswer = true; }, 0,
                   [](GameScreen& s) { s.onlyPuzzlesWithOneAnswer = true; }},
        ScreenCase{"ShowConflicts", [](WholeGame& m) { m.state.options.showConflicts = true; }, 0,
                   [](GameScreen& s) { s.showConflicts = true; }},
        ScreenCase{"ConflictsShownInPlay",
                   [](WholeGame& m) {
                       solving(m, Phase::Playing);
                       m.state.options.showConflicts = true;
                   },
                   75, conflictsOfBShown},
        // In play only.
        ScreenCase{"ConflictsNotShownWhenSolved",
                   [](WholeGame& m) {
                       solving(m, Phase::Solved);
                       m.state.options.showConflicts = true;
                   },
                   75,
                   [](GameScreen& s) {
                       solvingShown(s);
                       s.showConflicts = true;
                   }}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return param.param.name; });

using testing::linesOf;

std::vector<Cell> litBy(const WholeGame& model) {
    return testing::litCells(model.screen());
}

// The pointer and the shown cursor light the lines of sight of the viewing
// cells they stand on, across the player's mirrors; an inner cell lights
// nothing, and neither does a hidden cursor.
TEST(GameScreenLight, FollowsThePointerAndTheShownCursor) {
    WholeGame model;
    model.state.play.board.set({2, 6}, kSlashMirror);
    EXPECT_TRUE(litBy(model).empty());

    model.looks.pointed = Cell{0, 6};  // the left end of row 6, turned up at the mirror
    EXPECT_EQ(litBy(model), linesOf(model.state.play.board, {{0, 6}}));
    model.looks.pointed = Cell{4, 4};
    EXPECT_TRUE(litBy(model).empty());

    model.looks.cursor = Cell{2, 0};
    EXPECT_TRUE(litBy(model).empty());  // the cursor is hidden
    model.looks.cursorShown = true;
    EXPECT_EQ(litBy(model), linesOf(model.state.play.board, {{2, 0}}));
    model.looks.pointed = Cell{0, 6};
    EXPECT_EQ(litBy(model), linesOf(model.state.play.board, {{0, 6}, {2, 0}}));
}

// A hint frames its cell and lights the lines of sight it rests on, with the
// pointer's.
TEST(GameScreenLight, ShowsTheHintsFrameAndLines) {
    WholeGame model;
    model.state.play.board.set({2, 6}, kSlashMirror);
    model.looks.hint.frame = Cell{2, 3};
    model.looks.hint.litSightLines = {{0, 6}, {9, 6}};
    EXPECT_EQ(model.screen().hintFrame, (Cell{2, 3}));
    EXPECT_EQ(litBy(model), linesOf(model.state.play.board, {{0, 6}, {9, 6}}));

    model.looks.pointed = Cell{4, 0};
    EXPECT_EQ(litBy(model), linesOf(model.state.play.board, {{0, 6}, {9, 6}, {4, 0}}));
}

struct SightCase {
    const char* name;
    Phase phase;
    std::function<void(WholeGame&)> aim;  // the pointer, the cursor or a hint
    std::vector<Cell> lit;
    std::vector<Cell> wrongFirstPersons;
};

void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Cell> byIndex(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return cellIndex(a) < cellIndex(b); });
    return cells;
}

std::vector<Cell> row(int y, int fromX, int toX) {
    std::vector<Cell> cells;
    for (int x = fromX; x <= toX; ++x) {
        cells.push_back({x, y});
    }
    return cells;
}

class GameScreenSight : public ::testing::TestWithParam<SightCase> {};

// On the solving board of the small puzzle ("Ａ" at (2, 3) where the puzzle
// has it, "Ｂ" at (7, 1) where nobody is seen), a lit line ends at the first
// person it meets; that person is marked where the views are shown and name
// someone else or nobody.
TEST_P(GameScreenSight, ALitLineEndsAtItsFirstPerson) {
    WholeGame model;
    solving(model, GetParam().phase);
    GetParam().aim(model);
    const GameScreen screen = model.screen();
    EXPECT_EQ(testing::litCells(screen), byIndex(GetParam().lit));
    EXPECT_EQ(testing::cellsMarked(screen.wrongFirstPersons),
              byIndex(GetParam().wrongFirstPersons));
}

// The pointer on `viewingCell`.
std::function<void(WholeGame&)> pointing(Cell viewingCell) {
    return [viewingCell](WholeGame& m) { m.looks.pointed = viewingCell; };
}

std::vector<Cell> joined(std::vector<Cell> cells, const std::vector<Cell>& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameScreenSight,
    ::testing::Values(
        // Left along row 6, down at the mirror to "Ａ", which the right end of
        // row 6 shows; (2, 2) to (2, 0) stay dark.
        SightCase{"TheShownPersonMetFirst",
                  Phase::Playing,
                  pointing({9, 6}),
                  joined(row(6, 2, 9), {{2, 5}, {2, 4}, {2, 3}}),
                  {}},
        SightCase{
            "APersonWhereNobodyIsShown", Phase::Playing, pointing({0, 1}), row(1, 0, 7), {{7, 1}}},
        SightCase{"AnotherPersonThanTheShownOne",
                  Phase::Playing,
                  [](WholeGame& m) {
                      m.state.play.board.set({1, 3}, B);
                      m.state.play.board.set({7, 1}, kEmpty);
                      m.looks.pointed = Cell{0, 3};
                  },
                  row(3, 0, 1),
                  {{1, 3}}},
        SightCase{"TheShownCursor",
                  Phase::Playing,
                  [](WholeGame& m) {
                      m.looks.cursor = Cell{7, 0};
                      m.looks.cursorShown = true;
                  },
                  {{7, 0}, {7, 1}},
                  {{7, 1}}},
        // A hint's lines mark no one: red keeps to the pointer's and the
        // cursor's lines.
        SightCase{"TheHintsLines",
                  Phase::Playing,
                  [](WholeGame& m) {
                      m.looks.hint.litSightLines = {{2, 0}, {7, 9}};
                  },
                  joined({{2, 0}, {2, 1}, {2, 2}, {2, 3}},
                         {{7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}}),
                  {}},
        SightCase{"TheHintsLineUnderThePointer",
                  Phase::Playing,
                  [](WholeGame& m) {
                      m.looks.hint.litSightLines = {{7, 9}};
                      m.looks.pointed = Cell{7, 9};
                  },
                  {{7, 9}, {7, 8}, {7, 7}, {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}},
                  {{7, 1}}},
        SightCase{"ALineThatMeetsNobody", Phase::Playing, pointing({0, 5}), row(5, 0, 9), {}},
        SightCase{"Solved", Phase::Solved, pointing({0, 1}), row(1, 0, 7), {{7, 1}}},
        // No views are shown while composing: nobody is marked.
        SightCase{"Composing", Phase::Composing, pointing({0, 1}), row(1, 0, 7), {}}),
    [](const ::testing::TestParamInfo<SightCase>& param) { return param.param.name; });

}  // namespace
}  // namespace sorarito
