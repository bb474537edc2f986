#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/random_source.h"

namespace sorarito::test {

// Hands out a fixed sequence of draws and fails the test when it runs dry.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

    double next() override {
        if (used_ >= draws_.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        return draws_[used_++];
    }
    std::size_t used() const { return used_; }

  private:
    std::vector<double> draws_;
    std::size_t used_ = 0;
};

// Returns one value for ever, in range or not.
class ConstantRandom final : public RandomSource {
  public:
    explicit ConstantRandom(double value) : value_(value) {}
    double next() override { return value_; }

  private:
    double value_;
};

}  // namespace sorarito::test
