#pragma once

#include "engine/board.h"
#include "engine/sight.h"

namespace sorarito {

// A published puzzle: the board as it was laid out, persons included, and
// the 32 views the player has to reproduce.
struct Puzzle {
    Board board;
    Views views{};

    friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

Puzzle publish(const Board& laidOut);

// The board as the player is given it: the mirrors stay, the persons and
// every other code go.
Board withoutPersons(const Board& board);

int mirrorCount(const Board& board);

// How many viewing cells see something else on `board` than in `published`.
int differingViews(const Board& board, const Views& published);

}  // namespace sorarito
