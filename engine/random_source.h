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
// where a run must repeat (tests, benchmarks, the puzzle of the day). The
// draws of a seed are the same with every compiler and standard library:
// mt19937_64 is fully specified, and a draw is the top 53 bits of its next
// number, as the fraction of 2^53 they make.
class StandardRandom final : public RandomSource {
  public:
    StandardRandom();
    explicit StandardRandom(std::uint64_t seed);
    double next() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace sorarito
