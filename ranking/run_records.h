#pragma once

#include <array>
#include <cstdint>

#include "engine/generation.h"

namespace sorarito {

inline constexpr std::int16_t kEmptyTime = 3600;  // an empty entry of a best-times list
inline constexpr int kRunBestTimes = 3;           // the run's best times kept per level
inline constexpr int kYourBestSlots = 5;          // the first kRunBestTimes are used

// What the results window lists besides the ranking file: this run's best
// times and the time just solved. It lives as long as the game window.
struct RunRecords {
    int level = 0;             // 0-2, the level whose lists are shown
    std::int16_t newTime = 0;  // seconds of the puzzle just solved; 0: none waiting
    // The run's three best times per level, ascending; empty at the start.
    std::array<std::array<std::int16_t, kYourBestSlots>, kLevelCount> yourBest = [] {
        std::array<std::array<std::int16_t, kYourBestSlots>, kLevelCount> empty{};
        for (auto& levelBest : empty) {
            levelBest.fill(kEmptyTime);
        }
        return empty;
    }();

    friend bool operator==(const RunRecords&, const RunRecords&) = default;
};

}  // namespace sorarito
