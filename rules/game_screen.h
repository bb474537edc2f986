#pragma once

#include <array>
#include <optional>

#include "engine/board.h"
#include "rules/game_model.h"

namespace sorarito {

// What the game window shows, in cell codes and numbers; the window turns
// them into its texts and colours.
struct GameScreen {
    // The code each board cell shows, by cell index 10x + y; 0 shows nothing.
    std::array<CellCode, kCellCount> cells{};
    // The cells drawn lit, by cell index: the lines of sight of the viewing
    // cell under the mouse pointer, of the one the shown cursor stands on and
    // of those the last hint rests on, across the mirrors of the player's
    // board, each up to the first person it meets.
    std::array<bool, kCellCount> lit{};
    // Where the views are shown, the cells of the persons that the pointer's
    // or the cursor's lit line meets first though its viewing cell shows
    // someone else or nobody; a hint's lines mark no one.
    std::array<bool, kCellCount> wrongFirstPersons{};
    // In play while the option is on, the viewing cells whose views the
    // placed persons already rule out, by cell index.
    std::array<bool, kCellCount> conflicting{};
    // Readout row i: the cell shown for the symbol with code i + 1, if any.
    std::array<std::optional<Cell>, kPaletteSize> readouts{};
    std::array<bool, kPaletteSize> paletteVisible{};
    std::array<bool, kPaletteSize> readoutsVisible{};  // a row's x and y readouts together
    // The button of the selected symbol is drawn as selected.
    std::array<bool, kPaletteSize> paletteDrawnSelected{};
    int level = 0;  // checked in the level menu and named on the start button
    int clockSeconds = 0;
    bool clockRunning = false;
    bool canUndo = false;
    bool canRedo = false;
    bool onlyPuzzlesWithOneAnswer = false;  // checked in the level menu
    // The band chosen in the level menu, none for any, and the bands within
    // reach at the level, by band.
    std::optional<DifficultyBand> band;
    std::array<bool, kBandCount> bandsReachable{};
    bool showConflicts = false;  // checked in the edit menu
    // The cell the board's keys act on, whether or not the keyboard cursor
    // is drawn, and the cell its frame is drawn on, while it is shown.
    Cell cursor;
    std::optional<Cell> cursorFrame;
    // The cell the last hint frames, until the next press, key or command.
    std::optional<Cell> hintFrame;
    // The inner cells the last hint outlines, by cell index: those it finds
    // hold nobody, or where a person cannot stand.
    std::array<bool, kCellCount> hintOutlined{};
    // The inner cells drawn with the player's "nobody here" mark, by cell index.
    std::array<bool, kCellCount> marked{};
    bool markMode = false;  // checked in the edit menu; the pointer is a cross over the board
    // While the mark mode is on in play, the empty unmarked inner cell under
    // the pointer, which a left press would mark: drawn with a faint mark.
    std::optional<Cell> markPreview;

    friend bool operator==(const GameScreen&, const GameScreen&) = default;
};

// The whole screen of the game `state` with its `looks`.
GameScreen gameScreen(const GameState& state, const ScreenLooks& looks);

}  // namespace sorarito
