#pragma once

#include <array>

#include "engine/board.h"
#include "engine/sight.h"

namespace sorarito {

// Which of `views`, in the order of kViewingCells, the persons on `board`
// already rule out: no placement of the persons missing from it, each on an
// empty inner cell of its own, gives that viewing cell its view, the placed
// persons staying where they stand. Each viewing cell is judged by itself.
std::array<bool, kViewCount> impossibleViews(const Board& board, const Views& views);

}  // namespace sorarito
