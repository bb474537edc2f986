/*
 * Pins the exact strings shown for numbers and times, and how seconds split into hours, minutes
 * and seconds, below zero too.
 */
#include "window_common/text_format.h"

#include <gtest/gtest.h>

#include <climits>

namespace sorarito {
namespace {

TEST(TextFormat, NumberTextHasOneLeadingSpace) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(3), " 3");
    EXPECT_EQ(numberText(32), " 32");
}

TEST(TextFormat, TimeDisplay) {
    // Hours run on past 24. INT32_MIN has no positive counterpart in 32 bits: its 2147483648
    // seconds are 596523 hours, 14 minutes and 8 seconds.
    const struct {
        std::int32_t seconds;
        const char* shown;
    } cases[] = {
        {0, "0:00:00"},      {59, "0:00:59"},   {60, "0:01:00"},     {75, "0:01:15"},
        {3599, "0:59:59"},   {3600, "1:00:00"}, {3725, "1:02:05"},   {32767, "9:06:07"},
        {86400, "24:00:00"}, {-5, "-0:00:05"},  {-3725, "-1:02:05"}, {INT32_MIN, "-596523:14:08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeDisplay(c.seconds), c.shown) << c.seconds;
    }
}

TEST(TextFormat, SplitTimeTruncates) {
    const TimeParts parts = splitTime(3725);
    EXPECT_EQ(parts.hours, 1);
    EXPECT_EQ(parts.minutes, 2);
    EXPECT_EQ(parts.seconds, 5);
    // Each part keeps the sign: -75 is -1 minute and -15 seconds, not -2 and 45.
    const TimeParts negative = splitTime(-75);
    EXPECT_EQ(negative.minutes, -1);
    EXPECT_EQ(negative.seconds, -15);
}

}  // namespace
}  // namespace sorarito
