#include "game_window/game_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <string_view>
#include <variant>

#include "game_window/board_view.h"
#include "game_window/game_file_dialogs.h"
#include "game_window/game_texts.h"
#include "game_window/key_table.h"
#include "game_window/menu_bar_keys.h"
#include "help_window/help_window.h"
#include "records/ranking_location.h"
#include "records/results_visit.h"
#include "saved_games/game_file.h"
#include "window_common/once_shown.h"
#include "window_common/text_fit.h"

namespace sorarito {

namespace {

// The player's options, kept in the user's configuration directory.
constexpr std::string_view kOneAnswerOption = "onlyPuzzlesWithOneAnswer";
constexpr std::string_view kShowConflictsOption = "showConflicts";
constexpr std::string_view kZoomOption = "zoomPercent";

bool isArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

}  // namespace

GameWindow::GameWindow(RandomSource& random, MonotonicClock& clock)
    : game_(random, clock),
      keptGame_(currentGamePath()),
      form_(
          *this, [this](const GameCommand& command) { run(command); },
          Zoom::fromText(options_.text(kZoomOption))),
      pointerWatch_(*this, *form_.board) {
    connect(form_.clockTimer, &QTimer::timeout, this, [this] { run(&Game::tick); });
    connect(&keptGame_, &KeptGame::unkept, this,
            [this](const FileFailure& failure) { tellUnkept(failure); });
    keepOption(*form_.oneAnswerItem, kOneAnswerOption, &Game::setOnlyPuzzlesWithOneAnswer);
    keepOption(*form_.showConflictsItem, kShowConflictsOption, &Game::setShowConflicts);
    connect(form_.resumeItem, &QAction::triggered, this, &GameWindow::resumeKeptGame);
    connect(form_.openItem, &QAction::triggered, this, [this] {
        if (const std::optional<QString> path = fileDialogs_.chooseFileToOpen()) {
            openGameFile(*path);
        }
    });
    connect(form_.saveItem, &QAction::triggered, this, [this] {
        if (!game_.savedGame()) {
            return;
        }
        if (const std::optional<QString> path = fileDialogs_.chooseFileToSave()) {
            saveGameFile(*path);
        }
    });
    connect(form_.zoomInItem, &QAction::triggered, this, [this] { zoomTo(form_.zoom().larger()); });
    connect(form_.zoomOutItem, &QAction::triggered, this,
            [this] { zoomTo(form_.zoom().smaller()); });
    connect(form_.normalSizeItem, &QAction::triggered, this, [this] { zoomTo(Zoom()); });
    buildKeys();
    render();
}

// The option is the game's; the item and the settings file mirror it.
void GameWindow::keepOption(QAction& item, std::string_view key, Outcome (Game::*set)(bool)) {
    (void)(game_.*set)(options_.flag(key, false));
    connect(&item, &QAction::triggered, this, [this, key, set](bool on) {
        options_.setFlag(key, on);
        run([set, on](Game& game) { return (game.*set)(on); });
    });
}

void GameWindow::buildKeys() {
    for (const KeyBinding& binding : keyTable()) {
        // The menu items' keys are the items' own shortcuts (game_form.cpp).
        if (std::holds_alternative<MenuItem>(binding.command)) {
            continue;
        }
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keySequences(binding));
        if (const Key* key = std::get_if<Key>(&binding.command)) {
            connect(shortcut, &QShortcut::activated, this, [this, key = *key] { pressKey(key); });
        } else {
            // The only window key opens the menus.
            connect(shortcut, &QShortcut::activated, this,
                    [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
        }
    }
    for (QPushButton* button : centralWidget()->findChildren<QPushButton*>()) {
        tabFocus_.watch(*button);
    }
    giveMenuBarItsKeys(*menuBar());
}

void GameWindow::pressKey(Key key) {
    QAbstractButton* tabbed = tabFocus_.button();
    if (key == Key::Press && tabbed != nullptr) {
        tabbed->animateClick();
        return;
    }
    if (isArrow(key)) {
        tabFocus_.forget();
    }
    run([key](Game& game) { return game.pressKey(key); });
}

void GameWindow::run(const GameCommand& command) {
    const Outcome outcome = command(game_);
    keptGame_.follow(game_);
    render();
    present(outcome);
}

void GameWindow::zoomTo(const Zoom& zoom) {
    options_.setText(kZoomOption, zoom.text());
    form_.setZoom(zoom);
    zoomHelpWindow(zoom);
    // The cells have moved under a pointer that may rest on the board: its
    // line goes out until the pointer's next move names the cell it is on.
    form_.board->forgetPointer();
    render();
}

void GameWindow::render() {
    const GameScreen screen = game_.screen();
    // The board repaints only the cells whose caption, colour, frames or mark
    // change.
    for (const int index : BoardView::cellIndexes()) {
        const auto i = static_cast<std::size_t>(index);
        form_.board->setCaption(index, symbolText(screen.cells[i]));
        if (BoardView::isShown(index)) {  // the template keeps its grey
            form_.board->setFill(index, cellFill(cellAt(index), screen.lit[i]));
            form_.board->setFrames(index, cellFrames(cellAt(index), screen));
            form_.board->setMarked(index, screen.marked[i]);
            form_.board->setLit(index, screen.lit[i]);
        }
    }
    // Last, so that accessibility tools find the cursor's cell as it is now.
    form_.board->setFocusedCell(screen.cursorFrame ? std::optional(cellIndex(*screen.cursorFrame))
                                                   : std::nullopt);
    for (std::size_t i = 0; i < form_.palette.size(); ++i) {
        QPushButton& button = *form_.palette[i];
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
    for (std::size_t level = 0; level < form_.levelItems.size(); ++level) {
        form_.levelItems[level]->setChecked(screen.level == static_cast<int>(level));
    }
    form_.undoItem->setEnabled(screen.canUndo);
    form_.redoItem->setEnabled(screen.canRedo);
    form_.oneAnswerItem->setChecked(screen.onlyPuzzlesWithOneAnswer);
    form_.markModeItem->setChecked(screen.markMode);
    form_.showConflictsItem->setChecked(screen.showConflicts);
    form_.resumeItem->setEnabled(keptGame_.resumable());
    form_.zoomInItem->setEnabled(!form_.zoom().isLargest());
    form_.zoomOutItem->setEnabled(!form_.zoom().isSmallest());
    form_.startButton->setText(startCaption(screen.level));
    form_.clockLabel->setText(clockCaption(screen.clockSeconds));
    form_.clockLabel->adjustSize();

    if (!screen.clockRunning) {
        form_.clockTimer->stop();
    } else if (!form_.clockTimer->isActive()) {
        form_.clockTimer->start(kClockTickMs);
    }
}

void GameWindow::present(const Outcome& outcome) {
    if (outcome.clipboardText) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(*outcome.clipboardText));
    }
    // A request may go on with the answer to the last box, a question.
    MessageAnswer answer = MessageAnswer::Ok;
    for (const GameMessage& message : outcome.messages) {
        answer = boxes_.show(messageBox(message));
    }
    switch (outcome.request) {
        case Request::None:
            break;
        case Request::ShowResults:
            showResults(outcome.solve);
            break;
        case Request::ShowHelp:
            showHelpWindow(form_.zoom());
            break;
        case Request::Quit:
            quit();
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
    }
}

void GameWindow::showResults(const std::optional<Solve>& solve) {
    runRecords_.level = solve ? solve->level : game_.model().ui.level;
    runRecords_.newTime = solve ? solve->seconds : 0;
    openResults(runRecords_, unsavedTimes_, rankingFilePath(), boxes_, form_.zoom(), this)->exec();
}

void GameWindow::resumeKeptGame() {
    if (const std::optional<SavedGame> kept = keptGame_.load()) {
        run([&kept](Game& game) { return game.resumeGame(*kept); });
    } else {
        render();  // nothing readable is kept any more
    }
}

void GameWindow::openGameFile(const QString& path) {
    const GameFileRead read = loadGameFile(path);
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
    const GameFileChange save = sorarito::saveGameFile(path, *game);
    if (!save.done) {
        boxes_.show(unsavedGameFileBox(path, save.failure));
    }
}

void GameWindow::showAndStart(const std::optional<QString>& puzzleId,
                              const std::optional<QString>& gameFile) {
    showThenRun(*this, [this, puzzleId, gameFile] {
        if (puzzleId) {
            startSharedPuzzle(*puzzleId);
        }
        if (gameFile) {
            openGameFile(*gameFile);
        }
    });
}

void GameWindow::startSharedPuzzle(const QString& id) {
    run([&id](Game& game) { return game.pastePuzzle(id.toStdString()); });
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

void GameWindow::tellUnkept(const std::optional<FileFailure>& failure) {
    if (failure) {
        boxes_.show(unkeptGameBox(keptGame_.path(), *failure));
    }
}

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
