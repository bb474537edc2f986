/*
 * Runs the game behind its window: input from buttons, menus, keys and the clock timer becomes
 * commands on the Game, and the game's screen is then copied back into the controls. Game commands
 * go through `run`, which applies the command, lets the kept game follow, renders and then
 * presents the outcome. Presenting can show boxes and start a follow-up command, so `run` may be
 * entered again from within itself. The window's own commands open dialogs and other windows or
 * change options and zoom, and return to `run` where the game is concerned. Zoom and options are
 * also written to the player's settings, from which the constructor restores them.
 */
#include "game_window/game_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>

#include "board_view/board_view.h"
#include "board_view/board_words.h"
#include "game_window/game_file_dialogs.h"
#include "game_window/game_texts.h"
#include "game_window/palette_button.h"
#include "help_window/aids_window.h"
#include "help_window/help_window.h"
#include "ranking/ranking_location.h"
#include "results_window/results_visit.h"
#include "results_window/results_window.h"
#include "saved_games/game_file.h"
#include "window_common/announcer.h"
#include "window_common/level_names.h"
#include "window_common/once_shown.h"
#include "window_common/screen_room.h"
#include "window_common/text_fit.h"

namespace sorarito {

namespace {

// The player's options, kept in the user's configuration directory.
constexpr std::string_view kOneAnswerOption = "onlyPuzzlesWithOneAnswer";
constexpr std::string_view kShowConflictsOption = "showConflicts";
// Holds what Zoom::text writes and Zoom::fromText reads back when the form is constructed.
constexpr std::string_view kZoomOption = "zoomPercent";
constexpr std::string_view kBandOption = "difficultyBand";

// The band option's texts in the settings file, "any" first.
constexpr std::array<std::string_view, kBandCount + 1> kBandOptionTexts = {"any", "easy", "medium",
                                                                           "hard", "veryHard"};

// Index 0 is the choice without a band, so a band's value is shifted up by one: value 2 reads
// index 3, "hard". The table has to follow the order of DifficultyBand.
std::string_view bandOptionText(BandChoice band) {
    return kBandOptionTexts[band ? static_cast<std::size_t>(*band) + 1 : 0];
}

// Any text but a band's reads as "any".
BandChoice bandOption(std::string_view text) {
    // Compares with the texts that bandOptionText writes, so reading and writing share one table
    // and cannot drift apart.
    for (const DifficultyBand band : kBands) {
        if (text == bandOptionText(band)) {
            return band;
        }
    }
    return std::nullopt;
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the order of this list. The
// form reads options_ and the pointer watch takes the form's board, so options_ has to be declared
// before form_, and form_ before pointerWatch_.
GameWindow::GameWindow(RandomSource& random, MonotonicClock& clock)
    : game_(random, clock),
      keptGame_(currentGamePath()),
      form_(
          *this, [this](const GameCommand& command) { run(command); },
          [this](const CommandRow& row, bool checked) { runCommand(row, checked); },
          Zoom::fromText(options_.text(kZoomOption))),
      pointerWatch_(*this, *form_.board) {
    // A tick is an ordinary command, so it also renders and can present messages. The timer itself
    // is started and stopped by `render`.
    connect(form_.clockTimer, &QTimer::timeout, this, [this] { run(&Game::tick); });
    connect(&keptGame_, &KeptGame::unkept, this,
            [this](const FileFailure& failure) { tellUnkept(failure); });
    // The cursor's frame and the focused cell depend on whether the board holds the focus, so a
    // focus change alone calls for a new rendering.
    connect(form_.board, &BoardView::focusChanged, this, &GameWindow::render);
    (void)game_.setOnlyPuzzlesWithOneAnswer(options_.flag(kOneAnswerOption, false));
    (void)game_.setShowConflicts(options_.flag(kShowConflictsOption, false));
    (void)game_.chooseBand(bandOption(options_.text(kBandOption)));
    // Without kept games the game stays as constructed, with the options set above.
    if (const std::optional<LeftGames>& kept = keptGame_.startUpGames()) {
        game_.takeKeptGames(*kept);
    }
    // The window system has not drawn the frame yet, so showAndStart repeats this once the window
    // is shown.
    fitZoomToScreen();
    // Comes before the rendering, which asks focusWidget whether the board holds the focus. Qt
    // remembers the focus child even while the window is not visible.
    form_.board->setFocus();
    render();
}

GameWindow::~GameWindow() {
    // Qt deletes the child widgets in the base class's destructor, after game_ and the other
    // members are gone. A focus change of the board at that point would otherwise call `render` on
    // destroyed members.
    form_.board->disconnect(this);
}

// A row's handler is either a game command or a window command. `checked` matters only to the
// latter; a game command works from the game's own state.
void GameWindow::runCommand(const CommandRow& row, bool checked) {
    if (const GameCommand* command = std::get_if<GameCommand>(&row.handler)) {
        run(*command);
    } else {
        runWindowCommand(row, checked);
    }
}

void GameWindow::runWindowCommand(const CommandRow& row, bool checked) {
    switch (std::get<WindowCommand>(row.handler)) {
        case WindowCommand::ShowResults:
            // Without a solve there is no new time to enter, so the list opens at the game's
            // current level.
            awayFromTheBoard([this] { showResults(std::nullopt); });
            break;
        case WindowCommand::ResumeGame:
            run(&Game::resumeLatestGame);
            break;
        case WindowCommand::OpenGame:
            if (const std::optional<QString> path = fileDialogs_.chooseFileToOpen()) {
                openGameFile(*path);
            }
            break;
        case WindowCommand::SaveGame:
            // Leaves before the dialog opens when there is no game to save. The game is fetched
            // again in saveGameFile after the dialog, so the file holds its state at that later
            // moment.
            if (!game_.savedGame()) {
                return;
            }
            if (const std::optional<QString> path = fileDialogs_.chooseFileToSave()) {
                saveGameFile(*path);
            }
            break;
        case WindowCommand::Quit:
            awayFromTheBoard([this] { quit(); });
            break;
        case WindowCommand::OnlyPuzzlesWithOneAnswer:
            setOption(kOneAnswerOption, &Game::setOnlyPuzzlesWithOneAnswer, checked);
            break;
        case WindowCommand::ShowConflicts:
            setOption(kShowConflictsOption, &Game::setShowConflicts, checked);
            break;
        case WindowCommand::ChooseBand:
            // A ChooseBand row has to carry its band. As in setOption, the setting is written
            // first and the game told afterwards.
            options_.setText(kBandOption, bandOptionText(*row.band));
            run([band = *row.band](Game& game) { return game.chooseBand(band); });
            break;
        case WindowCommand::ZoomIn:
            // The item's enabled state dates from the last rendering, and the room on the screen
            // may have changed since, so the fit is tested again here.
            if (fitsOnScreen(form_.zoom().larger())) {
                zoomTo(form_.zoom().larger());
            }
            break;
        case WindowCommand::ZoomOut:
            zoomTo(form_.zoom().smaller());
            break;
        case WindowCommand::NormalSize:
            zoomTo(Zoom());
            break;
        case WindowCommand::ShowHelp:
            awayFromTheBoard([this] { showHelpWindow(form_.zoom(), this); });
            break;
        case WindowCommand::ShowKeyList:
            awayFromTheBoard([this] { boxes_.show(keyListBox()); });
            break;
        case WindowCommand::ShowAids:
            awayFromTheBoard([this] { showAidsWindow(form_.zoom(), this); });
            break;
        case WindowCommand::OpenMenus:
            // Opens the first menu of the menu bar; constFirst requires that there is at least
            // one.
            menuBar()->setActiveAction(menuBar()->actions().constFirst());
            break;
        case WindowCommand::SayLineOfSight:
            // Follows the line from the cursor's cell and words it by what the cells show. The
            // text is empty for a path of fewer than two cells, and then nothing is announced.
            if (const QString line = spokenLineOfSight(game_.lineOfSight(game_.screen().cursor),
                                                       game_.screen().cells);
                !line.isEmpty()) {
                form_.announcer->announce(line);
            }
            break;
        case WindowCommand::SayTime:
            form_.announcer->announce(spokenTime(game_.screen().clockSeconds));
            break;
    }
}

// The hint is dismissed and the board redrawn before the action, because an action that runs a
// modal window returns only when that closes, and the hint would stay visible behind it. When the
// action is `quit`, control still comes back here: QCoreApplication::exit only asks the event loop
// to end.
void GameWindow::awayFromTheBoard(const std::function<void()>& action) {
    game_.dismissHint();
    render();
    action();
    form_.board->setFocus();
}

// The option is the game's; the item and the settings file mirror it.
void GameWindow::setOption(std::string_view key, Outcome (Game::*set)(bool), bool on) {
    options_.setFlag(key, on);
    // Going through `run` redraws the board and the ticked items at once and presents whatever the
    // setter answers.
    run([set, on](Game& game) { return (game.*set)(on); });
}

// The order matters: rendering asks keptGame_ whether a game can be resumed, so it has to follow
// first. Presenting comes last because it may wait in a box or run another command; by then the
// kept game and the controls already match this one. The outcome is a local value, so a nested run
// does not disturb it.
void GameWindow::run(const GameCommand& command) {
    const Outcome outcome = command(game_);
    keptGame_.follow(game_);
    render();
    present(outcome);
}

void GameWindow::zoomTo(const Zoom& zoom) {
    options_.setText(kZoomOption, zoom.text());
    form_.setZoom(zoom);
    boxes_.setZoom(zoom);
    // The window takes its new size at once, to be kept inside the screen.
    layout()->activate();
    keepOnScreen(*this);
    zoomHelpWindow(zoom);
    zoomAidsWindow(zoom);
    // The cells have moved under a pointer that may rest on the board: its
    // line goes out until the pointer's next move names the cell it is on.
    form_.board->forgetPointer();
    // Setting the form's zoom leaves the palette's fonts to the rendering, which also sets the
    // clock label's size and brings the zoom items up to date.
    render();
}

// Steps down until the windows fit or the smallest zoom is reached, which is kept even if it does
// not fit. Unlike zoomTo, it does not write the setting: a zoom reduced for a small screen leaves
// the player's choice in place for a later start on a larger one.
void GameWindow::fitZoomToScreen() {
    Zoom fitting = form_.zoom();
    while (!fitting.isSmallest() && !fitsOnScreen(fitting)) {
        fitting = fitting.smaller();
    }
    if (fitting != form_.zoom()) {
        form_.setZoom(fitting);
        boxes_.setZoom(fitting);
        render();
    }
}

// The help and results windows open at the same zoom, so a zoom counts as fitting only if all
// three sizes do.
bool GameWindow::fitsOnScreen(const Zoom& zoom) const {
    const ScreenRoom room = screenRoom(*this);
    return room.fits(form_.windowSize(zoom)) && room.fits(HelpLookWindow::sizeAt(zoom)) &&
           room.fits(ResultsWindow::sizeAt(zoom));
}

void GameWindow::render() {
    // A copy, so that clearing the cursor's frame below changes only what is drawn and not the
    // game.
    GameScreen screen = game_.screen();
    // The cursor is the board's while it holds the focus of the window.
    const bool boardFocused = focusWidget() == form_.board;
    if (!boardFocused) {
        screen.cursorFrame.reset();
    }
    // The board repaints only the cells whose caption, colour, frames or mark
    // change.
    for (const int index : BoardView::cellIndexes()) {
        const auto i = static_cast<std::size_t>(index);
        form_.board->setCaption(index, symbolText(screen.cells[i]));
        if (BoardView::isShown(index)) {  // the template keeps its grey
            form_.board->setFill(index, cellFill(cellAt(index), screen.lit[i]));
            form_.board->setFrames(index, cellFrames(cellAt(index), screen));
            form_.board->setMarked(index, screen.marked[i]);
            form_.board->setOutline(index, cellOutline(cellAt(index), screen));
            form_.board->setLit(index, screen.lit[i]);
        }
    }
    form_.board->setMarkPreview(screen.markPreview ? std::optional(cellIndex(*screen.markPreview))
                                                   : std::nullopt);
    form_.board->setMarkPointer(screen.markMode);
    // Last, so that accessibility tools find the cursor's cell as it is now.
    // It is their focus while the board holds the keyboard's, drawn or not,
    // so that a screen reader says where the keys act from the start.
    form_.board->setFocusedCell(boardFocused ? std::optional(cellIndex(screen.cursor))
                                             : std::nullopt);
    announceChoice(screen);
    // One index serves a palette button and the two readouts of its row, as the arrays have the
    // same size.
    for (std::size_t i = 0; i < form_.palette.size(); ++i) {
        PaletteButton& button = *form_.palette[i];
        button.setChosen(screen.paletteDrawnSelected[i]);
        // A button that hides hands the focus back to the board, not on to
        // the next button.
        if (!screen.paletteVisible[i] && focusWidget() == &button) {
            // Has to come before the button is hidden, since Qt passes the focus on when a focused
            // widget disappears. The board's focusChanged is connected to `render`, so this can
            // render once more from within; that inner pass finds the focus on the board and does
            // not get here again.
            form_.board->setFocus();
        }
        button.setVisible(screen.paletteVisible[i]);
        // A translated finish button's word may need a smaller font than the
        // symbols to fit. Qt keeps a font equal to the one set, so nothing is
        // laid out again.
        button.setFont(fittingFont(form_.paletteFont(screen.paletteDrawnSelected[i]),
                                   {button.text()}, {textRoom(button), button.height()}));
        form_.xReadouts[i]->setText(readoutText(screen.readouts[i], &Cell::x));
        form_.yReadouts[i]->setText(readoutText(screen.readouts[i], &Cell::y));
        form_.xReadouts[i]->setVisible(screen.readoutsVisible[i]);
        form_.yReadouts[i]->setVisible(screen.readoutsVisible[i]);
    }
    // Worked out once for all rows, as the fit has to ask for the screen's room. At the largest
    // zoom the && stops before a larger one is tried.
    const CommandState state{screen, keptGame_.resumable(), form_.zoom(),
                             !form_.zoom().isLargest() && fitsOnScreen(form_.zoom().larger())};
    for (const GameForm::CommandAction& command : form_.commands) {
        // A row without an `enabled` or `checked` function leaves that property of its action
        // alone. QAction::setChecked does not emit triggered, so bringing a tick into line does
        // not count as the player choosing the item.
        if (command.row->enabled) {
            command.action->setEnabled(command.row->enabled(state));
        }
        if (command.row->checked) {
            command.action->setChecked(command.row->checked(state));
        }
    }
    form_.startButton->setText(startCaption(screen.level));
    form_.clockLabel->setText(clockCaption(screen.clockSeconds));
    form_.clockLabel->adjustSize();

    if (!screen.clockRunning) {
        // The timer is started only when idle. Starting an active QTimer begins its interval anew,
        // so commands less than 200 ms apart would keep putting off the tick.
        form_.clockTimer->stop();
    } else if (!form_.clockTimer->isActive()) {
        form_.clockTimer->start(kClockTickMs);
    }
}

// Tells a screen reader which symbol is now chosen while the player stays on the board. With
// button 1 chosen before and button 4 now, it says the name of code 5. It stays silent when the
// choice is unchanged, when none was drawn before, when none is drawn now, and when another
// control holds the focus.
void GameWindow::announceChoice(const GameScreen& screen) {
    const auto drawn = std::ranges::find(screen.paletteDrawnSelected, true);
    const std::optional<std::size_t> chosen =
        drawn == screen.paletteDrawnSelected.end()
            ? std::nullopt
            : std::optional(static_cast<std::size_t>(drawn - screen.paletteDrawnSelected.begin()));
    const QString symbol = chosen ? symbolName(static_cast<CellCode>(*chosen + 1)) : QString();
    // The first choice drawn comes with a new puzzle, not from the player.
    const std::optional<std::size_t> before = std::exchange(chosenButton_, chosen);
    if (before && chosen != before && focusWidget() == form_.board && !symbol.isEmpty()) {
        form_.announcer->announce(
            QCoreApplication::translate("sorarito::GameWindow", "%1 を選びました").arg(symbol));
    }
}

// Works through the outcome in a fixed order: clipboard, announcement, boxes, then the request.
// The request has to come after the boxes because it may depend on the answer to the last of them.
// With no message the answer stays OK, and a request that waits for OK goes ahead.
void GameWindow::present(const Outcome& outcome) {
    if (outcome.clipboardText) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(*outcome.clipboardText));
    }
    if (outcome.puzzleStarted) {
        form_.announcer->announce(
            QCoreApplication::translate("sorarito::GameWindow", "新しい問題（%1）")
                .arg(levelName(game_.screen().level)));
        // Then where the cursor stands in the new puzzle.
        form_.board->sayFocusedCellAgain();
    }
    // A request may go on with the answer to the last box, a question.
    MessageAnswer answer = MessageAnswer::Ok;
    // Taken once before the first box. With a hint on the board, each box is placed clear of its
    // cells, so the player can see what the text is about.
    const std::optional<QRect> hinted = hintedArea();
    for (const GameMessage& message : outcome.messages) {
        answer = hinted ? boxes_.showClearOf(messageBox(message), *hinted)
                        : boxes_.show(messageBox(message));
    }
    // The follow-up commands go through `run` again, so their own messages and requests are dealt
    // with completely before this call goes on.
    switch (outcome.request) {
        case Request::None:
            break;
        case Request::ShowResults:
            showResults(outcome.solve);
            break;
        case Request::HandOverComposition:
            run(&Game::handOverComposition);
            break;
        case Request::ShowAnswerOnOk:
            if (answer == MessageAnswer::Ok) {
                run(&Game::showAnswer);
            }
            break;
        case Request::StopComposingOnOk:
            if (answer == MessageAnswer::Ok) {
                run(&Game::stopComposing);
            }
            break;
        case Request::MarkHintCellsOnOk:
            if (answer == MessageAnswer::Ok) {
                run(&Game::markHintCells);
            }
            break;
    }
    // Back from the boxes and the windows they opened, whichever control
    // the player last reached with Tab.
    if (!outcome.messages.empty() || outcome.request != Request::None) {
        form_.board->setFocus();
    }
}

std::optional<QRect> GameWindow::hintedArea() const {
    const GameScreen screen = game_.screen();
    // Starts as a null rectangle, which leaves the other operand unchanged when united with it.
    // The result is the bounding box: cells at x 0 to 19 and x 40 to 59 in one row give one area
    // 60 wide, gap included.
    QRect area;
    for (const int index : BoardView::cellIndexes()) {
        if (screen.hintFrame == cellAt(index) ||
            screen.hintOutlined[static_cast<std::size_t>(index)]) {
            area |= form_.board->cellRect(index);
        }
    }
    if (area.isNull()) {
        return std::nullopt;
    }
    // cellRect is in the board's coordinates, while boxes are windows of their own and are placed
    // on the screen, hence the conversion.
    return QRect(form_.board->mapToGlobal(area.topLeft()), area.size());
}

// With a solve, the list opens at its level with its time as the new one; without, at the game's
// level with 0 for no new time. The records and the unsaved times are members, so they last from
// one visit to the next, and `quit` makes a last attempt at the unsaved times. The window itself
// lives only until exec returns.
void GameWindow::showResults(const std::optional<Solve>& solve) {
    runRecords_.level = solve ? solve->level : game_.state().options.level;
    runRecords_.newTime = solve ? solve->seconds : 0;
    const std::unique_ptr<ResultsWindow> results =
        openResults(runRecords_, unsavedTimes_, rankingFilePath(), boxes_, form_.zoom(), this);
    placeOver(*results, *this);
    results->exec();
}

void GameWindow::openGameFile(const QString& path) {
    const GameFileRead read = loadGameFile(path);
    // A file that cannot be read leaves the current game untouched, since nothing has been run on
    // it yet.
    if (!read.game) {
        boxes_.show(unreadableGameFileBox(path, read.fault));
        return;
    }
    run([&read](Game& game) { return game.resumeGame(*read.game); });
}

void GameWindow::saveGameFile(const QString& path) {
    const std::optional<SavedGame> game = game_.savedGame();
    if (!game) {
        return;
    }
    // The qualifier is needed because the member function of the same name hides the free
    // function.
    const GameFileChange save = sorarito::saveGameFile(path, *game);
    if (!save.done) {
        boxes_.show(unsavedGameFileBox(path, save.failure));
    }
}

void GameWindow::showAndStart(const std::optional<QString>& puzzleId,
                              const std::optional<QString>& gameFile) {
    // The work waits until the window is shown. The lambda therefore copies both arguments, as the
    // caller's references may be gone by then. If both are given, the puzzle starts first and the
    // game file is opened after it.
    showThenRun(*this, [this, puzzleId, gameFile] {
        // The frame the window system drew around the window counts now.
        fitZoomToScreen();
        if (puzzleId) {
            startSharedPuzzle(*puzzleId);
        }
        if (gameFile) {
            openGameFile(*gameFile);
        }
    });
}

// Takes the way of a pasted puzzle, so `run` presents whatever pastePuzzle answers to the text.
// The reference in the lambda holds because `run` finishes before returning.
void GameWindow::startSharedPuzzle(const QString& id) {
    run([&id](Game& game) { return game.pastePuzzle(id.toStdString()); });
}

// Closing the window ends the whole program by the same `quit` as the menu command.
void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window becomes active and when it stops being so;
    // isActiveWindow picks out the first. The board then takes the focus, whichever control had it
    // before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        form_.board->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Takes an optional so that `quit` can pass on the result of keepForLater directly: no failure, no
// box.
void GameWindow::tellUnkept(const std::optional<FileFailure>& failure) {
    if (failure) {
        boxes_.show(unkeptGameBox(keptGame_.path(), *failure));
    }
}

// The kept game and the unsaved times are dealt with before the exit, and each failure is told in
// a box. Neither failure stops the program from ending, so times that cannot be written here are
// lost with it.
void GameWindow::quit() {
    tellUnkept(keptGame_.keepForLater(game_));
    if (!unsavedTimes_.empty()) {
        const QString path = rankingFilePath();
        const SaveResult result =
            unsavedTimes_.save(path, std::nullopt, lockWaitKeepingWindowsPainted());
        if (!result.saved) {
            boxes_.show(saveFailureBox(path, result, false));
        }
    }
    QCoreApplication::exit(0);
}

}  // namespace sorarito
