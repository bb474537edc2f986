#pragma once

#include <random>

namespace sorarito {

// A uniform pseudo-random source of numbers r with 0 <= r < 1.
class RandomSource {
  public:
    virtual double next() = 0;

  protected:
    ~RandomSource() = default;
};

// The game's own source: a standard engine seeded from the clock.
class ClockSeededRandom final : public RandomSource {
  public:
    ClockSeededRandom();
    double next() override;

  private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace sorarito
