#include "engine/impossible_views.h"

#include <bit>
#include <vector>

#include "engine/cell_set.h"

namespace sorarito {

namespace {

// What a line of sight meets on the board as it stands: the empty cells it
// crosses before its first person, and that person, if any.
struct LineSoFar {
    CellSet emptyBefore = 0;
    CellCode firstPerson = kEmpty;
};

LineSoFar lineSoFar(const Board& board, Cell viewingCell) {
    LineSoFar line;
    for (const Cell cell : sightPathToFirstPerson(board, viewingCell)) {
        const CellCode code = board.at(cell);  // 0 on both viewing cells
        if (isPerson(code)) {
            line.firstPerson = code;
        } else if (code == kEmpty && isInnerCell(cell)) {
            line.emptyBefore |= cellSetOf(cell);
        }
    }
    return line;
}

}  // namespace

std::array<bool, kViewCount> impossibleViews(const Board& board, const Views& views) {
    int emptyCells = 0;
    unsigned placed = 0;  // bit p: person p stands on the board
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        const CellCode code = board.at(cell);
        emptyCells += isInnerCell(cell) && code == kEmpty ? 1 : 0;
        placed |= isPerson(code) ? 1u << code : 0u;
    }
    const int unplaced = kPersonCount - std::popcount(placed);

    std::array<bool, kViewCount> impossible{};
    for (std::size_t i = 0; i < kViewCount; ++i) {
        const LineSoFar line = lineSoFar(board, kViewingCells[i]);
        const CellCode view = isPerson(views[i]) ? views[i] : kEmpty;
        if (isPerson(view) && (placed & 1u << view) == 0) {
            // The person shown can stand on the first empty cell of the line,
            // which nobody can be in front of; the others anywhere else.
            impossible[i] = line.emptyBefore == 0 || emptyCells < unplaced;
        } else {
            // Nobody or a placed person: it must be what the line meets first,
            // and every missing person must stand clear of the cells before.
            const int clearCells = emptyCells - std::popcount(line.emptyBefore);
            impossible[i] = line.firstPerson != view || clearCells < unplaced;
        }
    }
    return impossible;
}

}  // namespace sorarito
