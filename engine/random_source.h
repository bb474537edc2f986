#pragma once

#include <cstdint>
#include <random>

namespace sorarito {

// A uniform pseudo-random source of numbers r with 0 <= r < 1.
class RandomSource {
  public:
    virtual double next() = 0;

  protected:
    ~RandomSource() = default;
};

// A standard engine: seeded from the clock for the game, or from a fixed seed
// where a run must repeat (tests, benchmarks).
class StandardRandom final : public RandomSource {
  public:
    StandardRandom();
    explicit StandardRandom(std::uint64_t seed);
    double next() override;

  private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace sorarito
