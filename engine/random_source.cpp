#include "random_source.h"

#include <chrono>
#include <cmath>

namespace sorarito {

StandardRandom::StandardRandom()
    : StandardRandom(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

StandardRandom::StandardRandom(std::uint64_t seed) : engine_(seed) {}

double StandardRandom::next() {
    // A standard distribution's algorithm is each library's own; these 53
    // bits are exact in a double, and the fraction stays below 1.
    return std::ldexp(static_cast<double>(engine_() >> 11), -53);
}

}  // namespace sorarito
