// The answer check behind "評価".
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using CheckAnswer = GameTest;

// Wraps the count in the variant type, so it can stand in the vectors compared with
// shell.messages(). The count is of viewing cells whose view differs, not of misplaced persons.
GameMessage mismatch(int count) {
    return AnswerWrong{count};
}

// A refused check shows nothing and changes nothing.
void expectRefused(const PresentedGame& game, const FakeShell& shell, const WholeGame& before) {
    // The caller must hand over a shell with no recorded calls and take `before` after its last
    // setup step, or the setup itself would be taken for an effect of the check.
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(game.whole(), before);
}

// "Ａ" is a precondition of the check. Another missing person does not refuse it: without "Ｅ" the
// check goes ahead and counts the views that differ.
TEST_F(CheckAnswer, IsRefusedWhileAIsNotPlaced) {
    startStandardPuzzle();
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonA) {
            place(p.code, p.x, p.y);
        }
    }
    const WholeGame before = whole();
    game.checkAnswer();
    expectRefused(game, shell, before);
}

TEST_F(CheckAnswer, IsRefusedOnceSolved) {
    solveStandardPuzzle();
    // Solving has already recorded its congratulation and the results window; they are dropped so
    // that what the second check shows stands alone.
    shell.calls.clear();
    const WholeGame before = whole();
    game.checkAnswer();
    expectRefused(game, shell, before);
}

// With mirrors and persons equal to the held answer, a comparison of views would succeed, so the
// refusal can come from the phase alone.
TEST_F(CheckAnswer, IsRefusedWhileComposing) {
    startStandardPuzzle();
    game.enterCreateMode();
    shell.calls.clear();
    // The composition equals the puzzle still held as the answer.
    placeAll(kPuzzleMirrors);
    placeAll(kPuzzlePersons);
    const WholeGame before = whole();
    game.checkAnswer();
    expectRefused(game, shell, before);
    // Clearing `calls` leaves `lastSolve` untouched, so a zero here means that no outcome since
    // the fixture was set up carried a solve with seconds above 0.
    EXPECT_EQ(shell.newTime(), 0);
}

// The check is not tied to a running puzzle. With no views published, each view that "Ａ" causes is
// a difference: (0, 4), (9, 4), (4, 0) and (4, 9) make 4.
TEST_F(CheckAnswer, CountsTheDifferingViewsBeforeAnyPuzzle) {
    // Nothing published: "Ａ" alone in the middle is seen from the four ends
    // of its row and column.
    place(kPersonA, 4, 4);
    game.checkAnswer();
    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{mismatch(4)});
}

TEST_F(CheckAnswer, AMismatchLeavesTheGameRunning) {
    clock.now = 100.0;
    startStandardPuzzle();
    // "Ｃ" one cell up: both ends of rows 2 and 3 see something else.
    placeAll(kPuzzlePersons);
    // Placing "Ｃ" again moves it from (5, 2). It stays in column 5, whose ends see the same as
    // before, so the count is 2 rows times 2 ends, 4.
    place(kPersonC, 5, 3);
    game.checkAnswer();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{mismatch(4)});
    EXPECT_EQ(state().play.phase, Phase::Playing);
    EXPECT_TRUE(game.screen().clockRunning);
    EXPECT_EQ(onBoard(5, 3), kPersonC);
    EXPECT_EQ(readout(kPersonC), (Cell{5, 3}));
    // The views stay those of the puzzle: a check shows nothing of its own.
    EXPECT_EQ(shown(0, 2), kPersonC);
    EXPECT_EQ(shown(0, 3), kEmpty);
    // The player may correct and check again.
    place(kPersonC, 5, 2);
    // The wrong answer left the phase at Playing, which is what lets this second check through; a
    // solved game would refuse it.
    game.checkAnswer();
    EXPECT_EQ(state().play.phase, Phase::Solved);
}

TEST_F(CheckAnswer, AMissingPersonCountsAsItsViews) {
    startStandardPuzzle();
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonE) {
            place(p.code, p.x, p.y);
        }
    }
    game.checkAnswer();
    // "Ｅ" at (3, 1) is seen from (0, 1), (9, 1), (3, 0) and (3, 9).
    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{mismatch(4)});
}

// Each ShellCall copies the clock and phase at the moment it is presented, so the order of events
// can be read from the records after the check has returned.
TEST_F(CheckAnswer, SuccessStopsTheClockThenCongratulatesThenShowsResults) {
    clock.now = 1000.0;
    startStandardPuzzle();
    // 1075.4 - 1000.0 gives 75.4, shown as 75. Had the check read the clock itself at 1090.0, the
    // result would be 90.
    clock.now = 1075.4;
    game.tick();
    placeAll(kPuzzlePersons);
    clock.now = 1090.0;  // no tick since: the last reading counts
    game.checkAnswer();

    ASSERT_EQ(shell.calls.size(), 2u);
    const ShellCall& message = shell.calls[0];
    EXPECT_EQ(message.kind, ShellCall::Kind::Message);
    EXPECT_EQ(message.message, GameMessage{Solved{75}});
    // The clock has stopped by the time the message is presented, so a player who leaves the box
    // open adds no seconds.
    EXPECT_FALSE(message.clockRunning);
    EXPECT_EQ(message.newTime, 75);
    const ShellCall& results = shell.calls[1];
    EXPECT_EQ(results.kind, ShellCall::Kind::Results);
    EXPECT_EQ(results.phase, Phase::Solved);
    EXPECT_EQ(results.newTime, 75);
    EXPECT_EQ(game.screen().clockSeconds, 75);
}

TEST_F(CheckAnswer, AcceptsADifferentPlacementWithTheSameViews) {
    startStandardPuzzle();
    placeAll(kPuzzlePersons);
    // Moves "Ｄ" from (1, 5) to (1, 8), the puzzle's second answer. The check compares views and
    // not positions, so both are accepted.
    place(kPersonD, 1, 8);
    game.checkAnswer();
    ASSERT_FALSE(shell.messages().empty());
    EXPECT_TRUE(std::holds_alternative<Solved>(shell.messages()[0]));
    EXPECT_EQ(state().play.phase, Phase::Solved);
}

struct HintCase {
    const char* name;
    std::function<void(GameTest&)> beforeTheGame;  // then the standard puzzle starts
    std::function<void(GameTest&)> whilePlaying;   // then its persons are placed
    // Whether the solve goes on to the results window; the congratulation comes in either case.
    bool ranked;
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAnswerAfterHints : public GameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CheckAnswerAfterHints, RanksOnlyAGameWithoutAHint) {
    GetParam().beforeTheGame(*this);
    clock.now = 1000.0;
    startStandardPuzzle();
    GetParam().whilePlaying(*this);
    clock.now = 1075.0;
    game.tick();
    // Drops the messages of the hints, so that the indices below count from the check. `lastSolve`
    // is not cleared by this.
    shell.calls.clear();
    placeAll(kPuzzlePersons);
    game.checkAnswer();

    ASSERT_FALSE(shell.calls.empty());
    EXPECT_EQ(shell.calls[0].message, GameMessage{Solved{75}});
    EXPECT_EQ(state().play.phase, Phase::Solved);
    EXPECT_FALSE(game.screen().clockRunning);
    if (GetParam().ranked) {
        ASSERT_EQ(shell.calls.size(), 2u);
        EXPECT_EQ(shell.calls[1].kind, ShellCall::Kind::Results);
        EXPECT_EQ(shell.newTime(), 75);
    } else {
        EXPECT_EQ(shell.messages(), (std::vector<GameMessage>{Solved{75}, NotRanked{}}));
        EXPECT_EQ(shell.calls.size(), 2u);  // no results window
        // A hinted game yields an outcome without a solve, not a solve of 0 seconds; newTime()
        // would give 0 for both, hence the look at the optional itself.
        EXPECT_EQ(shell.lastSolve, std::nullopt);
    }
}

// The parameters are built before any fixture exists, so the steps take the fixture as an argument
// when the test runs.
const auto kNothing = [](GameTest&) {};
const auto kHint = [](GameTest& test) { test.game.showHint(); };

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAnswerAfterHints,
    ::testing::Values(HintCase{"NoHint", kNothing, kNothing, true},
                      HintCase{"AHint", kNothing, kHint, false},
                      // The hint's marks go at the next press; its mark on the game stays.
                      HintCase{"AHintAndThenAPress", kNothing,
                               [](GameTest& test) {
                                   // The press on the viewing cell (0, 3) clears the marks from
                                   // the screen, yet the game must stay unranked.
                                   test.game.showHint();
                                   test.press(0, 3);
                               },
                               false},
                      HintCase{"AHintInTheGameBefore",
                               [](GameTest& test) {
                                   // This start is followed by another in the test body, which
                                   // must begin with no hint on record.
                                   test.startStandardPuzzle();
                                   test.game.showHint();
                               },
                               kNothing, true},
                      // Outside play there is no hint.
                      HintCase{"AHintBeforeAnyPuzzle", [](GameTest& test) { test.game.showHint(); },
                               kNothing, true}),
    [](const auto& testCase) { return testCase.param.name; });

struct HandOverCase {
    double solvedAt;  // seconds after a start at clock reading 0
    // The results take 16-bit seconds, at most 32767. Longer games are held at that value: 80000 s
    // becomes 32767 and does not wrap round.
    std::int16_t newTime;
};

void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << "solved after " << c.solvedAt << " s";
}

class CheckAnswerTime : public GameTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(CheckAnswerTime, HandsTheElapsedSecondsToTheResults) {
    clock.now = 0.0;
    startStandardPuzzle();
    clock.now = GetParam().solvedAt;
    game.tick();
    placeAll(kPuzzlePersons);
    game.checkAnswer();
    EXPECT_EQ(shell.newTime(), GetParam().newTime);
    // The message must name the same capped number as the results, not the longer time that really
    // passed.
    EXPECT_EQ(shell.messages().at(0), GameMessage{Solved{GetParam().newTime}});
}

// The cases cover rounding (0.4 to 0, 75.5 to 76) and both sides of the cap, where 32768 is the
// first value that no longer fits.
INSTANTIATE_TEST_SUITE_P(Cases, CheckAnswerTime,
                         ::testing::Values(HandOverCase{0.4, 0}, HandOverCase{75.5, 76},
                                           HandOverCase{32767.0, 32767},
                                           HandOverCase{32768.0, 32767},
                                           HandOverCase{80000.0, 32767}));

}  // namespace
}  // namespace sorarito::testing
