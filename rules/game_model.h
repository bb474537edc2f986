#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/puzzle.h"

namespace sorarito {

// Idle: no puzzle yet, the clock stopped. Playing: a puzzle is being solved and
// the clock runs. Solved: the puzzle was solved; presses and checks are refused
// until the next start. Composing: the player lays out a puzzle by hand.
enum class Phase { Idle, Playing, Solved, Composing };

// What one step of the player changes and an undo restores: the board and
// every readout.
struct BoardSnapshot {
    Board board;
    std::array<std::optional<Cell>, kPersonCount> persons{};
    std::array<std::optional<Cell>, 2> mirrorReadouts{};

    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

// The player's steps since the last start, for undo and redo.
struct BoardHistory {
    std::vector<BoardSnapshot> undoable;  // the board before each step, the latest last
    std::vector<BoardSnapshot> redoable;  // the board before each undo, the latest last

    friend bool operator==(const BoardHistory&, const BoardHistory&) = default;
};

// Everything the game window's rules know, as one value: copy it to keep a
// state, compare two to see what changed.
struct GameModel {
    // The player's board: the mirrors and the persons where the player put them.
    Board board;
    // The last published puzzle; an empty board with no views before the first.
    Puzzle puzzle;
    // Where each of the persons "Ａ" to "Ｅ" stands.
    std::array<std::optional<Cell>, kPersonCount> persons{};
    // While composing, the readouts of "／" and "＼": the cell of the mirror of
    // that kind placed last. A right press blanks those of the selected kind,
    // whichever mirror it removes, so they may name a removed mirror's cell.
    std::array<std::optional<Cell>, 2> mirrorReadouts{};
    // The palette symbol a press places, 1-8 as its cell code.
    CellCode selected = kPersonA;
    // At start-up "Ａ" is selected but no palette button is drawn as selected;
    // every selection from then on is drawn.
    bool selectionDrawn = false;
    int level = 0;  // 0-2
    Phase phase = Phase::Idle;
    // The clock's reading, in whole seconds, when the running game started.
    std::int64_t clockStart = 0;
    BoardHistory history;
    // The keyboard's cell, one of the 96 shown; it keeps its place between
    // puzzles and is drawn from the first arrow key to the next mouse press.
    Cell cursor{1, 8};
    bool cursorShown = false;

    friend bool operator==(const GameModel&, const GameModel&) = default;
};

// The board and every readout of `model`, as one step of the player changes them.
inline BoardSnapshot snapshotOf(const GameModel& model) {
    return {model.board, model.persons, model.mirrorReadouts};
}

}  // namespace sorarito
