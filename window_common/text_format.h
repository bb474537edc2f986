#pragma once

#include <cstdint>
#include <string>

namespace sorarito {

// A non-negative number as the labels and messages show it: one space, then
// the digits (" 3").
std::string numberText(int number);

// Whole seconds split with truncating divisions.
struct TimeParts {
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
};
TimeParts splitTime(std::int32_t totalSeconds);

// Hours without a leading zero, then two-digit minutes and seconds:
// 0:00:00, 0:01:15, 1:00:00. A negative time is shown as "-" and its amount.
std::string timeDisplay(std::int32_t totalSeconds);

}  // namespace sorarito
