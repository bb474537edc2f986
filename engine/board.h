#pragma once

#include <array>
#include <cstdint>

namespace sorarito {

// A cell code: 0 empty (in a viewing cell: nobody seen), 1-5 the persons,
// 6 and 7 the mirrors. Every other value is treated as an empty cell.
using CellCode = std::uint8_t;

inline constexpr CellCode kEmpty = 0;
inline constexpr CellCode kPersonA = 1;
inline constexpr CellCode kPersonE = 5;
inline constexpr CellCode kSlashMirror = 6;      // rising to the right
inline constexpr CellCode kBackslashMirror = 7;  // falling to the right

inline constexpr int kPersonCount = 5;
inline constexpr int kBoardSize = 10;  // the 8 x 8 inner grid and its ring of viewing cells
inline constexpr int kCellCount = kBoardSize * kBoardSize;

constexpr bool isPerson(CellCode c) {
    return c >= kPersonA && c <= kPersonE;
}
constexpr bool isMirror(CellCode c) {
    return c == kSlashMirror || c == kBackslashMirror;
}

// x is the column from the left, y the row from the bottom, both 0-9.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr bool onBoard(Cell c) {
    return c.x >= 0 && c.x < kBoardSize && c.y >= 0 && c.y < kBoardSize;
}
constexpr bool isInnerCell(Cell c) {
    return c.x >= 1 && c.x <= 8 && c.y >= 1 && c.y <= 8;
}
constexpr bool isCorner(Cell c) {
    return (c.x == 0 || c.x == 9) && (c.y == 0 || c.y == 9);
}
constexpr bool isViewingCell(Cell c) {
    return onBoard(c) && !isInnerCell(c) && !isCorner(c);
}

// Cells are numbered 10x + y, which is also how the board stores them.
constexpr int cellIndex(Cell c) {
    return kBoardSize * c.x + c.y;
}
constexpr Cell cellAt(int index) {
    return {index / kBoardSize, index % kBoardSize};
}

// The cell codes of the 64 inner cells. The ring and the corners always hold
// 0: a write there is ignored, so every walk over the board can stop at them.
class Board {
  public:
    using Cells = std::array<CellCode, kCellCount>;

    CellCode at(Cell c) const { return isInnerCell(c) ? cells_[index(c)] : kEmpty; }
    void set(Cell c, CellCode code) {
        if (isInnerCell(c)) {
            cells_[index(c)] = code;
        }
    }
    // All 100 cells by cell index.
    const Cells& cells() const { return cells_; }

    friend bool operator==(const Board&, const Board&) = default;

  private:
    static std::size_t index(Cell c) { return static_cast<std::size_t>(cellIndex(c)); }

    Cells cells_{};
};

}  // namespace sorarito
