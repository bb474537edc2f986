#include "sight.h"

#include <cassert>
#include <cstdlib>

namespace sorarito {

void traceSight(GameState& state, BoardDisplay& display, std::int16_t viewX, std::int16_t viewY,
                std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy,
                std::int16_t mode) {
    assert(isViewingCell(viewX, viewY));
    assert(isInnerCell(x, y));
    assert(std::abs(dx) + std::abs(dy) == 1);

    Board& board = state.board;
    // Nobody is seen unless the walk meets a person. Each (cell, step) pair
    // leads to a distinct successor, so the walk leaves the grid or meets a
    // person within 256 steps.
    board(viewX, viewY) = kEmpty;
    while (isInnerCell(x, y)) {
        const CellCode c = board(x, y);
        if (isPerson(c)) {
            board(viewX, viewY) = c;
            if (mode == kPublishMode) {
                display.setCellCaption(displayIndex(viewX, viewY), state.symbols[c]);
            }
            return;
        }
        if (c == kSlashMirror) {
            const std::int16_t turned = dx;
            dx = dy;
            dy = turned;
        } else if (c == kBackslashMirror) {
            const std::int16_t turned = dx;
            dx = static_cast<std::int16_t>(-dy);
            dy = static_cast<std::int16_t>(-turned);
        }
        x = static_cast<std::int16_t>(x + dx);
        y = static_cast<std::int16_t>(y + dy);
    }
}

void computeViews(GameState& state, BoardDisplay& display, std::int16_t mode) {
    for (std::int16_t y = 1; y <= 8; ++y) {
        traceSight(state, display, 0, y, 1, y, 1, 0, mode);
    }
    for (std::int16_t y = 1; y <= 8; ++y) {
        traceSight(state, display, 9, y, 8, y, -1, 0, mode);
    }
    for (std::int16_t x = 1; x <= 8; ++x) {
        traceSight(state, display, x, 0, x, 1, 0, 1, mode);
    }
    for (std::int16_t x = 1; x <= 8; ++x) {
        traceSight(state, display, x, 9, x, 8, 0, -1, mode);
    }
    if (mode != kPublishMode) {
        return;
    }
    // The snapshot keeps the persons and the views; the live board keeps
    // only what stays visible to the player.
    state.answer = state.board;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (state.board(x, y) <= kPersonE) {
                state.board(x, y) = kEmpty;
            }
        }
    }
}

}  // namespace sorarito
