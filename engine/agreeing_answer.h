#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/cell_set.h"
#include "engine/sight.h"

namespace sorarito {

// An answer to the puzzle of `views` that keeps every person placed on
// `board` where it stands, and nobody on the cells of `heldByNobody` (the
// player's marks, say): the mirrors of `board` with all five persons placed.
// None when no answer agrees with the placements and those cells.
std::optional<Board> findAgreeingAnswer(const Board& board, const Views& views,
                                        CellSet heldByNobody = 0);

}  // namespace sorarito
