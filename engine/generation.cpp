#include "generation.h"

#include <cassert>
#include <cmath>

namespace sorarito {

namespace {

double draw(RandomSource& random) {
    const double r = random.next();
    assert(r >= 0.0 && r < 1.0);
    return r;
}

std::int16_t coordinateDraw(RandomSource& random) {
    return static_cast<std::int16_t>(std::floor(8.0 * draw(random)) + 1);
}

CellCode mirrorDraw(RandomSource& random) {
    return static_cast<CellCode>(std::floor(2.0 * draw(random)) + kSlashMirror);
}

struct Cell {
    std::int16_t x;
    std::int16_t y;
};

// Draws x, then y, both again while the cell is taken.
Cell drawEmptyCell(const Board& board, RandomSource& random) {
    while (true) {
        const std::int16_t x = coordinateDraw(random);
        const std::int16_t y = coordinateDraw(random);
        if (board(x, y) == kEmpty) {
            return {x, y};
        }
    }
}

}  // namespace

void generatePuzzle(GameState& state, BoardDisplay& display, RandomSource& random,
                    std::int16_t level) {
    assert(level >= 0 && level <= 2);
    assert(state.createMode == 0);

    state.board.erase();
    display.clearBoardDisplay();

    const int mirrors = mirrorsForLevel(level);
    for (int m = 1; m <= mirrors; ++m) {
        const Cell cell = drawEmptyCell(state.board, random);
        const CellCode mirror = mirrorDraw(random);
        state.board(cell.x, cell.y) = mirror;
        display.setCellCaption(displayIndex(cell.x, cell.y), state.symbols[mirror]);
    }
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        const Cell cell = drawEmptyCell(state.board, random);
        state.board(cell.x, cell.y) = person;
    }
    state.solved = 0;
}

}  // namespace sorarito
