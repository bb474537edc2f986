#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "rules/cell_marks.h"
#include "rules/game_model.h"

namespace sorarito {

// A game as a file keeps it: all that is needed to go on where the player
// left it, and nothing of the window's own (the cursor, the pointer, the
// selected symbol).
struct SavedGame {
    Phase phase = Phase::Playing;  // Playing, Solved or Composing
    // The published puzzle; while composing, the last one published before,
    // which only the views of a later publish replace.
    Puzzle puzzle;
    // The player's board: the mirrors and the persons placed.
    Board board;
    // In play and once solved, the cells the player marked as holding nobody.
    CellMarks marks{};
    int level = 0;
    std::int32_t seconds = 0;  // the clock's reading
    bool hintUsed = false;
    // While composing, the readouts of "／" and "＼".
    std::array<std::optional<Cell>, 2> mirrorReadouts{};
    BoardHistory history;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

}  // namespace sorarito
