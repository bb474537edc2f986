#include "rules/game_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace sorarito {

double SteadyClock::secondsNow() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t wholeSeconds(double seconds) {
    // Written out rather than left to the floating-point rounding mode.
    double rounded = std::floor(seconds);
    const double fraction = seconds - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    return static_cast<std::int64_t>(rounded);
}

std::int32_t elapsedSince(std::int64_t startSeconds, double now) {
    // Rounded after the subtraction: the start is rounded too, so a tick up to
    // half a second "before" it counts as 0.
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        wholeSeconds(now - static_cast<double>(startSeconds)), Limits::min(), Limits::max()));
}

std::int16_t handedOverTime(std::int32_t elapsedSeconds) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(elapsedSeconds, Limits::min(), Limits::max()));
}

}  // namespace sorarito
