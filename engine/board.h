#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace sorarito {

// A cell code: 0 empty (or "nobody seen" in a viewing cell), 1-5 the persons,
// 6 and 7 the mirrors, 8 the finishing mark of the create-mode palette.
using CellCode = std::int16_t;

inline constexpr CellCode kEmpty = 0;
inline constexpr CellCode kPersonA = 1;
inline constexpr CellCode kPersonE = 5;
inline constexpr CellCode kSlashMirror = 6;      // "／"
inline constexpr CellCode kBackslashMirror = 7;  // "＼"
inline constexpr CellCode kFinishMark = 8;       // "終"

inline constexpr int kBoardSize = 10;  // the 8 x 8 inner grid plus its ring
inline constexpr int kPersonCount = 5;

constexpr bool isPerson(CellCode c) {
    return c >= kPersonA && c <= kPersonE;
}
constexpr bool isMirror(CellCode c) {
    return c == kSlashMirror || c == kBackslashMirror;
}

// x is the column from the left, y the row from the bottom, both 0-9.
constexpr bool onBoard(int x, int y) {
    return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
constexpr bool isInnerCell(int x, int y) {
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}
constexpr bool isCorner(int x, int y) {
    return (x == 0 || x == 9) && (y == 0 || y == 9);
}
constexpr bool isViewingCell(int x, int y) {
    return onBoard(x, y) && !isInnerCell(x, y) && !isCorner(x, y);
}

// The display cell of (x, y) is element 10x + y of the board display.
constexpr int displayIndex(int x, int y) {
    return 10 * x + y;
}
constexpr int displayX(int index) {
    return index / 10;
}
constexpr int displayY(int index) {
    return index % 10;
}

// 10 x 10 cell codes indexed (x, y); the storage order equals the display index.
class Board {
  public:
    CellCode& operator()(int x, int y) {
        assert(onBoard(x, y));
        return cells_[static_cast<std::size_t>(displayIndex(x, y))];
    }
    CellCode operator()(int x, int y) const {
        assert(onBoard(x, y));
        return cells_[static_cast<std::size_t>(displayIndex(x, y))];
    }
    // The same cells by display index, 0-99.
    CellCode& at(int index) {
        assert(index >= 0 && index < kBoardSize * kBoardSize);
        return cells_[static_cast<std::size_t>(index)];
    }
    CellCode at(int index) const {
        assert(index >= 0 && index < kBoardSize * kBoardSize);
        return cells_[static_cast<std::size_t>(index)];
    }
    void erase() { cells_.fill(kEmpty); }

    friend bool operator==(const Board&, const Board&) = default;

  private:
    std::array<CellCode, kBoardSize * kBoardSize> cells_{};
};

}  // namespace sorarito
