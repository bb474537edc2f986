#pragma once

#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "fixtures/board_pictures.h"
#include "rules/game.h"
#include "tests/rules/fakes.h"

namespace sorarito::testing {

inline constexpr CellCode kPersonB = 2;
inline constexpr CellCode kPersonC = 3;
inline constexpr CellCode kPersonD = 4;

inline constexpr MouseButton kLeft = MouseButton::Left;
inline constexpr MouseButton kRight = MouseButton::Right;
inline constexpr MouseButton kMiddle = MouseButton::Other;

// Palette rows shown while playing: the persons.
inline constexpr std::array<bool, 8> kPersonRowsOnly = {true, true,  true,  true,
                                                        true, false, false, false};

// A level-0 puzzle: "＼" at (4, 8), "／" at (1, 4) and (4, 5); "Ａ" to "Ｅ" at
// (5, 8), (8, 6), (5, 2), (1, 5), (3, 1). The lines that reach "Ｄ" at (1, 5)
// around the mirrors (4, 5) and (4, 8) reach (1, 8) instead and the other way
// round, so "Ｄ" at (1, 8) gives the same 32 views.
inline const std::vector<Placement> kPuzzleMirrors = {
    {4, 8, kBackslashMirror}, {1, 4, kSlashMirror}, {4, 5, kSlashMirror}};
inline const std::vector<Placement> kPuzzlePersons = {
    {5, 8, 1}, {8, 6, 2}, {5, 2, 3}, {1, 5, 4}, {3, 1, 5}};

// A level-0 puzzle with exactly one answer.
inline const std::vector<Placement> kOneAnswerMirrors = {
    {3, 6, kBackslashMirror}, {7, 8, kSlashMirror}, {8, 2, kSlashMirror}};
inline const std::vector<Placement> kOneAnswerPersons = {
    {5, 4, 1}, {3, 7, 2}, {3, 8, 3}, {8, 7, 4}, {3, 5, 5}};

// A level-0 puzzle with four answers: "Ｃ" at (3, 3) with "Ｄ" at (3, 5), (4, 3)
// or (4, 4), and "Ｃ" at (3, 4) with "Ｄ" at (3, 5). So "Ｃ" at (3, 4) and "Ｄ"
// at (4, 3) each agree with an answer, but not both together.
inline const std::vector<Placement> kFourAnswersMirrors = {
    {4, 5, kBackslashMirror}, {7, 3, kSlashMirror}, {7, 4, kBackslashMirror}};
inline const std::vector<Placement> kFourAnswersPersons = {
    {7, 6, 1}, {3, 6, 2}, {3, 3, 3}, {3, 5, 4}, {2, 4, 5}};

// A game window's rules with scripted surroundings.
// Its members are public, so that a table of cases can hold steps that use them.
class GameTest : public ::testing::Test {
  public:
    // Starts the scripted puzzle at the current level.
    void startPuzzle(const std::vector<Placement>& mirrors, const std::vector<Placement>& persons) {
        random.draws = drawsFor(mirrors, persons);
        game.startPuzzle();
        EXPECT_TRUE(random.draws.empty()) << "scripted draws left over";
    }
    void select(CellCode symbol) { game.selectSymbol(buttonOf(symbol)); }
    void pressFinish() { game.selectSymbol(kFinishButton); }
    void press(int x, int y, MouseButton button = kLeft) { game.pressCell({x, y}, button); }
    void place(CellCode symbol, int x, int y, MouseButton button = kLeft) {
        select(symbol);
        press(x, y, button);
    }
    void placeAll(const std::vector<Placement>& placements) {
        for (const Placement& p : placements) {
            place(p.code, p.x, p.y);
        }
    }
    void placeAllBut(const std::vector<Placement>& placements, CellCode left) {
        for (const Placement& p : placements) {
            if (p.code != left) {
                place(p.code, p.x, p.y);
            }
        }
    }
    void startStandardPuzzle() { startPuzzle(kPuzzleMirrors, kPuzzlePersons); }
    // Starts the puzzle laid out in `picture` (fixtures/board_pictures.h), as
    // a paste of its ID does.
    void startPicture(const char* picture) {
        ASSERT_TRUE(game.pastePuzzle(puzzleId(publish(fixtures::boardFromPicture(picture)))));
    }
    // Delete on (x, y).
    void clearWithKey(int x, int y) {
        walkCursorTo(game, {x, y});
        game.pressKey(Key::Clear);
    }
    // X on (x, y): marks or unmarks it.
    void markWithKey(int x, int y) {
        walkCursorTo(game, {x, y});
        game.pressKey(Key::Mark);
    }
    bool marked(int x, int y) const {
        return game.screen().marked[static_cast<std::size_t>(cellIndex({x, y}))];
    }
    // Plays the standard puzzle through to a correct answer.
    void solveStandardPuzzle() {
        startStandardPuzzle();
        placeAll(kPuzzlePersons);
        game.checkAnswer();
    }
    const GameState& state() const { return game.state(); }
    const ScreenLooks& looks() const { return game.looks(); }
    WholeGame whole() const { return game.whole(); }
    CellCode onBoard(int x, int y) const { return game.state().play.board.at({x, y}); }
    // The code cell (x, y) shows.
    CellCode shown(int x, int y) const {
        return game.screen().cells[static_cast<std::size_t>(cellIndex({x, y}))];
    }
    std::optional<Cell> readout(CellCode symbol) const {
        return game.screen().readouts[static_cast<std::size_t>(symbol - 1)];
    }

    ScriptedRandom random;
    ScriptedClock clock;
    FakeShell shell;
    PresentedGame game{random, clock, shell};
};

}  // namespace sorarito::testing
