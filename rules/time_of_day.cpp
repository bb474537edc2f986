/*
 * Turns one reading of the system clock into local seconds since midnight, with its fraction.
 */
#include "time_of_day.h"

#include <chrono>
#include <ctime>

namespace sorarito {

double SystemTimeOfDay::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    // 13:01:02.5 gives 46,800 + 60 + 2 + 0.5 = 46,862.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace sorarito
