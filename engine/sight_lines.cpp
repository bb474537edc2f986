/*
 * Turns the path of each viewing cell into cell sets, so that what lies on a line, or ahead of a
 * cell on it, can be found with bit operations.
 */
#include "engine/sight_lines.h"

#include <algorithm>
#include <vector>

#include "engine/puzzle.h"

namespace sorarito {

SightLines sightLinesThrough(const Board& board) {
    const Board mirrors = withoutPersons(board);
    SightLines lines;
    for (std::size_t i = 0; i < kViewCount; ++i) {
        const std::vector<Cell> path = sightPath(mirrors, kViewingCells[i]);
        CellSet crossed = 0;
        // Both ends of a path are viewing cells.
        for (std::size_t step = 1; step + 1 < path.size(); ++step) {
            const int bit = bitOf(path[step]);
            // A second crossing is skipped, so metBefore keeps only the cells ahead of the first
            // one, where a person would be met.
            if (!contains(crossed, bit)) {
                lines.metBefore[i][static_cast<std::size_t>(bit)] = crossed;
                crossed |= CellSet{1} << bit;
            }
        }
        lines.crossed[i] = crossed;
        lines.otherEnd[i] = static_cast<std::size_t>(
            std::find(kViewingCells.begin(), kViewingCells.end(), path.back()) -
            kViewingCells.begin());
    }
    return lines;
}

}  // namespace sorarito
