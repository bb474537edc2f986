// The option that shows, in play, the viewing cells whose views the placed
// persons already rule out.
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"
#include "tests/rules/lit_cells.h"

namespace sorarito::testing {
namespace {

using GameConflicts = GameTest;

std::vector<Cell> conflictingCells(const GameScreen& screen) {
    return cellsMarked(screen.conflicting);
}

// "Ａ" at (8, 1) on the standard puzzle stands first on the lines of (9, 1)
// and (8, 0), which show "Ｅ" and "Ｂ", and on none of the lines that show
// "Ａ": from the right of row 8, the top of column 5 and the top of column 4,
// turned right at (4, 8).
const std::vector<Cell> kConflictsOfAAt81 = {{4, 9}, {5, 9}, {8, 0}, {9, 1}, {9, 8}};

TEST_F(GameConflicts, AreShownInPlayWhileTheOptionIsOn) {
    startStandardPuzzle();
    place(kPersonA, 8, 1);
    EXPECT_FALSE(game.screen().showConflicts);
    EXPECT_EQ(conflictingCells(game.screen()), std::vector<Cell>{});

    game.setShowConflicts(true);
    EXPECT_TRUE(game.screen().showConflicts);
    EXPECT_EQ(conflictingCells(game.screen()), kConflictsOfAAt81);
    // Where the puzzle has "Ａ", nothing conflicts.
    place(kPersonA, 5, 8);
    EXPECT_EQ(conflictingCells(game.screen()), std::vector<Cell>{});
    game.undo();
    EXPECT_EQ(conflictingCells(game.screen()), kConflictsOfAAt81);

    game.setShowConflicts(false);
    EXPECT_FALSE(game.screen().showConflicts);
    EXPECT_EQ(conflictingCells(game.screen()), std::vector<Cell>{});
}

// The option is the player's, not the puzzle's: it stays on across starts
// and create mode, and shows nothing outside play.
TEST_F(GameConflicts, TheOptionOutlastsStartsAndCreateMode) {
    game.setShowConflicts(true);
    startStandardPuzzle();
    EXPECT_TRUE(state().options.showConflicts);
    place(kPersonA, 8, 1);
    EXPECT_EQ(conflictingCells(game.screen()), kConflictsOfAAt81);

    game.enterCreateMode();
    EXPECT_TRUE(game.screen().showConflicts);
    place(kPersonA, 8, 1);
    EXPECT_EQ(conflictingCells(game.screen()), std::vector<Cell>{});
}

}  // namespace
}  // namespace sorarito::testing
