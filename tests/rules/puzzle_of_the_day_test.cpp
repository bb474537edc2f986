// The puzzle of the day: made from the date and the level alone, with one
// answer, started as any puzzle is.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/answer_count.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle_id.h"
#include "engine/sight.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

class PuzzleOfTheDay : public GameTest {
  public:
    // Chooses `level`, whose start draws a scripted puzzle of that level.
    void chooseLevel(int level) {
        std::vector<Placement> mirrors;
        for (int m = 0; m < mirrorsForLevel(level); ++m) {
            mirrors.push_back({m % 8 + 1, m / 8 + 1, kSlashMirror});
        }
        random.draws = drawsFor(mirrors, {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {4, 8, 4}, {5, 8, 5}});
        game.chooseLevel(level);
        ASSERT_TRUE(random.draws.empty());
    }
};

int mirrorsOn(const Board& board) {
    int mirrors = 0;
    for (int i = 0; i < kCellCount; ++i) {
        mirrors += isMirror(board.at(cellAt(i))) ? 1 : 0;
    }
    return mirrors;
}

// The date written yyyymmdd, times 10, plus the level; with a band, times 10
// plus its number.
TEST(PuzzleOfTheDaySeed, IsTheDateAsANumberThenTheLevelAndTheBand) {
    EXPECT_EQ(puzzleOfTheDaySeed({2027, 1, 31}, 1), 202701311U);
    EXPECT_EQ(puzzleOfTheDaySeed({2027, 12, 1}, 0), 202712010U);
    EXPECT_EQ(puzzleOfTheDaySeed({987, 6, 5}, 2), 9870605U * 10 + 2);
    EXPECT_EQ(puzzleOfTheDaySeed({2027, 1, 31}, 1, 3), 2027013113U);
}

// A day at a level is one puzzle, whatever was played between: these IDs are
// every player's puzzles of those days, and change only with the generation.
TEST_F(PuzzleOfTheDay, ADateAndALevelGiveOnePuzzle) {
    const struct {
        CalendarDate date;
        int level;
        const char* id;
    } days[] = {
        {{2027, 1, 1}, 0, "SBqR5D4s3TQ0cCzVD4Z6d5CM0EvfSYo7z3f7"},
        {{2027, 1, 1}, 2, "SPFbOPVxcSI2Ok0kGIbD-zCdeqVt322EcuoV"},
        {{2027, 1, 2}, 0, "SPFR_rKWcjTHWrOUcC-2ww7J9mvdxPWLB9Kp"},
        {{2028, 2, 29}, 1, "SQWMvHPezAwAczSg8fAlTut53xA4Duyi2w0L"},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(puzzleOfTheDaySeed(day.date, day.level));
        chooseLevel(day.level);
        // The game's own random source is never drawn from: nothing is scripted.
        game.startPuzzleOfTheDay(day.date);
        const std::string id = puzzleId(state().round.puzzle);
        EXPECT_EQ(id, day.id);
        chooseLevel(day.level);  // another puzzle meanwhile
        game.startPuzzleOfTheDay(day.date);
        EXPECT_EQ(puzzleId(state().round.puzzle), id);
    }
}
// On a run of days at each level: the level's mirrors and exactly one
// answer, started as a start does, the clock running; the next day and the
// other levels give other puzzles.
TEST_F(PuzzleOfTheDay, HasOneAnswerAndTheLevelsMirrorsAndChangesWithTheDay) {
    std::set<std::string> ids;
    int days = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        chooseLevel(level);
        for (const CalendarDate date : {CalendarDate{2026, 12, 31}, CalendarDate{2027, 1, 1},
                                        CalendarDate{2027, 1, 2}, CalendarDate{2027, 2, 1}}) {
            SCOPED_TRACE(puzzleOfTheDaySeed(date, level));
            game.startPuzzleOfTheDay(date);
            const Puzzle& puzzle = state().round.puzzle;
            EXPECT_EQ(state().play.phase, Phase::Playing);
            EXPECT_TRUE(game.screen().clockRunning);
            EXPECT_EQ(mirrorsOn(state().play.board), mirrorsForLevel(level));
            EXPECT_EQ(countAnswers(state().play.board, puzzle.views, 2), 1);
            ids.insert(puzzleId(puzzle));
            ++days;
        }
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(days));
}

// Its ID is copied as any puzzle's, and pasted it starts the same puzzle.
TEST_F(PuzzleOfTheDay, ItsIdIsCopiedAndPastedAsAnyPuzzles) {
    game.startPuzzleOfTheDay({2027, 3, 14});
    const Puzzle puzzle = state().round.puzzle;
    game.copyPuzzle();
    ASSERT_EQ(shell.copied.size(), 1U);
    EXPECT_EQ(shell.copied.back(), puzzleId(puzzle));
    startStandardPuzzle();
    ASSERT_TRUE(game.pastePuzzle(shell.copied.back()));
    EXPECT_EQ(state().round.puzzle, puzzle);
}

// With a band chosen in the level menu, the day's puzzle falls in it: one
// puzzle a day for each level and band.
TEST_F(PuzzleOfTheDay, FallsInTheChosenBand) {
    const CalendarDate date{2027, 1, 1};
    game.startPuzzleOfTheDay(date);
    const std::string anyBand = puzzleId(state().round.puzzle);
    for (const DifficultyBand band : {DifficultyBand::kEasy, DifficultyBand::kHard}) {
        ASSERT_TRUE(bandReachable(0, band));
        game.chooseBand(band);
        game.startPuzzleOfTheDay(date);
        const Puzzle puzzle = state().round.puzzle;
        EXPECT_EQ(assessDifficulty(state().play.board, puzzle.views).band, band);
        EXPECT_NE(puzzleId(puzzle), anyBand);
        game.startPuzzleOfTheDay(date);
        EXPECT_EQ(state().round.puzzle, puzzle);
    }
}

// Screen readers are told of it as of any new puzzle.
TEST_F(PuzzleOfTheDay, TellsThatANewPuzzleStarted) {
    Game bare(random, clock);
    EXPECT_TRUE(bare.startPuzzleOfTheDay({2027, 1, 1}).puzzleStarted);
}

TEST_F(PuzzleOfTheDay, IsRefusedWhileComposing) {
    game.enterCreateMode();
    place(kSlashMirror, 2, 2);
    const GameState composing = state();
    game.startPuzzleOfTheDay({2027, 1, 1});
    EXPECT_EQ(state(), composing);
}

}  // namespace
}  // namespace sorarito::testing
