// The board's keys: the cursor, the palette keys, and the press and the
// removal at the cursor.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using Keyboard = GameTest;

struct CursorCase {
    std::string name;
    std::vector<Key> keys;
    Cell end;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.name;
}

class CursorMoves : public GameTest, public ::testing::WithParamInterface<CursorCase> {};

// The cursor moves over the 64 inner and the 32 viewing cells; a move off the
// board or onto a corner leaves it where it is.
TEST_P(CursorMoves, StayOnTheShownCells) {
    for (const Key key : GetParam().keys) {
        game.pressKey(key);
    }
    EXPECT_EQ(looks().cursor, GetParam().end);
    EXPECT_EQ(game.screen().cursorFrame, GetParam().end);
}

const std::vector<Key> kNineDown(9, Key::Down);
const std::vector<Key> kNineRight(9, Key::Right);

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    ::testing::Values(CursorCase{"OntoTheTopRing", {Key::Up}, {1, 9}},
                      CursorCase{"NotOffTheTop", {Key::Up, Key::Up}, {1, 9}},
                      CursorCase{
                          "NotIntoTheTopLeftCornerAlongTheRing", {Key::Up, Key::Left}, {1, 9}},
                      CursorCase{"NotIntoTheCornerFromTheLeftColumn", {Key::Left, Key::Up}, {0, 8}},
                      CursorCase{"NotOffTheLeft", {Key::Left, Key::Left}, {0, 8}},
                      CursorCase{"DownToTheBottomRingAndNoFurther", kNineDown, {1, 0}},
                      CursorCase{"RightToTheRightRingAndNoFurther", kNineRight, {9, 8}},
                      CursorCase{"AlongTheRing", {Key::Left, Key::Down, Key::Down}, {0, 6}},
                      CursorCase{"BackInside", {Key::Up, Key::Down, Key::Right}, {2, 8}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Keyboard, TheCursorShowsFromTheFirstArrowToTheNextMousePress) {
    EXPECT_EQ(looks().cursor, (Cell{1, 8}));
    EXPECT_EQ(game.screen().cursorFrame, std::nullopt);
    game.pressKey(Key::Left);  // a refused move shows the cursor too
    game.pressKey(Key::Left);
    EXPECT_EQ(game.screen().cursorFrame, (Cell{0, 8}));
    game.pressKey(Key::Press);  // a key press keeps it
    EXPECT_EQ(game.screen().cursorFrame, (Cell{0, 8}));
    press(0, 3);  // a mouse press, even on a viewing cell, hides it
    EXPECT_EQ(game.screen().cursorFrame, std::nullopt);
    game.pressKey(Key::Down);
    EXPECT_EQ(game.screen().cursorFrame, (Cell{0, 2}));
}

// The next arrow key moves on from the cell the player last pressed, whatever
// the press did; the cursor stays hidden until then.
TEST_F(Keyboard, AMousePressTakesTheCursorAlong) {
    struct Case {
        Cell pressed;
        MouseButton button;
        Key arrow;
        Cell next;
    };
    startStandardPuzzle();
    for (const Case& c : {Case{{6, 6}, kLeft, Key::Right, {7, 6}},      // placed "Ａ"
                          Case{{6, 6}, kRight, Key::Up, {6, 7}},        // an occupied cell
                          Case{{4, 8}, kLeft, Key::Up, {4, 9}},         // a mirror, onto the ring
                          Case{{9, 2}, kMiddle, Key::Left, {8, 2}}}) {  // a viewing cell
        walkCursorTo(game, {1, 1});
        press(c.pressed.x, c.pressed.y, c.button);
        EXPECT_EQ(looks().cursor, c.pressed);
        EXPECT_EQ(game.screen().cursorFrame, std::nullopt);
        game.pressKey(c.arrow);
        EXPECT_EQ(game.screen().cursorFrame, c.next);
    }
    EXPECT_EQ(onBoard(6, 6), kPersonA);

    solveStandardPuzzle();  // refused presses take it along too
    press(2, 2);
    EXPECT_EQ(looks().cursor, (Cell{2, 2}));
    press(0, 9);  // a corner is no cell the cursor stands on
    EXPECT_EQ(looks().cursor, (Cell{2, 2}));
}

TEST_F(Keyboard, TheCursorKeepsItsPlaceBetweenPuzzles) {
    walkCursorTo(game, {5, 5});
    startStandardPuzzle();
    game.enterCreateMode();
    EXPECT_EQ(looks().cursor, (Cell{5, 5}));
    EXPECT_EQ(game.screen().cursorFrame, (Cell{5, 5}));
}

struct PaletteKeyCase {
    std::string name;
    Key key;
    bool composing;
    CellCode selected;  // 1, "Ａ", when the key is refused
};

void PrintTo(const PaletteKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PaletteKeys : public GameTest, public ::testing::WithParamInterface<PaletteKeyCase> {};

TEST_P(PaletteKeys, ClickTheirShownButtons) {
    if (GetParam().composing) {
        game.enterCreateMode();
    }
    game.pressKey(GetParam().key);
    EXPECT_EQ(looks().selectedButton, buttonOf(GetParam().selected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteKeys,
    ::testing::Values(PaletteKeyCase{"B", Key::PersonB, false, kPersonB},
                      PaletteKeyCase{"E", Key::PersonE, false, kPersonE},
                      PaletteKeyCase{"DWhileComposing", Key::PersonD, true, kPersonD},
                      PaletteKeyCase{"SlashRefusedInPlay", Key::SlashMirror, false, kPersonA},
                      PaletteKeyCase{"BackslashRefusedInPlay", Key::BackslashMirror, false,
                                     kPersonA},
                      PaletteKeyCase{"Slash", Key::SlashMirror, true, kSlashMirror},
                      PaletteKeyCase{"Backslash", Key::BackslashMirror, true, kBackslashMirror}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Keyboard, PressIsALeftPressOnTheCursorsCell) {
    startStandardPuzzle();
    game.pressKey(Key::PersonC);
    walkCursorTo(game, {2, 3});
    game.pressKey(Key::Press);
    EXPECT_EQ(onBoard(2, 3), kPersonC);
    EXPECT_EQ(readout(kPersonC), (Cell{2, 3}));

    game.pressKey(Key::Left);
    game.pressKey(Key::Left);  // the viewing cell (0, 3) does not react
    game.pressKey(Key::Press);
    EXPECT_EQ(readout(kPersonC), (Cell{2, 3}));

    game.enterCreateMode();
    game.pressKey(Key::SlashMirror);
    walkCursorTo(game, {6, 6});
    game.pressKey(Key::Press);
    EXPECT_EQ(onBoard(6, 6), kSlashMirror);
}

TEST_F(Keyboard, ClearWhileComposingIsARightPress) {
    game.enterCreateMode();
    place(kBackslashMirror, 4, 4);
    place(kPersonA, 5, 5);
    clearWithKey(5, 5);  // persons are not removed while composing
    EXPECT_EQ(onBoard(5, 5), kPersonA);
    select(kPersonB);
    clearWithKey(4, 4);  // nor mirrors while a person is selected
    EXPECT_EQ(onBoard(4, 4), kBackslashMirror);
    select(kSlashMirror);
    clearWithKey(4, 4);
    EXPECT_EQ(onBoard(4, 4), kEmpty);
    EXPECT_EQ(mirrorCount(state().play.board), 0);
}

// New in play mode: Delete or Backspace takes a person off the board.
TEST_F(Keyboard, ClearTakesAPersonOffInIdleAndPlaying) {
    place(kPersonB, 3, 3);  // Idle
    clearWithKey(3, 3);
    EXPECT_EQ(onBoard(3, 3), kEmpty);
    EXPECT_EQ(readout(kPersonB), std::nullopt);

    startStandardPuzzle();
    place(kPersonD, 1, 5);
    place(kPersonE, 2, 5);
    clearWithKey(1, 5);
    EXPECT_EQ(onBoard(1, 5), kEmpty);
    EXPECT_EQ(readout(kPersonD), std::nullopt);
    EXPECT_EQ(readout(kPersonE), (Cell{2, 5}));
    EXPECT_EQ(looks().selectedButton, buttonOf(kPersonE));  // the selection stays
    EXPECT_EQ(shown(1, 5), kEmpty);

    const WholeGame before = whole();
    clearWithKey(4, 5);  // a mirror stays
    clearWithKey(6, 6);  // an empty cell stays empty
    WholeGame expected = before;
    expected.looks.cursor = {6, 6};
    EXPECT_EQ(whole(), expected);
}

TEST_F(Keyboard, ClearDoesNothingOnceSolved) {
    solveStandardPuzzle();
    const Placement a = kPuzzlePersons[0];
    clearWithKey(a.x, a.y);
    EXPECT_EQ(onBoard(a.x, a.y), kPersonA);
    EXPECT_EQ(readout(kPersonA), (Cell{a.x, a.y}));
}

}  // namespace
}  // namespace sorarito::testing
