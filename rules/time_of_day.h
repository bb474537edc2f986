#pragma once

namespace sorarito {

// The time of day in seconds since midnight, with a fraction.
class TimeOfDay {
  public:
    virtual double secondsSinceMidnight() = 0;

  protected:
    ~TimeOfDay() = default;
};

// The local wall clock.
class SystemTimeOfDay final : public TimeOfDay {
  public:
    double secondsSinceMidnight() override;
};

}  // namespace sorarito
