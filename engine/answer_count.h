#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/sight.h"

namespace sorarito {

// The number of answers to a puzzle: the placements of the five persons "Ａ"
// to "Ｅ", each on its own inner cell without a mirror, that give exactly
// `views` with the mirrors of `mirrors`. Persons and other codes on `mirrors`
// are ignored. The count stops at `limit`: the result is the number of answers
// or `limit`, whichever is smaller, and 0 for a limit of 0 or less.
int countAnswers(const Board& mirrors, const Views& views, int limit);

// One of those answers: the mirrors of `mirrors` with the persons placed;
// none when the puzzle has no answer.
std::optional<Board> findAnswer(const Board& mirrors, const Views& views);

}  // namespace sorarito
