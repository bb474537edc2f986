#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/generation.h"

namespace sorarito {

inline constexpr std::int16_t kEmptyTime = 3600;  // an empty entry of a best-times list
inline constexpr int kYourBestSlots = 5;          // slots 0-2 are used
inline constexpr std::array<std::string_view, kLevelCount> kLevelNames = {"初級", "中級", "上級"};

// The variables the game window and the results window share.
struct SharedState {
    std::int16_t level = 0;    // 0 初級, 1 中級, 2 上級
    std::int16_t newTime = 0;  // seconds of the puzzle just solved; 0: none waiting
    // The run's three best times per level, ascending, filled by the game window's load.
    std::array<std::array<std::int16_t, kYourBestSlots>, kLevelCount> yourBest{};
};

}  // namespace sorarito
