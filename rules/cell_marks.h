#pragma once

#include <bitset>
#include <cstddef>
#include <functional>

#include "engine/board.h"

namespace sorarito {

// The inner cells the player has marked as holding nobody: notes of the
// player's own, which no view, check or ranking reads.
class CellMarks {
  public:
    bool at(Cell c) const { return isInnerCell(c) && marked_[index(c)]; }
    // A mark outside the grid is ignored, as the board ignores a code there.
    void set(Cell c, bool marked) {
        if (isInnerCell(c)) {
            marked_[index(c)] = marked;
        }
    }

    // A number that two different sets of marks share only by a rare chance.
    std::size_t digest() const { return std::hash<std::bitset<kCellCount>>{}(marked_); }

    friend bool operator==(const CellMarks&, const CellMarks&) = default;

  private:
    static std::size_t index(Cell c) { return static_cast<std::size_t>(cellIndex(c)); }

    std::bitset<kCellCount> marked_;
};

}  // namespace sorarito
