#pragma once

#include <array>
#include <optional>

#include "engine/board.h"
#include "engine/cell_set.h"
#include "engine/knowledge.h"
#include "engine/sight.h"

namespace sorarito {

// An answer to the puzzle of `views` that keeps every person placed on
// `board` where it stands, and nobody on the cells of `heldByNobody` (the
// player's marks, say): the mirrors of `board` with all five persons placed.
// None when no answer agrees with the placements and those cells.
std::optional<Board> findAgreeingAnswer(const Board& board, const Views& views,
                                        CellSet heldByNobody = 0);

// Where "Ａ" to "Ｅ" stand, in that order, in an answer that agrees with all
// that `knowledge` knows; none when no answer does.
std::optional<std::array<Cell, kPersonCount>> findAgreeingAnswer(const Knowledge& knowledge);

}  // namespace sorarito
