#pragma once

#include <cstdint>

namespace sorarito {

inline constexpr std::int32_t kSecondsPerDay = 86400;

// A time of day as a whole second, a half going to the even neighbour.
std::int32_t wholeSeconds(double seconds);

// Whole seconds from `startSeconds` to the time of day `now`. The time of day
// starts again at 0 at midnight, so a negative difference means the game ran
// across midnight and a day is added to keep the clock counting.
std::int32_t elapsedSince(std::int32_t startSeconds, double now);

// The elapsed time as handed to the results window, which holds 16-bit
// seconds: longer solves are handed over as 32767.
std::int16_t handedOverTime(std::int32_t elapsedSeconds);

}  // namespace sorarito
