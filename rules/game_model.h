#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/difficulty.h"
#include "engine/knowledge.h"
#include "engine/puzzle.h"
#include "engine/techniques.h"
#include "rules/cell_marks.h"

namespace sorarito {

// The game window's rules keep the game in two parts: the GameState, which an
// undo, the kept game and the game files restore, and the ScreenLooks, which
// only the screen shows. A pointer move, a cursor move, a selection or a tick
// changes the looks alone, apart from the clock's seconds.

// Idle: no puzzle yet, the clock stopped. Playing: a puzzle is being solved and
// the clock runs. Solved: the puzzle was solved; presses and checks are refused
// until the next start. Composing: the player lays out a puzzle by hand.
enum class Phase { Idle, Playing, Solved, Composing };

// What the player has put on the board, and how far the game has come. Where
// each person stands is read off the board.
struct PlayState {
    // The mirrors and the persons where the player put them.
    Board board;
    // The empty cells the player marked as holding nobody; never a person's.
    CellMarks marks{};
    // While composing, the readouts of "／" and "＼": the cell of the mirror of
    // that kind placed last. A right press blanks those of the selected kind,
    // whichever mirror it removes, so they may name a removed mirror's cell.
    std::array<std::optional<Cell>, 2> mirrorReadouts{};
    Phase phase = Phase::Idle;
    // While on, in play, a left press on an inner cell marks or unmarks it
    // instead of placing. No file keeps it: a resumed game starts with it off.
    bool markMode = false;

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

// Where each of the persons "Ａ" to "Ｅ" stands on `board`, if anywhere.
std::array<std::optional<Cell>, kPersonCount> personPlaces(const Board& board);

// The person whose place stands at `index` of personPlaces().
constexpr CellCode personAt(std::size_t index) {
    return static_cast<CellCode>(kPersonA + index);
}

// What one step of the player changes and an undo restores: the board,
// every readout and the marks.
struct BoardSnapshot {
    Board board;
    std::array<std::optional<Cell>, 2> mirrorReadouts{};
    CellMarks marks{};

    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

// The player's steps since the last start, for undo and redo.
struct BoardHistory {
    std::vector<BoardSnapshot> undoable;  // the board before each step, the latest last
    std::vector<BoardSnapshot> redoable;  // the board before each undo, the latest last

    friend bool operator==(const BoardHistory&, const BoardHistory&) = default;
};

// One puzzle from its start: the puzzle, the player's steps and the clock.
struct Round {
    // The last published puzzle; an empty board with no views before the first.
    Puzzle puzzle;
    BoardHistory history;
    // The clock's reading, in whole seconds, when the running game started.
    std::int64_t clockStart = 0;
    // Whole seconds at the last tick; kept when the clock stops and when the
    // next game starts, until its first tick.
    int elapsedSeconds = 0;
    // A hint was shown since the start: a solve then enters no ranking.
    bool hintUsed = false;

    friend bool operator==(const Round&, const Round&) = default;
};

// The player's choices that outlast a puzzle: the level, which the game files
// keep, and the options, which the settings file keeps.
struct GameOptions {
    int level = 0;  // 0-2
    // While on, every start lays out puzzles until one has exactly one answer.
    bool onlyPuzzlesWithOneAnswer = false;
    // While on, in play, the viewing cells whose views the placed persons
    // already rule out are drawn as conflicting.
    bool showConflicts = false;
    // With a band, every start lays out one-answer puzzles until one falls in
    // it; none lays out puzzles as the option above says.
    std::optional<DifficultyBand> band;

    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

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

// The most games LeftGames holds, the earlier and the later together.
inline constexpr std::size_t kMostLeftGames = 3;

// The games the player went away from, each as it was then, its clock
// standing still: a start leaves the game in progress for an undo to bring
// back, and an undo leaves the game it goes back from for a redo.
struct LeftGames {
    std::vector<SavedGame> earlier;  // the game left last, last
    std::vector<SavedGame> later;    // the game undone from last, last

    friend bool operator==(const LeftGames&, const LeftGames&) = default;
};

// While playing or composing, an undo with no step of the player left goes
// back to the game left last, and a redo with none left forward again.
constexpr bool goesBetweenGames(Phase phase) {
    return phase == Phase::Playing || phase == Phase::Composing;
}

// The game itself, as one value: copy it to keep a state, compare two to see
// what changed.
struct GameState {
    PlayState play;
    Round round;
    GameOptions options;
    LeftGames leftGames;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The board, every readout and the marks of `state`, as one step of the
// player changes them.
inline BoardSnapshot snapshotOf(const GameState& state) {
    return {state.play.board, state.play.mirrorReadouts, state.play.marks};
}

// How far the hints have led the player through the puzzle since the start,
// the resumed game or the composing. Pressing for a hint again on the same
// board and marks, with no step taken or undone meanwhile, climbs to the next
// rung of the same deduction; any change starts again at the first rung.
struct HintLadder {
    // What the deductions taught to their last rung have found, beyond what
    // the board and the marks show.
    std::vector<Conclusion> taught;
    // The deduction being taught and its rung last shown, 1 to 3.
    std::optional<Deduction> deduction;
    int rung = 0;
    // The board, the marks and the player's steps the rung was shown on.
    Board board;
    CellMarks marks{};
    BoardHistory history;

    friend bool operator==(const HintLadder&, const HintLadder&) = default;
};

// The palette's buttons: the first seven place the symbol of cell code
// button + 1, "Ａ"-"Ｅ", "／" and "＼"; the last, "終", finishes composing.
inline constexpr int kPaletteSize = 8;
inline constexpr int kFinishButton = kPaletteSize - 1;

constexpr int buttonOf(CellCode symbol) {
    return symbol - kPersonA;
}
// The symbol a press places while `button` is selected; none (kEmpty) for
// the finish button.
constexpr CellCode symbolOf(int button) {
    return button < kFinishButton ? static_cast<CellCode>(button + kPersonA) : kEmpty;
}

// What the last hint shows on the board, until the next press, key or
// command: the cell it frames, the cells it outlines, and the viewing cells
// whose lines of sight it lights across the player's mirrors.
struct HintMarks {
    std::optional<Cell> frame;
    std::vector<Cell> outlined;
    std::vector<Cell> litSightLines;

    friend bool operator==(const HintMarks&, const HintMarks&) = default;
};

// What only the screen shows: the palette's selection, the keyboard cursor,
// the pointer and the last hint's marks. No undo, kept game or file holds it.
struct ScreenLooks {
    // The palette's selected button, 0-7.
    int selectedButton = buttonOf(kPersonA);
    // At start-up "Ａ" is selected but no palette button is drawn as selected;
    // every selection from then on is drawn.
    bool selectionDrawn = false;
    // The keyboard's cell, one of the 96 shown; it keeps its place between
    // puzzles and is drawn from the first arrow key to the next mouse press.
    Cell cursor{1, 8};
    bool cursorShown = false;
    // The shown cell under the mouse pointer, if any.
    std::optional<Cell> pointed;
    HintMarks hint;
    HintLadder ladder;

    friend bool operator==(const ScreenLooks&, const ScreenLooks&) = default;
};

}  // namespace sorarito
