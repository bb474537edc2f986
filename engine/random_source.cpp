#include "random_source.h"

#include <chrono>
#include <cmath>

namespace sorarito {

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::mt19937_64::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

double ClockSeededRandom::next() {
    // Some standard libraries can round a draw up to 1; the draws need r < 1.
    const double r = uniform_(engine_);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

}  // namespace sorarito
