#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/generation.h"
#include "engine/random_source.h"
#include "rules/game_clock.h"
#include "rules/game_model.h"
#include "rules/game_screen.h"
#include "rules/outcome.h"

namespace sorarito {

enum class MouseButton { Left, Right, Other };

// What the board's own keys do; the window maps its keys onto these.
enum class Key {
    Up,  // the arrows move the board cursor
    Down,
    Left,
    Right,
    PersonA,  // the letters and "/", "\" click their palette buttons
    PersonB,
    PersonC,
    PersonD,
    PersonE,
    SlashMirror,
    BackslashMirror,
    Press,  // a left press on the cursor's cell
    Clear,  // a right press while composing; else takes a person off
    Mark,   // marks or unmarks the cursor's cell in play
};

// The most answers the answer count tells apart: more are "that many or more".
inline constexpr int kAnswerCountLimit = 100;

// The play- and create-mode rules of the game window. It keeps the game as a
// GameState with its ScreenLooks and changes them command by command. Each
// command returns what the window has to present besides the new screen();
// the rules never call the window, and the window decides nothing itself.
// Every command but tick() and pointAt() takes the last hint's marks off the
// board.
class Game final {
  public:
    // The game window at start-up: no puzzle, level 0, the clock stopped.
    Game(RandomSource& random, MonotonicClock& clock);

    // A new puzzle at the current level; refused while composing. Each start
    // (this, a level, a paste, composing, a game opened) leaves the game in
    // progress for an undo to bring back, as a step of the player: the steps
    // and games a redo could bring go, as after any step.
    Outcome startPuzzle();
    // Starts the puzzle of the day `date` at the current level and band, as
    // a start does: a puzzle with one answer laid out from the draws of
    // puzzleOfTheDaySeed, the same on every machine that day; refused while
    // composing.
    Outcome startPuzzleOfTheDay(const CalendarDate& date);
    Outcome checkAnswer();
    Outcome enterCreateMode();
    Outcome chooseLevel(int level);  // 0-2; also starts a puzzle unless composing
    // Palette button 0-7; only a shown button reacts, and "終" finishes composing.
    Outcome selectSymbol(int paletteIndex);
    // A mouse press on a board cell; the board cursor moves there, hidden.
    Outcome pressCell(Cell cell, MouseButton button);
    Outcome pressKey(Key key);
    // Take back the player's last step, or make an undone one again. While
    // playing or composing, an undo with no step left goes back to the game
    // left last (LeftGames), and a redo with none left forward to the game
    // undone from.
    Outcome undo();
    Outcome redo();
    // How many placements of the persons give the puzzle's views, and with
    // one, how hard the puzzle is.
    Outcome showAnswerCount();
    // In play: what is wrong with the placed persons or the marks, or the
    // next deduction from what the player knows, one rung at a time: where
    // to look, what follows, then the placement it finds or a question
    // whether to mark the cells it finds empty. It may frame or outline
    // cells and light lines of sight until the next press, key or command,
    // and places nothing; a solve after it enters no ranking.
    Outcome showHint();
    // After the hint's question whether to mark: marks the cells its
    // deduction finds empty, as one step.
    Outcome markHintCells();
    // In play: asks whether to give up, then goes on with showAnswer().
    Outcome askToShowAnswer();
    // In play: puts the answer that keeps most of the placed persons on the
    // board and ends the game as a solve does, without its messages and
    // without a time for the ranking.
    Outcome showAnswer();
    // In play: turns on or off the mode in which a left press on an inner
    // cell marks or unmarks it instead of placing. Every start or resumed
    // game, composing and the end of the game turn it off.
    Outcome toggleMarkMode();
    // Puts the shown puzzle's ID on the clipboard; while composing, the ID the
    // composition would be published with, once all persons are placed.
    Outcome copyPuzzle();
    // Starts the puzzle whose ID `text` holds, white space around it aside,
    // as a start does, at the level of its mirrors; refused while composing.
    Outcome pastePuzzle(std::string_view text);
    // Publishes the finished composition at the level of its mirrors, once
    // the player has been told it is handed over.
    Outcome handOverComposition();
    // While composing: asks whether to stop, then goes on with stopComposing().
    Outcome askToStopComposing();
    // Drops the composition for Idle as at start-up: the board, the readouts,
    // the palette and the clock as then, no puzzle; the level, the option and
    // the cursor stay.
    Outcome stopComposing();
    Outcome tick();  // the clock's timer, every 200 ms while the clock runs

    // While on, every start lays out puzzles until one has exactly one answer.
    Outcome setOnlyPuzzlesWithOneAnswer(bool on);
    // While on, in play, the screen names the viewing cells whose views the
    // placed persons already rule out.
    Outcome setShowConflicts(bool on);
    // The band the puzzles of the next starts fall in, or none for any; a
    // band out of reach at the level is refused. It starts nothing.
    Outcome chooseBand(std::optional<DifficultyBand> band);
    // The mouse pointer is on the shown cell `cell`, or on none; it lights
    // the line of sight of a viewing cell.
    Outcome pointAt(std::optional<Cell> cell);
    // Takes the last hint's frame and lines off the board, as the commands
    // do: for the window's own commands (the results, the help, the key
    // list, the end of the program).
    void dismissHint();

    // The game to keep in a file: in play, after a solve and while composing;
    // none in Idle.
    std::optional<SavedGame> savedGame() const;
    // A digest of the part of state() that savedGame() holds, its seconds
    // aside: it changes with the board, the marks, the phase, the puzzle, the
    // steps, the level, the readouts or the hint's use, never with the looks
    // (the pointer, the cursor, the selection, the hint's marks) or a tick. It
    // reads the state without a copy; two different states share a digest
    // only by a rare chance.
    std::uint64_t keptDigest() const;
    // Goes on with a game of a file, as a start does: its board, puzzle,
    // steps and level, the clock running on from its seconds while in play.
    Outcome resumeGame(const SavedGame& game);
    // A game in play, or a composition with anything placed: the player's
    // work, which a start leaves for an undo and the kept game holds.
    bool inProgress() const;
    // At start-up, in Idle: the games the last run kept, the one it kept in
    // progress the latest earlier one. At most kMostLeftGames stay, the
    // oldest earlier ones going first.
    void takeKeptGames(LeftGames kept);
    // "続きから": in Idle, brings back the game left last, at start-up the
    // one the last run kept in progress; nothing else changes.
    Outcome resumeLatestGame();

    // The cells the line of sight of `viewingCell` crosses on the board as it
    // is, from that viewing cell to the first person it meets or the viewing
    // cell where it leaves; empty for any other cell.
    std::vector<Cell> lineOfSight(Cell viewingCell) const;

    const GameState& state() const { return state_; }
    const ScreenLooks& looks() const { return looks_; }
    GameScreen screen() const { return gameScreen(state_, looks_); }

  private:
    // Publishes `laidOut` and starts the clock: the player keeps its mirrors.
    void publishPuzzle(const Board& laidOut);
    // A new puzzle of the level drawn from `random`, as the options choose
    // it: of the band, with one answer, or any; with one answer whatever the
    // options when `oneAnswer` says so.
    Board layOutPuzzle(RandomSource& random, bool oneAnswer);
    void select(int button);
    // Puts the selected person into the empty inner cell `cell`, taking it
    // away from where it stood.
    void moveSelected(Cell cell);
    void pressBoard(Cell cell, MouseButton button);
    void composePress(Cell cell, MouseButton button);
    Outcome finishComposing();
    bool allPersonsPlaced() const;
    void moveCursor(int dx, int dy);
    // Delete or Backspace on the cursor's cell.
    void clearCursorCell();
    // In play, marks the empty inner cell `cell` as holding nobody, or
    // takes its mark away, as one step.
    void toggleMark(Cell cell);
    // The game ends as a solve: the clock stops with the phase, and the
    // steps and the mark mode go.
    void endGame();
    // Keeps the board as it is before the player changes it; a new step drops
    // the steps that could be redone.
    void recordStep();
    // Drops the steps, and the games a redo could bring back.
    void forgetSteps();
    // Before a start: the game in progress goes onto the earlier games,
    // without its redo steps, the oldest earlier game going beyond
    // kMostLeftGames; the later games go.
    void leaveGame();
    // The game as it stands, its clock read to this moment.
    SavedGame leftGame() const;
    // Brings back the latest game of `from`, and puts the game it replaces
    // on `to`; only while playing or composing.
    void switchGames(std::vector<SavedGame>& from, std::vector<SavedGame>& to);
    // Goes on with `game` as it was, the clock running on from its seconds
    // while in play.
    void restore(const SavedGame& game);

    GameState state_;
    ScreenLooks looks_;
    RandomSource& random_;
    MonotonicClock& clock_;
};

}  // namespace sorarito
