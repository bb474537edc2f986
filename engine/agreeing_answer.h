#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/sight.h"

namespace sorarito {

// An answer to the puzzle of `views` that keeps every person placed on
// `board` where it stands: the mirrors of `board` with all five persons
// placed. None when no answer agrees with the placements.
std::optional<Board> findAgreeingAnswer(const Board& board, const Views& views);

}  // namespace sorarito
