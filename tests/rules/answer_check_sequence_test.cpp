// The answer check behind "評価".
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/message_box.h"
#include "tests/rules/rules_fixture.h"

namespace sorarito::testing {
namespace {

using GameRulesCheck = RulesTest;

// The count is text because the message pads it with a leading space, as in " 4".
MessageBoxRequest mismatch(const std::string& count) {
    return {MessageIcon::Exclamation, MessageButtons::Ok, "誤答",
            "残念です！" + count + "ヵ所間違っています。"};
}

// A refused check traces nothing, so the board keeps its viewing cells.
void expectRefused(const GameRules& rules, const FakeShell& shell, const GameState& before) {
    // Neither a message nor the results window was requested, so the player sees no reaction at
    // all.
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(rules.state().board, before.board);
    EXPECT_EQ(rules.state().solved, before.solved);
}

// Only "Ａ" is required for the check to run: with "Ｅ" missing instead, the check goes ahead and
// counts the differing views.
TEST_F(GameRulesCheck, IsRefusedWhileAIsNotPlaced) {
    startStandardPuzzle();
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonA) {
            place(p.code, p.x, p.y);
        }
    }
    const GameState before = rules.state();
    rules.hyoukaClick();
    expectRefused(rules, shell, before);
}

TEST_F(GameRulesCheck, IsRefusedOnceSolved) {
    solveStandardPuzzle();
    // Solving has already recorded its own message and results call; clearing them leaves only
    // what the second check causes.
    shell.calls.clear();
    const GameState before = rules.state();
    rules.hyoukaClick();
    expectRefused(rules, shell, before);
}

TEST_F(GameRulesCheck, IsRefusedWhileComposing) {
    startStandardPuzzle();
    rules.sakuseiClick();
    shell.calls.clear();
    // The composition equals the puzzle still held as the answer.
    placeAll(kPuzzleMirrors);
    placeAll(kPuzzlePersons);
    const GameState before = rules.state();
    // The placement would pass as correct, so only the composing phase can be the reason for the
    // refusal.
    rules.hyoukaClick();
    expectRefused(rules, shell, before);
    EXPECT_EQ(rules.shared().newTime, 0);
}

TEST_F(GameRulesCheck, CountsTheDifferingViewsBeforeAnyPuzzle) {
    // Nothing published: "Ａ" alone in the middle is seen from the four ends
    // of its row and column.
    place(kPersonA, 4, 4);
    rules.hyoukaClick();
    EXPECT_EQ(shell.messages(), std::vector<MessageBoxRequest>{mismatch(" 4")});
}

TEST_F(GameRulesCheck, AMismatchLeavesTheGameRunning) {
    clock.now = 100.0;
    startStandardPuzzle();
    // "Ｃ" one cell up: both ends of rows 2 and 3 see something else.
    placeAll(kPuzzlePersons);
    // Placing a person who is already on the board moves them, so "Ｃ" leaves row 2 for row 3 and
    // two ends of each row change.
    place(kPersonC, 5, 3);
    rules.hyoukaClick();

    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0], mismatch(" 4"));
    EXPECT_EQ(rules.state().solved, 0);
    // The timer still runs at its interval, unlike after a success, where it is 0.
    EXPECT_EQ(rules.screen().timerIntervalMs, 200);
    EXPECT_EQ(rules.state().board.at({5, 3}), kPersonC);
    EXPECT_EQ(readout(kPersonC), " 5, 3");
    // The player may correct and check again.
    place(kPersonC, 5, 2);
    rules.hyoukaClick();
    EXPECT_EQ(rules.state().solved, 1);
}

TEST_F(GameRulesCheck, AMissingPersonCountsAsItsViews) {
    startStandardPuzzle();
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonE) {
            place(p.code, p.x, p.y);
        }
    }
    rules.hyoukaClick();
    // "Ｅ" at (3, 1) is seen from (0, 1), (9, 1), (3, 0) and (3, 9).
    EXPECT_EQ(shell.messages(), std::vector<MessageBoxRequest>{mismatch(" 4")});
}

TEST_F(GameRulesCheck, SuccessStopsTheClockThenCongratulatesThenShowsResults) {
    clock.now = 1000.0;
    startStandardPuzzle();
    clock.now = 1075.4;
    rules.timerTick();
    placeAll(kPuzzlePersons);
    clock.now = 1090.0;  // no tick since: the last reading counts
    rules.hyoukaClick();

    // Stops the test on a wrong count, so the two indexed accesses below stay in range.
    ASSERT_EQ(shell.calls.size(), 2u);
    const ShellCall& message = shell.calls[0];
    EXPECT_EQ(message.kind, ShellCall::Kind::Message);
    EXPECT_EQ(message.message, (MessageBoxRequest{MessageIcon::Exclamation, MessageButtons::Ok,
                                                  "正答", "おめでとう！　正解です。"}));
    // Each recorded call carries the state at the moment it was made. The timer is stopped and the
    // time handed over before the message, while solved is set only after the message and before
    // the results.
    EXPECT_EQ(message.timerIntervalMs, 0);
    // The last tick read 1075.4 - 1000 = 75.4 seconds, which rounds to 75; the check at 1090 does
    // not read the clock again.
    EXPECT_EQ(message.newTime, 75);
    EXPECT_EQ(message.solved, 0);
    const ShellCall& results = shell.calls[1];
    EXPECT_EQ(results.kind, ShellCall::Kind::Results);
    EXPECT_EQ(results.solved, 1);
    EXPECT_EQ(results.newTime, 75);
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:01:15");
}

TEST_F(GameRulesCheck, AcceptsADifferentPlacementWithTheSameViews) {
    startStandardPuzzle();
    placeAll(kPuzzlePersons);
    // Moves "Ｄ" to a cell where every view from the edge stays the same, because the check
    // compares views and not positions.
    place(kPersonD, 1, 8);
    rules.hyoukaClick();
    ASSERT_FALSE(shell.messages().empty());
    EXPECT_EQ(shell.messages()[0].title, "正答");
    EXPECT_EQ(rules.state().solved, 1);
}

struct HandOverCase {
    double solvedAt;  // seconds after a start at time of day 0
    std::int16_t newTime;
};

// Lets GoogleTest name a failing case by its seconds instead of dumping the struct's bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << "solved after " << c.solvedAt << " s";
}

class GameRulesCheckTime : public RulesTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(GameRulesCheckTime, HandsTheElapsedSecondsToTheResults) {
    clock.now = 0.0;
    startStandardPuzzle();
    clock.now = GetParam().solvedAt;
    // The tick is what takes the clock reading that the check later hands over; without it the new
    // value of clock.now would not count.
    rules.timerTick();
    placeAll(kPuzzlePersons);
    rules.hyoukaClick();
    EXPECT_EQ(rules.shared().newTime, GetParam().newTime);
}

// Seconds round to the nearest whole number, so 0.4 gives 0 and 75.5 gives 76. newTime has 16
// bits, so times from 32768 up are held at 32767 instead of wrapping to a negative value.
INSTANTIATE_TEST_SUITE_P(Cases, GameRulesCheckTime,
                         ::testing::Values(HandOverCase{0.4, 0}, HandOverCase{75.5, 76},
                                           HandOverCase{32767.0, 32767},
                                           HandOverCase{32768.0, 32767},
                                           HandOverCase{80000.0, 32767}));

}  // namespace
}  // namespace sorarito::testing
