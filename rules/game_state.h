#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/board.h"
#include "engine/puzzle.h"

namespace sorarito {

// The display text of each cell code, 0-8.
using SymbolTexts = std::array<std::string_view, 9>;
inline constexpr SymbolTexts kSymbolTexts = {"", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};

// The game window's state. Created with every number 0, both boards empty and
// `symbols` empty; the game window's load fills `symbols` and sets `selected`.
struct GameState {
    Board board;    // the live board: mirrors and the persons placed
    Puzzle answer;  // the published puzzle; only its views are read
    SymbolTexts symbols{};
    std::int16_t selected = 0;  // symbol number (= cell code) a press places, 1-8
    std::int16_t createMode = 0;
    std::int16_t solved = 0;
    std::int16_t mirrorCount = 0;     // mirrors placed while composing
    std::int64_t startSeconds = 0;    // the clock's reading at the start, whole seconds
    std::int32_t elapsedSeconds = 0;  // whole seconds at the last clock tick
};

}  // namespace sorarito
