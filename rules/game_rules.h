#pragma once

#include <cstdint>
#include <string>

#include "engine/random_source.h"
#include "rules/game_clock.h"
#include "rules/game_screen.h"
#include "rules/game_state.h"
#include "rules/game_window_shell.h"
#include "rules/shared_state.h"

namespace sorarito {

// The play- and create-mode rules of the game window. It owns the game state
// and decides every caption, font size, visibility, check mark and message;
// the window forwards its events here and renders `screen()`.
class GameRules final {
  public:
    // Runs the load of the game window: start values, captions, visibilities.
    GameRules(RandomSource& random, MonotonicClock& clock, GameWindowShell& shell);

    // Buttons, with their menu twins.
    void kaisiClick();                    // `kaisi`, `m1a`: start a puzzle
    void hyoukaClick();                   // `hyouka`, `m3a`: the answer check
    void sakuseiClick();                  // `sakusei`, `m1b`: enter create mode
    void itiranClick();                   // `itiran`, `m1c`: the results window
    void owariClick();                    // `owari`, `m1d`: quit
    void levelClick(std::int16_t level);  // `m2a`, `m2b`, `m2c`
    void helpClick();                     // `m4a`
    void kigouClick(std::int16_t index);  // palette button 0-7
    // A press on board cell `index` (10x + y) with mouse button 1 left,
    // 2 right, anything else another button.
    void boMouseDown(std::int16_t index, std::int16_t button);
    void timerTick();  // `Timer1`

    const GameState& state() const { return state_; }
    const GameScreen& screen() const { return screen_; }
    SharedState& shared() { return shared_; }
    const SharedState& shared() const { return shared_; }

    // Blanks the board display, keeping the mirrors shown while composing.
    void clearBoardDisplay();

  private:
    void setCellCaption(Cell cell, std::string_view text);
    // Shows the views of the laid-out board, keeps it as the answer and
    // leaves the player its mirrors.
    void publishPuzzle();
    void startClock();
    // Puts the selected person into the empty inner cell (x, y), taking it
    // away from the cell its readouts name.
    void moveSelected(std::int16_t x, std::int16_t y);
    // Button `index` at 16 points, every other palette button at 12.
    void highlightPaletteButton(int index);
    void showPaletteRows(int first, int last, bool visible);

    // The readouts of symbol `symbol` are the only record of where it stands.
    void writeReadouts(std::int16_t symbol, std::int16_t x, std::int16_t y);
    void blankReadouts(std::int16_t symbol);
    std::int16_t readoutX(std::int16_t symbol) const;
    std::int16_t readoutY(std::int16_t symbol) const;

    // Create mode.
    void composePress(std::int16_t x, std::int16_t y, std::int16_t button);
    void finishComposing();

    GameState state_;
    GameScreen screen_;
    SharedState shared_;
    RandomSource& random_;
    MonotonicClock& clock_;
    GameWindowShell& shell_;
};

// The caption of row or column number i + 1 beside the board: "１", " 2" ... " 8".
std::string boardNumberCaption(int i);

}  // namespace sorarito
