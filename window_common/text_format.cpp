#include "text_format.h"

#include <cstdio>
#include <cstdlib>

namespace sorarito {

std::string numberText(int number) {
    return " " + std::to_string(number);
}

TimeParts splitTime(std::int32_t totalSeconds) {
    const std::int32_t minutesTotal = totalSeconds / 60;
    return {minutesTotal / 60, minutesTotal % 60, totalSeconds % 60};
}

std::string timeDisplay(std::int32_t totalSeconds) {
    // Truncating divisions give every part the sign of the whole, so a
    // negative time shows as "-" and the parts of its amount.
    const TimeParts parts = splitTime(totalSeconds);
    char text[48];  // room for the widest three parts
    std::snprintf(text, sizeof text, "%s%d:%02d:%02d", totalSeconds < 0 ? "-" : "",
                  std::abs(parts.hours), std::abs(parts.minutes), std::abs(parts.seconds));
    return text;
}

}  // namespace sorarito
