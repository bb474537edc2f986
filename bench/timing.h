/*
 * Times a single call of a task on the steady clock, and sums up a set of readings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace sorarito::bench {

template <typename Task>
double microsecondsFor(Task task) {
    const auto start = std::chrono::steady_clock::now();
    task();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Spread {
    double median;
    double p99;
    double max;
};

// Needs at least one time. The index rounds down: of 100 times, p99 is index 98, the second
// largest.
inline Spread spreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    return {at(0.5), at(0.99), times.back()};
}

}  // namespace sorarito::bench
