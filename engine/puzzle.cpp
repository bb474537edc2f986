#include "engine/puzzle.h"

namespace sorarito {

Puzzle publish(const Board& laidOut) {
    return {laidOut, views(laidOut)};
}

Board withoutPersons(const Board& board) {
    Board kept;
    for (int i = 0; i < kCellCount; ++i) {
        const CellCode code = board.cells()[static_cast<std::size_t>(i)];
        if (isMirror(code) || code == kFinishMark) {
            kept.set(cellAt(i), code);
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
        differing += seen[i] != published[i] ? 1 : 0;
    }
    return differing;
}

}  // namespace sorarito
