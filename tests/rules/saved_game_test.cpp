// A game kept and taken up again, in a second game on another clock.
#include <gtest/gtest.h>

#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using SavedGames = GameTest;

// The second game goes on where the first was left: board, marks, puzzle,
// steps, level, hint and readouts, with the clock running on from the kept
// seconds.
TEST_F(SavedGames, AGameInPlayGoesOnWhereItWasLeft) {
    clock.now = 100.0;
    startStandardPuzzle();
    place(kPersonA, 5, 8);
    markWithKey(2, 3);
    place(kPersonB, 8, 6);
    game.undo();
    clock.now = 142.0;
    game.tick();
    const std::optional<SavedGame> kept = game.savedGame();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->phase, Phase::Playing);
    EXPECT_EQ(kept->seconds, 42);
    EXPECT_TRUE(kept->marks.at({2, 3}));

    ScriptedClock laterClock;
    laterClock.now = 5000.0;
    FakeShell laterShell;
    PresentedGame later(random, laterClock, laterShell);
    later.resumeGame(*kept);
    EXPECT_EQ(later.state().play, state().play);
    EXPECT_EQ(later.state().round.puzzle, state().round.puzzle);
    EXPECT_EQ(later.state().round.history, state().round.history);
    EXPECT_EQ(later.state().options.level, state().options.level);
    EXPECT_EQ(later.screen().clockSeconds, 42);
    EXPECT_TRUE(later.screen().clockRunning);
    laterClock.now = 5010.0;
    later.tick();
    EXPECT_EQ(later.screen().clockSeconds, 52);
    later.redo();  // the undone step comes back too
    EXPECT_EQ(later.state().play.board.at({8, 6}), kPersonB);
    later.undo();
    later.undo();  // and so does the mark's
    EXPECT_FALSE(later.screen().marked[static_cast<std::size_t>(cellIndex({2, 3}))]);
    EXPECT_EQ(later.state().play.board.at({5, 8}), kPersonA);
}

// As after a start, "Ａ" is chosen in the resumed game, whatever the first
// game had chosen.
TEST_F(SavedGames, AResumedGamePlacesTheFirstPersonFirst) {
    startStandardPuzzle();
    game.selectSymbol(buttonOf(kPersonC));
    const std::optional<SavedGame> kept = game.savedGame();
    ASSERT_TRUE(kept.has_value());

    FakeShell laterShell;
    PresentedGame later(random, clock, laterShell);
    later.resumeGame(*kept);
    later.pressCell({4, 4}, kLeft);
    EXPECT_EQ(later.state().play.board.at({4, 4}), kPersonA);
}

TEST_F(SavedGames, ASolvedGameAndACompositionAreKeptAsTheyAre) {
    startStandardPuzzle();
    markWithKey(6, 6);
    placeAll(kPuzzlePersons);
    game.checkAnswer();
    const SavedGame solved = *game.savedGame();
    EXPECT_EQ(solved.phase, Phase::Solved);
    EXPECT_TRUE(solved.marks.at({6, 6}));

    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    place(kPersonC, 4, 4);
    const SavedGame composing = *game.savedGame();
    EXPECT_EQ(composing.phase, Phase::Composing);
    EXPECT_EQ(composing.mirrorReadouts[0], (Cell{2, 2}));

    for (const SavedGame& kept : {solved, composing}) {
        FakeShell laterShell;
        PresentedGame later(random, clock, laterShell);
        later.resumeGame(kept);
        EXPECT_EQ(later.savedGame(), kept);
        EXPECT_FALSE(later.screen().clockRunning);
    }
}

TEST_F(SavedGames, NothingIsKeptBeforeTheFirstPuzzle) {
    EXPECT_FALSE(game.savedGame().has_value());
}

}  // namespace
}  // namespace sorarito::testing
