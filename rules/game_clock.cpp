#include "rules/game_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorarito {

std::int32_t wholeSeconds(double seconds) {
    // Written out rather than left to the floating-point rounding mode.
    double rounded = std::floor(seconds);
    const double fraction = seconds - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t elapsedSince(std::int32_t startSeconds, double now) {
    // Rounded before the midnight test: the start is rounded too, so a tick
    // up to half a second "before" it is 0, not a day.
    const std::int32_t elapsed = wholeSeconds(now - startSeconds);
    return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

std::int16_t handedOverTime(std::int32_t elapsedSeconds) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(elapsedSeconds, Limits::min(), Limits::max()));
}

}  // namespace sorarito
