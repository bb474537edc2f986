#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <string_view>

#include "board_view/pointer_watch.h"
#include "engine/random_source.h"
#include "game_window/game_file_dialogs.h"
#include "game_window/game_form.h"
#include "game_window/kept_game.h"
#include "game_window/user_options.h"
#include "ranking/run_records.h"
#include "ranking/unsaved_times.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "rules/outcome.h"
#include "window_common/qt_message_boxes.h"

class QCloseEvent;

namespace sorarito {

// The game window, the one the program starts with: the board display, the row
// and column numbers, the symbol palette with its coordinate readouts, the
// clock, five buttons, the four menus of the game, the edit menu and the view
// menu (game_form.h). It runs
// the commands that its actions (command_table.h), controls and the board's
// keys give, draws the screen they compute and presents what they return. The
// board holds the keyboard focus whenever the window comes back to the player.
class GameWindow final : public QMainWindow {
    Q_OBJECT

  public:
    GameWindow(RandomSource& random, MonotonicClock& clock);
    // The board loses the focus as the window goes, when nothing is left to draw.
    ~GameWindow() override;

    // Shows the window and, once it is on the screen, starts the puzzle of
    // `puzzleId` or goes on with the game file at `gameFile`, as given on the
    // command line: a box that tells why it cannot stands over this window.
    void showAndStart(const std::optional<QString>& puzzleId,
                      const std::optional<QString>& gameFile);
    // Starts the puzzle of `id`, or tells the player that it is none.
    void startSharedPuzzle(const QString& id);
    // Goes on with the game of the file at `path`, or tells the player why
    // it cannot; "開く…" asks for the path.
    void openGameFile(const QString& path);
    // Keeps the game in the file at `path`, or tells the player why it could
    // not; "保存…" asks for the path. In Idle there is nothing to keep.
    void saveGameFile(const QString& path);

  protected:
    // Closing the window through its frame ends the program, as "終了" does.
    void closeEvent(QCloseEvent* event) override;
    // The window active again, after a box or another window of the game
    // closed: the board takes the keyboard.
    void changeEvent(QEvent* event) override;

  private:
    // The command of a row of the command table; `checked` is its item's
    // check mark once triggered.
    void runCommand(const CommandRow& row, bool checked);
    void runWindowCommand(const CommandRow& row, bool checked);
    // Runs a command of the window's own that shows something over the board
    // or ends the program: as every command of the rules, it takes the last
    // hint's marks off the board first; the board takes the keyboard back
    // after.
    void awayFromTheBoard(const std::function<void()>& action);
    // An option of the rules that the settings file keeps under `key`.
    void setOption(std::string_view key, Outcome (Game::*set)(bool), bool on);
    // Runs one of the rules' commands, draws the new screen, then presents
    // what the command returned.
    void run(const GameCommand& command);
    void render();
    // The person or mirror chosen from the board's keys is said at once; a
    // palette button that a player clicks says its state itself.
    void announceChoice(const GameScreen& screen);
    // Lays the window out at `zoom`, which the settings file keeps, and keeps
    // it inside the screen; the game goes on as it is.
    void zoomTo(const Zoom& zoom);
    // Whether the game window and each window it opens with a size of its
    // own (the help windows, the results) fit the screen at `zoom`.
    bool fitsOnScreen(const Zoom& zoom) const;
    // A size kept from a larger screen gives way to the largest at which
    // every window fits this one, with the frame the window has (none before
    // it is first shown); the settings keep the size for that screen.
    void fitZoomToScreen();
    // The clipboard, the messages one modal box after the other, then the
    // request; nothing of the rules is running meanwhile.
    void present(const Outcome& outcome);
    // The board's cells the last hint frames or outlines, on the screen: the
    // boxes stand clear of them.
    std::optional<QRect> hintedArea() const;
    void showResults(const std::optional<Solve>& solve);
    // Tells the player, once, that the game in progress could not be kept.
    void tellUnkept(const std::optional<FileFailure>& failure);
    // Tries once more to save the times that earlier saves could not write,
    // then ends the program.
    void quit();

    Game game_;
    UserOptions options_;
    QtMessageBoxes boxes_{*this};
    RunRecords runRecords_;
    UnsavedTimes unsavedTimes_;
    KeptGame keptGame_;
    GameFileDialogs fileDialogs_{*this, boxes_};
    GameForm form_;
    PointerWatch pointerWatch_;
    // The palette's button drawn as chosen at the last rendering, if any.
    std::optional<std::size_t> chosenButton_;
};

}  // namespace sorarito
