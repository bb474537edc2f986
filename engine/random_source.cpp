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
    // Some standard libraries can round a draw up to 1; the draws need r < 1.
    const double r = uniform_(engine_);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

}  // namespace sorarito
