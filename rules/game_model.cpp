/*
 * Derives the persons' places from the board in one scan over its cells.
 */
#include "rules/game_model.h"

namespace sorarito {

std::array<std::optional<Cell>, kPersonCount> personPlaces(const Board& board) {
    std::array<std::optional<Cell>, kPersonCount> places{};
    for (int i = 0; i < kCellCount; ++i) {
        const CellCode code = board.cells()[static_cast<std::size_t>(i)];
        if (isPerson(code)) {
            // The inverse of personAt(); were a person on two cells, the higher index would win.
            places[static_cast<std::size_t>(code - kPersonA)] = cellAt(i);
        }
    }
    return places;
}

}  // namespace sorarito
