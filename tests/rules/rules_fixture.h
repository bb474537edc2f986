#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game_rules.h"
#include "tests/rules/fakes.h"

namespace sorarito::testing {

inline constexpr CellCode kPersonB = 2;
inline constexpr CellCode kPersonC = 3;
inline constexpr CellCode kPersonD = 4;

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

// A game window's rules with scripted surroundings.
class RulesTest : public ::testing::Test {
  protected:
    RulesTest() { shell.rules = &rules; }

    // Starts the scripted puzzle at the current level.
    void startPuzzle(const std::vector<Placement>& mirrors, const std::vector<Placement>& persons) {
        random.draws = drawsFor(mirrors, persons);
        rules.kaisiClick();
        EXPECT_TRUE(random.draws.empty()) << "scripted draws left over";
    }
    void select(CellCode symbol) { rules.kigouClick(static_cast<std::int16_t>(symbol - 1)); }
    void press(int x, int y, std::int16_t button = 1) {
        rules.boMouseDown(static_cast<std::int16_t>(cellIndex({x, y})), button);
    }
    void place(CellCode symbol, int x, int y, std::int16_t button = 1) {
        select(symbol);
        press(x, y, button);
    }
    void placeAll(const std::vector<Placement>& placements) {
        for (const Placement& p : placements) {
            place(p.code, p.x, p.y);
        }
    }
    void startStandardPuzzle() { startPuzzle(kPuzzleMirrors, kPuzzlePersons); }
    // Plays the standard puzzle through to a correct answer.
    void solveStandardPuzzle() {
        startStandardPuzzle();
        placeAll(kPuzzlePersons);
        rules.hyoukaClick();
    }
    const std::string& caption(int x, int y) const {
        return rules.screen().cellCaptions[static_cast<std::size_t>(cellIndex({x, y}))];
    }
    std::string readout(CellCode symbol) const {
        const auto row = static_cast<std::size_t>(symbol - 1);
        return rules.screen().kixCaptions[row] + "," + rules.screen().kiyCaptions[row];
    }

    ScriptedRandom random;
    ScriptedClock clock;
    FakeShell shell;
    GameRules rules{random, clock, shell};
};

}  // namespace sorarito::testing
