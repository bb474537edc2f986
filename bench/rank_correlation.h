/*
 * Measures how far two series of numbers agree in their order alone: each side is turned into
 * ranks, and the ranks are then correlated, so only the order of the values counts, not their
 * spacing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace sorarito::bench {

// The ranks of `values` from 0, ties sharing the mean of their ranks.
inline std::vector<double> ranksOf(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not values, so that each rank can be written back to its value's own
    // position. A NaN would break the ordering std::sort requires.
    std::sort(order.begin(), order.end(),
              [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) {
            ++last;
        }
        for (std::size_t i = first; i <= last; ++i) {
            // For {5, 2, 5} the order starts with index 1, which gets rank 0; the two fives span 1
            // to 2 and both get 1.5.
            ranks[order[i]] = 0.5 * static_cast<double>(first + last);
        }
        first = last + 1;
    }
    return ranks;
}

// Spearman's rank correlation: Pearson's correlation of the ranks; 0 when
// either side is constant.
inline double spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = ranksOf(a);
    const std::vector<double> rb = ranksOf(b);
    // Both inputs must have the same length, as the loop below indexes `rb` by the size of `ra`.
    const double n = static_cast<double>(ra.size());
    const double meanA = std::accumulate(ra.begin(), ra.end(), 0.0) / n;
    const double meanB = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
    double covariance = 0.0;
    double varianceA = 0.0;
    double varianceB = 0.0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        covariance += (ra[i] - meanA) * (rb[i] - meanB);
        varianceA += (ra[i] - meanA) * (ra[i] - meanA);
        varianceB += (rb[i] - meanB) * (rb[i] - meanB);
    }
    // The sums stay undivided by n, since that factor cancels here. Empty input also ends at 0:
    // the loop never runs, so the NaN means go unused.
    return varianceA * varianceB > 0.0 ? covariance / std::sqrt(varianceA * varianceB) : 0.0;
}

}  // namespace sorarito::bench
