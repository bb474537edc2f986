#include "sight.h"

#include <array>
#include <cassert>
#include <cstdlib>

namespace sorarito {

namespace {

// The walk runs on display indexes (10x + y): a step is one of four offsets,
// and turning at a mirror is a table lookup, which keeps the 32 traces of a
// check to a few thousand instructions.
enum Direction : std::uint8_t { kRight, kLeft, kUp, kDown };
constexpr std::array<int, 4> kIndexStep = {10, -10, 1, -1};

constexpr Direction directionOf(int dx, int dy) {
    return dx > 0 ? kRight : dx < 0 ? kLeft : dy > 0 ? kUp : kDown;
}

// The direction after a cell of each code: "／" swaps (dx, dy), "＼" swaps and
// negates them, every other code lets the line pass straight on.
constexpr std::array<std::array<Direction, 4>, 9> kTurn = [] {
    std::array<std::array<Direction, 4>, 9> turn{};
    for (auto& straight : turn) {
        straight = {kRight, kLeft, kUp, kDown};
    }
    turn[kSlashMirror] = {kUp, kDown, kRight, kLeft};
    turn[kBackslashMirror] = {kDown, kUp, kLeft, kRight};
    return turn;
}();

constexpr std::array<bool, kBoardSize* kBoardSize> kInnerByIndex = [] {
    std::array<bool, kBoardSize * kBoardSize> inner{};
    for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
        inner[static_cast<std::size_t>(i)] = isInnerCell(displayX(i), displayY(i));
    }
    return inner;
}();

// The first person met walking from inner cell `cell` in `direction`, or 0
// when the line leaves the grid. Each (cell, direction) pair has a distinct
// successor, so the walk ends within 256 steps, and a line that leaves the
// grid steps into a viewing cell, never a corner.
CellCode firstPersonSeen(const Board& board, int cell, Direction direction) {
    while (kInnerByIndex[static_cast<std::size_t>(cell)]) {
        const CellCode c = board.at(cell);
        assert(c >= kEmpty && c <= kFinishMark);
        if (isPerson(c)) {
            return c;
        }
        direction = kTurn[static_cast<std::size_t>(c)][direction];
        cell += kIndexStep[direction];
    }
    return kEmpty;
}

void recordView(GameState& state, BoardDisplay& display, int viewCell, CellCode seen,
                std::int16_t mode) {
    state.board.at(viewCell) = seen;
    if (seen != kEmpty && mode == kPublishMode) {
        display.setCellCaption(viewCell, state.symbols[static_cast<std::size_t>(seen)]);
    }
}

struct SightLine {
    int viewCell;
    int startCell;
    Direction direction;
};

// The 32 lines in the order they are traced: left column, right column,
// bottom row, top row.
constexpr std::array<SightLine, kViewingCellCount> kSightLines = [] {
    std::array<SightLine, kViewingCellCount> lines{};
    for (int i = 0; i < 8; ++i) {
        const int n = i + 1;
        lines[static_cast<std::size_t>(i)] = {displayIndex(0, n), displayIndex(1, n), kRight};
        lines[static_cast<std::size_t>(8 + i)] = {displayIndex(9, n), displayIndex(8, n), kLeft};
        lines[static_cast<std::size_t>(16 + i)] = {displayIndex(n, 0), displayIndex(n, 1), kUp};
        lines[static_cast<std::size_t>(24 + i)] = {displayIndex(n, 9), displayIndex(n, 8), kDown};
    }
    return lines;
}();

}  // namespace

void traceSight(GameState& state, BoardDisplay& display, std::int16_t viewX, std::int16_t viewY,
                std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy,
                std::int16_t mode) {
    assert(isViewingCell(viewX, viewY));
    assert(isInnerCell(x, y));
    assert(std::abs(dx) + std::abs(dy) == 1);
    recordView(state, display, displayIndex(viewX, viewY),
               firstPersonSeen(state.board, displayIndex(x, y), directionOf(dx, dy)), mode);
}

void computeViews(GameState& state, BoardDisplay& display, std::int16_t mode) {
    // No line reads a viewing cell, so the 32 views do not depend on each other.
    for (const SightLine& line : kSightLines) {
        recordView(state, display, line.viewCell,
                   firstPersonSeen(state.board, line.startCell, line.direction), mode);
    }
    if (mode != kPublishMode) {
        return;
    }
    // The snapshot keeps the persons and the views; the live board keeps
    // only what stays visible to the player.
    state.answer = state.board;
    for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
        if (state.board.at(i) <= kPersonE) {
            state.board.at(i) = kEmpty;
        }
    }
}

}  // namespace sorarito
