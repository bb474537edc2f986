/*
 * Turns numbers and counts of seconds into parts and text for display.
 */
#include "text_format.h"

#include <cstdio>
#include <cstdlib>

namespace sorarito {

std::string numberText(int number) {
    return " " + std::to_string(number);
}

// Division truncates towards zero, so a negative total gives parts that are negative or zero:
// -3725 becomes -1, -2, -5.
TimeParts splitTime(std::int32_t totalSeconds) {
    const std::int32_t minutesTotal = totalSeconds / 60;
    return {minutesTotal / 60, minutesTotal % 60, totalSeconds % 60};
}

std::string timeDisplay(std::int32_t totalSeconds) {
    // Widened so that the most negative value has an amount too.
    const long long amount = std::llabs(static_cast<long long>(totalSeconds));
    char text[32];
    // The sign is written once, before the digits of the amount: -3725 gives "-1:02:05". Hours are
    // neither padded nor wrapped at 24.
    std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", totalSeconds < 0 ? "-" : "",
                  amount / 3600, amount / 60 % 60, amount % 60);
    return text;
}

}  // namespace sorarito
