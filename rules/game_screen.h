#pragma once

#include <array>
#include <string>

namespace sorarito {

inline constexpr int kPaletteSize = 8;  // "Ａ"-"Ｅ", "／", "＼", "終"
inline constexpr int kSelectedFontPoints = 16;
inline constexpr int kPaletteFontPoints = 12;
inline constexpr int kClockIntervalMs = 200;

// Everything of the game window that changes while it is used, as the rules
// decide it. The window renders this and nothing else. Texts are UTF-8.
struct GameScreen {
    std::array<std::string, 100> cellCaptions{};          // `bo`, by display index 10x + y
    std::array<std::string, kPaletteSize> kixCaptions{};  // x readout of symbol i + 1
    std::array<std::string, kPaletteSize> kiyCaptions{};  // y readout of symbol i + 1
    std::array<bool, kPaletteSize> readoutVisible{};      // `kix`(i) and `kiy`(i) together
    std::array<bool, kPaletteSize> kigouVisible{};
    std::array<int, kPaletteSize> kigouFontPoints{};
    std::array<bool, 3> levelChecked{};  // `m2a`, `m2b`, `m2c`
    std::string kaisiCaption;
    std::string jikanCaption;
    int timerIntervalMs = 0;  // `Timer1`: 0 stopped, 200 running

    friend bool operator==(const GameScreen&, const GameScreen&) = default;
};

}  // namespace sorarito
