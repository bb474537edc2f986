// Undo and redo across a start: the game left comes back as it was, its
// clock standing still meanwhile.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/puzzle_id.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using UndoAcrossGames = GameTest;

// Eight mirrors, as a level-1 start lays them out.
const std::vector<Placement> kLevelOneMirrors = {
    {1, 1, kSlashMirror}, {2, 1, kSlashMirror}, {3, 1, kSlashMirror}, {4, 1, kSlashMirror},
    {5, 1, kSlashMirror}, {6, 1, kSlashMirror}, {7, 1, kSlashMirror}, {8, 1, kSlashMirror}};

// A game in play of the one-answer puzzle, as a file would hold it.
SavedGame oneAnswerGame() {
    ScriptedRandom random;
    random.draws = drawsFor(kOneAnswerMirrors, kOneAnswerPersons);
    ScriptedClock clock;
    Game game(random, clock);
    (void)game.startPuzzle();
    return *game.savedGame();
}

struct StartCase {
    std::string name;
    std::function<void(GameTest&)> start;
    Phase phase;  // of the game started
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class EachStart : public GameTest, public ::testing::WithParamInterface<StartCase> {
  public:
    // The standard puzzle at level 0, a person placed and moved back by an
    // undo, a mark, a hint and 100 seconds on the clock.
    SavedGame playTheFirstGame() {
        clock.now = 1000.0;
        startStandardPuzzle();
        place(kPersonA, 2, 2);
        markWithKey(6, 6);
        place(kPersonB, 3, 3);
        game.undo();
        place(kPersonC, 4, 4);  // drops the redo step
        game.showHint();
        clock.now = 1100.0;
        game.tick();
        return *game.savedGame();
    }
};

TEST_P(EachStart, UndoBringsBackTheGameLeftAndRedoTheNewOne) {
    const SavedGame first = playTheFirstGame();  // 100 s, left at 1100 s
    GetParam().start(*this);
    ASSERT_EQ(state().play.phase, GetParam().phase);
    const bool secondPlayed = GetParam().phase == Phase::Playing;
    clock.now = 1130.0;
    game.tick();
    std::optional<SavedGame> second = game.savedGame();
    ASSERT_TRUE(game.screen().canUndo);

    game.undo();
    EXPECT_EQ(game.savedGame(), first);
    EXPECT_TRUE(game.screen().canRedo);
    EXPECT_TRUE(game.screen().clockRunning);
    clock.now = 1140.0;
    game.tick();
    EXPECT_EQ(game.screen().clockSeconds, 110);

    clock.now = 1300.0;  // the first game runs on until the redo
    game.redo();
    EXPECT_EQ(game.savedGame(), second);
    EXPECT_FALSE(game.screen().canRedo);
    clock.now = 1305.0;
    game.tick();
    EXPECT_EQ(game.screen().clockSeconds, secondPlayed ? 35 : 100);

    game.undo();  // back to the first game, which ran on from 1130 s to 1300 s
    EXPECT_EQ(game.screen().clockSeconds, 270);
    game.undo();  // then its own steps
    EXPECT_EQ(state().play.board.at({4, 4}), kEmpty);
    EXPECT_EQ(state().play.board.at({2, 2}), kPersonA);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, EachStart,
    ::testing::Values(
        StartCase{"Start",
                  [](GameTest& test) { test.startPuzzle(kOneAnswerMirrors, kOneAnswerPersons); },
                  Phase::Playing},
        StartCase{"LevelItem",
                  [](GameTest& test) {
                      test.random.draws = drawsFor(kLevelOneMirrors, kOneAnswerPersons);
                      test.game.chooseLevel(1);
                  },
                  Phase::Playing},
        StartCase{"Paste",
                  [](GameTest& test) {
                      ASSERT_TRUE(test.game.pastePuzzle(puzzleId(oneAnswerGame().puzzle)));
                  },
                  Phase::Playing},
        StartCase{"OpenAGame", [](GameTest& test) { test.game.resumeGame(oneAnswerGame()); },
                  Phase::Playing},
        StartCase{"PuzzleOfTheDay",
                  [](GameTest& test) {
                      test.game.startPuzzleOfTheDay({2027, 1, 1});
                  },
                  Phase::Playing},
        StartCase{"Compose", [](GameTest& test) { test.game.enterCreateMode(); },
                  Phase::Composing}),
    [](const auto& testCase) { return testCase.param.name; });

// A time is ranked for the puzzle solved, at its level, from its own clock.
TEST_F(UndoAcrossGames, ASolveAfterGoingBackRanksWithTheOldGamesTime) {
    clock.now = 0.0;
    startStandardPuzzle();
    clock.now = 100.0;
    game.tick();
    random.draws = drawsFor(kLevelOneMirrors, kOneAnswerPersons);
    game.chooseLevel(1);
    clock.now = 150.0;
    game.tick();
    game.undo();
    clock.now = 170.0;
    game.tick();
    placeAll(kPuzzlePersons);
    game.checkAnswer();
    EXPECT_EQ(shell.lastSolve, (Solve{0, 120}));
}

TEST_F(UndoAcrossGames, KeepsAtMostThreeEarlierGames) {
    for (int second = 1; second <= 5; ++second) {
        clock.now = second * 10.0;
        startStandardPuzzle();  // the game before ran for 10 s
    }
    EXPECT_EQ(state().leftGames.earlier.size(), kMostLeftGames);
    for (int back = 1; back <= 3; ++back) {
        game.undo();
    }
    EXPECT_EQ(state().round.elapsedSeconds, 10);  // the second game
    EXPECT_FALSE(game.screen().canUndo);
}

TEST_F(UndoAcrossGames, ANewStepAfterGoingBackDropsTheNewerGame) {
    startStandardPuzzle();
    startPuzzle(kOneAnswerMirrors, kOneAnswerPersons);
    game.undo();
    ASSERT_TRUE(game.screen().canRedo);
    place(kPersonA, 2, 2);
    EXPECT_FALSE(game.screen().canRedo);
    EXPECT_TRUE(state().leftGames.later.empty());
}

// A solved game and an empty composition are no work to come back to.
TEST_F(UndoAcrossGames, OnlyAGameInProgressIsLeftForUndo) {
    solveStandardPuzzle();
    startStandardPuzzle();
    EXPECT_FALSE(game.screen().canUndo);

    place(kPersonA, 2, 2);
    game.enterCreateMode();
    game.enterCreateMode();  // leaves the empty composition behind
    game.undo();
    EXPECT_EQ(state().play.phase, Phase::Playing);
    EXPECT_EQ(onBoard(2, 2), kPersonA);
}

TEST_F(UndoAcrossGames, ACompositionComesBackWithItsReadouts) {
    game.enterCreateMode();
    place(kSlashMirror, 4, 4);
    place(kPersonA, 5, 5);
    const std::optional<SavedGame> composition = game.savedGame();
    game.resumeGame(oneAnswerGame());
    game.undo();
    EXPECT_EQ(game.savedGame(), composition);
    EXPECT_EQ(readout(kSlashMirror), (Cell{4, 4}));
    EXPECT_TRUE(game.screen().paletteVisible[kFinishButton]);
}

// At start-up the games of the last run wait in Idle: "続きから" brings back
// the one kept in progress, and a first start leaves them all for undo.
TEST_F(UndoAcrossGames, TheLastRunsGamesWaitInIdle) {
    SavedGame earlier = oneAnswerGame();
    earlier.seconds = 40;
    clock.now = 25.0;
    startStandardPuzzle();
    const SavedGame kept = *game.savedGame();

    Game idle(random, clock);
    idle.takeKeptGames({{earlier, kept}, {}});
    EXPECT_FALSE(idle.screen().canUndo);  // nothing to undo in Idle itself
    (void)idle.resumeLatestGame();
    EXPECT_EQ(idle.savedGame(), kept);
    (void)idle.undo();
    EXPECT_EQ(idle.savedGame(), earlier);

    Game started(random, clock);
    started.takeKeptGames({{earlier, kept}, {}});
    random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);
    (void)started.startPuzzle();
    (void)started.undo();
    EXPECT_EQ(started.savedGame(), kept);
}

}  // namespace
}  // namespace sorarito::testing
