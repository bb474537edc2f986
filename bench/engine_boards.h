#pragma once

#include <string_view>

#include "engine/board_display.h"
#include "engine/game_state.h"

namespace sorarito::bench {

// A display that throws every write away, so only the engine is measured.
class NullDisplay final : public BoardDisplay {
  public:
    void setCellCaption(int, std::string_view) override {}
    void clearBoardDisplay() override {}
};

// A level-2 board as the player has it while solving: 13 mirrors and the
// five persons placed.
inline GameState thirteenMirrorBoard() {
    GameState state;
    state.symbols = kSymbolTexts;
    const int mirrors[13][3] = {{2, 2, 6}, {3, 5, 7}, {4, 1, 6}, {5, 7, 7}, {6, 3, 6},
                                {7, 6, 7}, {8, 2, 6}, {1, 7, 7}, {2, 8, 6}, {4, 4, 7},
                                {6, 8, 6}, {7, 1, 7}, {5, 5, 6}};
    for (const auto& m : mirrors) {
        state.board(m[0], m[1]) = static_cast<CellCode>(m[2]);
    }
    const int persons[5][2] = {{3, 3}, {6, 6}, {1, 4}, {8, 5}, {4, 7}};
    for (int p = 0; p < 5; ++p) {
        state.board(persons[p][0], persons[p][1]) = static_cast<CellCode>(p + 1);
    }
    return state;
}

}  // namespace sorarito::bench
