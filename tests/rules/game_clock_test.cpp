// The game clock: rounding, the steady source, the hand-over cap and the label.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "rules/game_clock.h"
#include "tests/rules/game_fixture.h"
#include "window_common/text_format.h"

namespace sorarito::testing {
namespace {

TEST(GameClock, WholeSecondsRoundHalfToEven) {
    const struct {
        double seconds;
        std::int64_t whole;
    } cases[] = {{0.0, 0},
                 {0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {2.4999, 2},
                 {2.5001, 3},
                 {3.49, 3},
                 {86399.5, 86400},
                 {86398.5, 86398},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-0.2, 0},
                 {4.0e9 + 0.5, 4000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(wholeSeconds(c.seconds), c.whole) << c.seconds;
    }
}

TEST(GameClock, ElapsedTimeIsTheRoundedDifferenceOfTwoReadings) {
    const struct {
        std::int64_t start;
        double now;
        std::int32_t elapsed;
    } cases[] = {
        {100, 159.4, 59},
        {100, 160.5, 60},  // half to even
        {100, 161.5, 62},
        {101, 100.8, 0},                   // started at 100.6, rounded up
        {102, 101.5, 0},                   // started at 101.5, rounded up to even
        {86390, 86405.0, 15},              // no day is special: midnight by the wall clock
        {86400, 86400.1, 0},               //
        {5000000000, 5000003725.0, 3725},  // readings beyond 32 bits
        {0, 1.0e12, 2147483647},           // beyond what a time can show: the largest
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedSince(c.start, c.now), c.elapsed) << c.start << " -> " << c.now;
    }
}

// The program's clock is the steady clock: its readings lie between two
// readings of std::chrono::steady_clock taken around it. A wall-clock source
// (counting from 1970, or from midnight) would not.
TEST(GameClock, TheProgramReadsTheSteadyClock) {
    using Seconds = std::chrono::duration<double>;
    const auto steadySeconds = [] {
        return std::chrono::duration_cast<Seconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    SteadyClock clock;
    const double before = steadySeconds();
    const double reading = clock.secondsNow();
    const double after = steadySeconds();
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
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

using GameClockInPlay = GameTest;

TEST_F(GameClockInPlay, TheStartRoundsTheReadingHalfToEven) {
    const struct {
        double now;
        std::int64_t start;
    } cases[] = {{100.5, 100}, {101.5, 102}, {101.49, 101}, {0.2, 0}, {86399.5, 86400}};
    for (const auto& c : cases) {
        clock.now = c.now;
        startStandardPuzzle();
        EXPECT_EQ(state().round.clockStart, c.start) << c.now;
    }
}

TEST_F(GameClockInPlay, TheScreenShowsTheElapsedTime) {
    const struct {
        double after;
        const char* shown;
    } cases[] = {{59.0, "0:00:59"}, {60.0, "0:01:00"}, {3600.0, "1:00:00"}, {3725.0, "1:02:05"},
                 {2.5, "0:00:02"},  {3.5, "0:00:04"},  {32767.0, "9:06:07"}};
    clock.now = 1000.0;
    startStandardPuzzle();
    for (const auto& c : cases) {
        clock.now = 1000.0 + c.after;
        game.tick();
        EXPECT_EQ(timeDisplay(game.screen().clockSeconds), c.shown) << c.after;
        EXPECT_EQ(game.state().round.elapsedSeconds, wholeSeconds(c.after));
    }
}

// The clock's readings as the system gives them while the wall clock does
// something else; the solving time follows the readings alone.
struct WallClockCase {
    const char* wallClock;
    double start;
    double solved;
    std::int16_t newTime;
    const char* shown;
};

void PrintTo(const WallClockCase& c, std::ostream* os) {
    *os << c.wallClock;
}

class GameClockWallClock : public GameTest, public ::testing::WithParamInterface<WallClockCase> {};

TEST_P(GameClockWallClock, DoesNotMoveTheSolvingTime) {
    const WallClockCase& c = GetParam();
    clock.now = c.start;
    startStandardPuzzle();
    clock.now = c.solved;
    game.tick();
    EXPECT_EQ(timeDisplay(game.screen().clockSeconds), c.shown);
    placeAll(kPuzzlePersons);
    game.checkAnswer();
    EXPECT_EQ(shell.newTime(), c.newTime);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GameClockWallClock,
    ::testing::Values(
        // 23:59:55.2 to 0:00:10 by the wall clock.
        WallClockCase{"across midnight", 86395.2, 86410.0, 15, "0:00:15"},
        // Set back or forward an hour (daylight-saving time) 40 s into the game.
        WallClockCase{"an hour step", 7200.0, 7300.0, 100, "0:01:40"}));

TEST_F(GameClockInPlay, AStoppedClockKeepsItsLastReading) {
    clock.now = 0.0;
    startStandardPuzzle();
    clock.now = 20.0;
    game.tick();
    game.enterCreateMode();
    clock.now = 50.0;
    game.tick();  // a tick already on its way when the clock stopped
    EXPECT_EQ(game.state().round.elapsedSeconds, 20);
    EXPECT_EQ(game.screen().clockSeconds, 20);
}

}  // namespace
}  // namespace sorarito::testing
