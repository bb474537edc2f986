/*
 * Checks Zoom as text, as a step between six sizes, and as a scale for pixels and font points.
 * Pixels round to the nearest whole number but fonts round down, so each has a table of its own.
 */
#include "window_common/zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorarito {
namespace {

TEST(Zoom, ReadsOnlyTheSixSizes) {
    for (const int percent : Zoom::kPercents) {
        EXPECT_EQ(Zoom::fromText(std::to_string(percent)).percent(), percent);
        EXPECT_EQ(Zoom::fromText(std::to_string(percent)).text(), std::to_string(percent));
    }
    // Near misses such as "+150", "0150" and "150.0" are refused rather than read as 150; a
    // refused text gives the default, 100 %.
    for (const char* text : {"", "0", "50", "175", "400", "-150", "+150", "0150", "150.0", "150%",
                             " 150", "1e2", "true", "@Variant(\\0\\0\\0\\x7f)"}) {
        EXPECT_EQ(Zoom::fromText(text), Zoom()) << text;
    }
    EXPECT_EQ(Zoom().percent(), 100);
}

TEST(Zoom, StepsThroughTheSizesAndStopsAtTheEnds) {
    std::vector<int> up;
    Zoom zoom;
    EXPECT_TRUE(zoom.isSmallest());
    EXPECT_EQ(zoom.smaller(), zoom);
    // The sixth turn calls larger() on 300, which must stay 300.
    for (int step = 0; step < 6; ++step) {
        up.push_back(zoom.percent());
        zoom = zoom.larger();
    }
    EXPECT_EQ(up, (std::vector<int>{100, 125, 150, 200, 250, 300}));
    EXPECT_TRUE(zoom.isLargest());
    EXPECT_FALSE(zoom.isSmallest());
    EXPECT_EQ(zoom.smaller().percent(), 250);
}

// A half rounds up, at every size; 100 % changes nothing.
TEST(Zoom, MakesPixelsLarger) {
    // 35 at 125 % is 43.75, so 44; -3 at 150 % is -4.5, so -4, as a half goes up and not away from
    // zero.
    const struct {
        int percent;
        int normal;
        int pixels;
    } cases[] = {
        {100, 25, 25}, {100, 0, 0},   {125, 25, 31}, {125, 2, 3},      {125, 35, 44},
        {150, 25, 38}, {150, 3, 5},   {200, 25, 50}, {250, 1, 3},      {250, 351, 878},
        {300, 28, 84}, {125, -2, -2}, {150, -3, -4}, {300, 440, 1320},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Zoom::fromText(std::to_string(c.percent)).pixels(c.normal), c.pixels)
            << c.percent << " " << c.normal;
    }
    const Zoom zoom = Zoom::fromText("150");
    // Position and size are scaled separately: the height 3 becomes 4.5, so 5, while scaling the
    // bottom edge from 12 to 18 would leave 4.
    EXPECT_EQ(zoom.pixels(QRect(8, 9, 25, 3)), QRect(12, 14, 38, 5));
}

// A font's pixel size at 96 DPI is made larger and rounded down, so that a
// text that fits at 100 % fits at every size; 100 %
// keeps its points, whole pixels or not.
TEST(Zoom, MakesFontsLargerInWholePixels) {
    // 13.5 points are 18 pixels; at 125 % these are 22.5, cut to 22, which is 16.5 points.
    const struct {
        int percent;
        qreal normal;
        qreal points;
    } cases[] = {
        {100, 13.5, 13.5},  {100, 16, 16}, {125, 13.5, 16.5}, {125, 12, 15},      {125, 19.5, 24},
        {150, 13.5, 20.25}, {150, 16, 24}, {200, 16, 31.5},   {250, 10.5, 26.25}, {300, 9, 27},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Zoom::fromText(std::to_string(c.percent)).points(c.normal), c.points)
            << c.percent << " " << c.normal;
    }
}

}  // namespace
}  // namespace sorarito
