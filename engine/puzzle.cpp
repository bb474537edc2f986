/*
 * Pairs a laid-out board with the views it gives, and compares other boards with such views; the
 * persons can be stripped to leave the bare mirrors.
 */
#include "engine/puzzle.h"

namespace sorarito {

Puzzle publish(const Board& laidOut) {
    return {laidOut, views(laidOut)};
}

Board withoutPersons(const Board& board) {
    Board kept;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const CellCode code = board.at({x, y});
            if (isMirror(code)) {
                kept.set({x, y}, code);
            }
        }
    }
    return kept;
}

int mirrorCount(const Board& board) {
    int mirrors = 0;
    for (const CellCode code : board.cells()) {
        mirrors += isMirror(code) ? 1 : 0;
    }
    return mirrors;
}

int differingViews(const Board& board, const Views& published) {
    const Views seen = views(board);
    int differing = 0;
    for (std::size_t i = 0; i < kViewCount; ++i) {
        // Blank views count like the others: seeing somebody where the published view shows nobody
        // is a difference.
        differing += seen[i] != published[i] ? 1 : 0;
    }
    return differing;
}

}  // namespace sorarito
