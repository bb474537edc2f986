#pragma once

#include <bit>
#include <cstdint>

#include "engine/board.h"

namespace sorarito {

// A set of inner cells, one bit each: bit 8 (x - 1) + (y - 1).
using CellSet = std::uint64_t;

inline constexpr int kInnerCellCount = 64;
inline constexpr CellSet kAllInnerCells = ~CellSet{0};

constexpr int bitOf(Cell c) {
    return 8 * (c.x - 1) + (c.y - 1);
}
constexpr Cell cellOfBit(int bit) {
    return {bit / 8 + 1, bit % 8 + 1};
}
constexpr CellSet cellSetOf(Cell c) {
    return CellSet{1} << bitOf(c);
}
constexpr bool contains(CellSet cells, int bit) {
    return (cells >> bit & 1) != 0;
}

// Calls visit(bit) for each cell of `cells`, lowest bit first.
template <typename Visit>
void forEachCell(CellSet cells, Visit visit) {
    for (; cells != 0; cells &= cells - 1) {
        visit(std::countr_zero(cells));
    }
}

}  // namespace sorarito
