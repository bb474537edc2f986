#pragma once

#include <array>
#include <cstdint>

#include "engine/generation.h"

namespace sorarito {

inline constexpr std::int16_t kEmptyTime = 3600;  // an empty entry of a best-times list
inline constexpr int kYourBestSlots = 5;          // slots 0-2 are used

// The variables the game window and the results window share.
struct SharedState {
    int level = 0;             // 0-2, the level whose lists are shown
    std::int16_t newTime = 0;  // seconds of the puzzle just solved; 0: none waiting
    // The run's three best times per level, ascending, filled by the game window's load.
    std::array<std::array<std::int16_t, kYourBestSlots>, kLevelCount> yourBest{};
};

}  // namespace sorarito
