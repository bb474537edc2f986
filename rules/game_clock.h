#pragma once

#include <cstdint>

namespace sorarito {

// A clock that only moves forward: seconds, with a fraction, since a start of
// its own. A change of the wall clock (a daylight-saving change, a clock set
// by hand or by the network, midnight) does not move it.
class MonotonicClock {
  public:
    virtual double secondsNow() = 0;

  protected:
    ~MonotonicClock() = default;
};

// std::chrono::steady_clock.
class SteadyClock final : public MonotonicClock {
  public:
    double secondsNow() override;
};

// A clock reading as a whole second, a half going to the even neighbour.
std::int64_t wholeSeconds(double seconds);

// Whole seconds from the start reading `startSeconds` to the reading `now`.
std::int32_t elapsedSince(std::int64_t startSeconds, double now);

// The elapsed time as handed to the results window, which holds 16-bit
// seconds: longer solves are handed over as 32767.
std::int16_t handedOverTime(std::int32_t elapsedSeconds);

}  // namespace sorarito
