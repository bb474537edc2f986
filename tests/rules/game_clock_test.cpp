// The game clock: rounding, midnight, the hand-over cap and the label.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "rules/game_clock.h"
#include "tests/rules/rules_fixture.h"

namespace sorarito::testing {
namespace {

TEST(GameClock, WholeSecondsRoundHalfToEven) {
    const struct {
        double seconds;
        std::int32_t whole;
    } cases[] = {{0.0, 0},  {0.5, 0},         {1.5, 2},         {2.5, 2},  {2.4999, 2}, {2.5001, 3},
                 {3.49, 3}, {86399.5, 86400}, {86398.5, 86398}, {-0.5, 0}, {-1.5, -2},  {-0.2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(wholeSeconds(c.seconds), c.whole) << c.seconds;
    }
}

TEST(GameClock, ElapsedTimeKeepsCountingAcrossMidnight) {
    const struct {
        std::int32_t start;
        double now;
        std::int32_t elapsed;
    } cases[] = {
        {100, 159.4, 59}, {100, 160.5, 60},  // half to even
        {100, 161.5, 62}, {101, 100.8, 0},   // started at 100.6, rounded up: not a day
        {102, 101.5, 0},                     // started at 101.5, rounded up to even
        {86390, 5.0, 15},                    // across midnight
        {86400, 0.1, 0},                     // started at 86399.7, first tick after midnight
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedSince(c.start, c.now), c.elapsed) << c.start << " -> " << c.now;
    }
}

TEST(GameClock, HandedOverTimeIsCappedAt32767) {
    const struct {
        std::int32_t elapsed;
        std::int16_t handed;
    } cases[] = {{0, 0}, {75, 75}, {32767, 32767}, {32768, 32767}, {86400, 32767}};
    for (const auto& c : cases) {
        EXPECT_EQ(handedOverTime(c.elapsed), c.handed) << c.elapsed;
    }
}

using GameRulesClock = RulesTest;

TEST_F(GameRulesClock, TheStartRoundsTheTimeOfDayHalfToEven) {
    const struct {
        double now;
        std::int32_t start;
    } cases[] = {{100.5, 100}, {101.5, 102}, {101.49, 101}, {0.2, 0}, {86399.5, 86400}};
    for (const auto& c : cases) {
        clock.now = c.now;
        startStandardPuzzle();
        EXPECT_EQ(rules.state().startSeconds, c.start) << c.now;
    }
}

TEST_F(GameRulesClock, TheLabelShowsTheElapsedTime) {
    const struct {
        double after;
        const char* label;
    } cases[] = {{59.0, "Time: 0:00:59"},   {60.0, "Time: 0:01:00"}, {3600.0, "Time: 1:00:00"},
                 {3725.0, "Time: 1:02:05"}, {2.5, "Time: 0:00:02"},  {3.5, "Time: 0:00:04"},
                 {32767.0, "Time: 9:06:07"}};
    clock.now = 1000.0;
    startStandardPuzzle();
    for (const auto& c : cases) {
        clock.now = 1000.0 + c.after;
        rules.timerTick();
        EXPECT_EQ(rules.screen().jikanCaption, c.label) << c.after;
        EXPECT_EQ(rules.state().elapsedSeconds, wholeSeconds(c.after));
    }
}

TEST_F(GameRulesClock, AGameAcrossMidnightKeepsCounting) {
    clock.now = 86395.2;
    startStandardPuzzle();
    clock.now = 10.0;
    rules.timerTick();
    EXPECT_EQ(rules.state().elapsedSeconds, 15);
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:00:15");
    placeAll(kPuzzlePersons);
    rules.hyoukaClick();
    EXPECT_EQ(rules.shared().newTime, 15);
}

TEST_F(GameRulesClock, AStoppedClockKeepsItsLastReading) {
    clock.now = 0.0;
    startStandardPuzzle();
    clock.now = 20.0;
    rules.timerTick();
    rules.sakuseiClick();
    clock.now = 50.0;
    rules.timerTick();  // a tick already on its way when the clock stopped
    EXPECT_EQ(rules.state().elapsedSeconds, 20);
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:00:20");
}

}  // namespace
}  // namespace sorarito::testing
