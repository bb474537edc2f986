// The game window's keys, the menus opened from the keyboard, cursor frame,
// line-of-sight highlight, undo and redo items, answer count and the option
// for puzzles with one answer.
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <utility>

#include "engine/sight.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {

namespace {

const QColor kOrange(255, 128, 0);
const QColor kSightYellow(255, 255, 160);

// A shown cell's top left corner in the client area, and its side.
QPoint cellCorner(Cell cell) {
    return {32 + cell.x * 28, 288 - cell.y * 28};
}
constexpr int kCellSide = 25;

class PlayerAidsTest final : public GameWindowFixture {
    Q_OBJECT

    // The mirrors the board shows, as the engine's board.
    Board shownMirrors() {
        Board mirrors;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const QString shown = caption(x, y);
                if (shown == QStringLiteral("／")) {
                    mirrors.set({x, y}, kSlashMirror);
                } else if (shown == QStringLiteral("＼")) {
                    mirrors.set({x, y}, kBackslashMirror);
                }
            }
        }
        return mirrors;
    }

    static CellSet sightOf(const Board& board, Cell viewingCell) {
        CellSet cells;
        for (const Cell c : sightPath(board, viewingCell)) {
            cells.insert({c.x, c.y});
        }
        return cells;
    }

    bool selected(int paletteIndex) {
        return button("kigou" + QString::number(paletteIndex)).font().pointSizeF() == 16.0;
    }

    void enterCreateMode() {
        MessageBoxWatcher watcher(Qt::Key_Return);
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        QVERIFY(watcher.box().shown);
    }

    QString answerCountText() {
        MessageBoxWatcher watcher(Qt::Key_Return);
        item(QStringLiteral("answerCountItem")).trigger();
        return watcher.box().title + "|" + watcher.box().text;
    }

  private slots:
    void init() {
        openWindow();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        window_.reset();
        QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito")).clear();
    }

    void letterKeysClickThePaletteButtons() {
        key(Qt::Key_B);
        QVERIFY(selected(1));
        key(Qt::Key_E, Qt::ShiftModifier);
        QVERIFY(selected(4));
        QVERIFY(!selected(1));
        key(Qt::Key_Slash);  // "／" is not shown outside create mode
        QVERIFY(selected(4));

        enterCreateMode();
        key(Qt::Key_Slash);
        QVERIFY(selected(5));
        key(Qt::Key_Backslash);
        QVERIFY(selected(6));
        MessageBoxWatcher refusal(Qt::Key_Return);
        key(Qt::Key_F);
        QCOMPARE(refusal.box().text, QStringLiteral("アルファベットをすべてセットしてください。"));
    }

    void pressKeysActOnTheCursorCell_data() {
        QTest::addColumn<int>("pressKey");
        QTest::addColumn<int>("clearKey");
        QTest::newRow("Space, Delete") << int(Qt::Key_Space) << int(Qt::Key_Delete);
        QTest::newRow("Return, Backspace") << int(Qt::Key_Return) << int(Qt::Key_Backspace);
        QTest::newRow("keypad Enter, Delete") << int(Qt::Key_Enter) << int(Qt::Key_Delete);
    }

    // The keys work whatever was clicked last: a clicked button leaves the
    // focus on the board.
    void pressKeysActOnTheCursorCell() {
        QFETCH(int, pressKey);
        QFETCH(int, clearKey);
        QTest::mouseClick(&button(QStringLiteral("kigou2")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &board());
        key(Qt::Key_Right);
        key(static_cast<Qt::Key>(pressKey));
        QCOMPARE(caption(2, 8), QStringLiteral("Ｃ"));
        QCOMPARE(label(QStringLiteral("kix2")).text(), QStringLiteral(" 2"));
        key(static_cast<Qt::Key>(clearKey));
        QCOMPARE(caption(2, 8), QString());
        QCOMPARE(label(QStringLiteral("kix2")).text(), QString());
    }

    // A start button clicked with the mouse leaves the focus on the board:
    // Space places there and starts no second puzzle.
    void aFocusedStartButtonIsNotClickedBySpace() {
        for (int starts = 0; starts == 0 || !caption(1, 8).isEmpty(); ++starts) {
            QVERIFY2(starts < 20, "no puzzle leaves the cursor's cell free");
            QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), &board());
        const Board mirrors = shownMirrors();
        key(Qt::Key_Space);
        QCOMPARE(caption(1, 8), QStringLiteral("Ａ"));
        QCOMPARE(shownMirrors(), mirrors);
    }

    void spaceAndReturnPressAButtonReachedWithTab_data() {
        QTest::addColumn<int>("pressKey");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    // Tab and Shift+Tab move between the buttons; the button they reach takes
    // the press keys until a click on the board gives them back to it.
    void spaceAndReturnPressAButtonReachedWithTab() {
        QFETCH(int, pressKey);
        const auto press = static_cast<Qt::Key>(pressKey);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &button(QStringLiteral("kigou1")));
        key(press);
        QTRY_VERIFY(selected(1));
        key(Qt::Key_Tab);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &button(QStringLiteral("kigou1")));
        key(Qt::Key_Tab);
        key(press);
        QTRY_VERIFY(selected(2));
        QCOMPARE(cellsShowing(QStringLiteral("Ｃ")), 0);  // nothing placed on the board

        // A viewing cell, which takes the cursor along and holds nobody.
        GameWindowFixture::press(2, 9);
        key(Qt::Key_Down);
        key(press);
        QCOMPARE(caption(2, 8), QStringLiteral("Ｃ"));
        QVERIFY(selected(2));
    }

    // A game opened while composing hides the mirrors' buttons, the focused
    // one among them: the focus goes back to the board, and Space presses
    // there and starts no puzzle.
    void spaceStaysTheBoardsWhenTheFocusedButtonHides() {
        const QTemporaryDir directory;
        const QString playing = directory.filePath(QStringLiteral("playing.sorarito"));
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        window_->saveGameFile(playing);
        const Board mirrors = shownMirrors();
        enterCreateMode();
        window_->activateWindow();  // back from the box, as a window manager does
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        for (int tab = 0; tab < 7; ++tab) {  // from the board to "＼"
            key(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), &button(QStringLiteral("kigou6")));
        window_->openGameFile(playing);
        QVERIFY(!button(QStringLiteral("kigou6")).isVisible());
        QCOMPARE(QApplication::focusWidget(), &board());
        key(Qt::Key_Space);
        QCOMPARE(shownMirrors(), mirrors);
    }

    // In a style that lets Alt highlight the menu bar, the arrows then move
    // along the menus and open them, as the board's keys do not.
    void altHighlightsTheMenuBarWhereTheStyleAllows() {
        QMenuBar& menuBar = *window_->menuBar();
        // Outlives the window, whichever check fails.
        static const std::unique_ptr<QStyle> windowsStyle(
            QStyleFactory::create(QStringLiteral("Windows")));
        QVERIFY(windowsStyle->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
        menuBar.setStyle(windowsStyle.get());
        QWidget* focused = QApplication::focusWidget();
        QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focused, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(menuBar.activeAction(), menuBar.actions().at(0));
        key(Qt::Key_Right);
        QCOMPARE(menuBar.activeAction(), menuBar.actions().at(1));
        key(Qt::Key_Down);
        QMenu& levelMenu = control<QMenu>(QStringLiteral("menu2"));
        QTRY_VERIFY(levelMenu.isVisible());
        QCOMPARE(cellsFramed(kOrange), CellSet());  // the board's cursor never moved
        levelMenu.hide();
        menuBar.setStyle(nullptr);
    }

    // The frame stands on the cursor's cell from the first arrow key to the next
    // press on the board, two pixels wide along the inside of the cell's edge;
    // the press takes the cursor along.
    void arrowKeysMoveTheCursorFrame() {
        QCOMPARE(cellsFramed(kOrange), CellSet());
        key(Qt::Key_Right);
        QCOMPARE(cellsFramed(kOrange), CellSet({{2, 8}}));
        const Screenshot shot = screenshot();
        const QPoint corner = cellCorner({2, 8});
        for (const QPoint& edge : {QPoint(0, 12), QPoint(1, 12), QPoint(12, 0), QPoint(12, 1),
                                   QPoint(kCellSide - 1, 12), QPoint(12, kCellSide - 2)}) {
            QCOMPARE(shot.at(corner.x() + edge.x(), corner.y() + edge.y()), kOrange);
        }
        QCOMPARE(shot.at(corner.x() + 2, corner.y() + 12), kCyan);
        QCOMPARE(shot.at(corner.x() + 28, corner.y() + 12), kCyan);  // the next cell

        // Off the board and onto a corner, the cursor stays.
        const std::pair<Qt::Key, std::pair<int, int>> walk[] = {
            {Qt::Key_Up, {2, 9}},   {Qt::Key_Up, {2, 9}},   {Qt::Key_Left, {1, 9}},
            {Qt::Key_Left, {1, 9}}, {Qt::Key_Down, {1, 8}}, {Qt::Key_Left, {0, 8}}};
        for (const auto& [arrow, expected] : walk) {
            key(arrow);
            QCOMPARE(cellsFramed(kOrange), CellSet({expected}));
        }

        press(5, 5);
        QCOMPARE(cellsFramed(kOrange), CellSet());
        key(Qt::Key_Up);
        QCOMPARE(cellsFramed(kOrange), CellSet({{5, 6}}));
    }

    void commandKeys() {
        key(Qt::Key_F2);
        QVERIFY(timer().isActive());
        key(Qt::Key_Space);  // "Ａ" on (1, 8), or nothing on a mirror
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        MessageBoxWatcher check(Qt::Key_Return);
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(check.box().title, QStringLiteral("誤答"));

        key(Qt::Key_F1);
        QWidget* help = nullptr;
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->isVisible() && topLevel->windowTitle() == QStringLiteral("ソラリト2")) {
                help = topLevel;
            }
        }
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    void keysDoNothingWhileAMessageBoxIsOpen() {
        MessageBoxWatcher watcher(Qt::Key_Return, [this] {
            QTest::keyClick(window_.get(), Qt::Key_B);
            QTest::keyClick(window_.get(), Qt::Key_Right);
        });
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        QVERIFY(watcher.box().shown);
        QVERIFY(selected(0));
        QCOMPARE(cellsFramed(kOrange), CellSet());
    }

    void undoAndRedo() {
        QVERIFY(!item(QStringLiteral("undoItem")).isEnabled());
        QVERIFY(!item(QStringLiteral("redoItem")).isEnabled());
        press(3, 7);
        QVERIFY(item(QStringLiteral("undoItem")).isEnabled());
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(3, 7), QString());
        QCOMPARE(label(QStringLiteral("kix0")).text(), QString());
        QVERIFY(!item(QStringLiteral("undoItem")).isEnabled());
        QVERIFY(item(QStringLiteral("redoItem")).isEnabled());
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(caption(3, 7), QStringLiteral("Ａ"));
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(caption(3, 7), QStringLiteral("Ａ"));
        QCOMPARE(label(QStringLiteral("kiy0")).text(), QStringLiteral(" 7"));
        QVERIFY(!item(QStringLiteral("redoItem")).isEnabled());
    }

    // The lit cells are exactly the engine's line of sight of the pointed
    // viewing cell over the shown mirrors, and go as the pointer moves on.
    void highlightFollowsThePointer() {
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        const Board mirrors = shownMirrors();
        for (const Cell viewingCell : kViewingCells) {
            pointAt(viewingCell.x, viewingCell.y);
            const CellSet lit = cellsFilled(kSightYellow);
            QCOMPARE(lit, sightOf(mirrors, viewingCell));
            QVERIFY(lit.count({viewingCell.x, viewingCell.y}) == 1);
        }
        pointAt(4, 4);
        QCOMPARE(cellsFilled(kSightYellow), CellSet());
        QCOMPARE(cellsFilled(kMagenta).size(), std::size_t{32});
        QCOMPARE(cellsFilled(kCyan).size(), std::size_t{64});

        const Screenshot before = screenshot();
        pointAt(0, 3);
        const Screenshot lit = screenshot();
        const QPoint corner = cellCorner({0, 3});
        QCOMPARE(before.at(corner.x() + 12, corner.y() + 12), kMagenta);
        QCOMPARE(lit.at(corner.x() + 12, corner.y() + 12), kSightYellow);
    }

    // The pointer on an item of a menu whose popup covers the top cell
    // (5, 9), the item's box closed with Enter, then the pointer onto a
    // button. As the box goes the board is entered, but an X server's events
    // leave Qt's own record of the pointer on the closed popup: the move onto
    // the button tells the popup, not the board, that the pointer left.
    void noHighlightStaysLitOnceThePointerIsOffTheBoard() {
        QCursor::setPos(-100, -100);  // off every window, out of the way
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        QMenu& editMenu = control<QMenu>(QStringLiteral("editMenu"));
        QAction& answerCount = item(QStringLiteral("answerCountItem"));
        editMenu.ensurePolished();
        const QPoint itemCentre = editMenu.actionGeometry(&answerCount).center();
        const QPoint topCell = board().cellRect(cellIndex({5, 9})).center();
        editMenu.popup(board().mapToGlobal(topCell) - itemCentre);
        QVERIFY(QTest::qWaitForWindowExposed(&editMenu));
        QTest::mouseMove(editMenu.windowHandle(), itemCentre);
        QCOMPARE(editMenu.activeAction(), &answerCount);
        {
            MessageBoxWatcher box(Qt::Key_Return);
            QTest::keyClick(&editMenu, Qt::Key_Return);
            QCOMPARE(box.box().title, QStringLiteral("答えの数"));
        }
        QEnterEvent entered(topCell, board().mapTo(window_.get(), topCell),
                            board().mapToGlobal(topCell));
        QCoreApplication::sendEvent(&board(), &entered);
        QVERIFY(!cellsFilled(kSightYellow).empty());

        const QPushButton& results = button(QStringLiteral("itiran"));
        QTest::mouseMove(window_->windowHandle(),
                         results.mapTo(window_.get(), results.rect().center()));
        QCOMPARE(cellsFilled(kSightYellow), CellSet());
    }

    // Whatever comes over the board takes its highlight away.
    void aPopupABoxOrAnotherWindowPutsTheHighlightOut_data() {
        QTest::addColumn<QString>("cover");
        QTest::newRow("a menu's popup") << "popup";
        QTest::newRow("a modal box") << "box";
        QTest::newRow("another window") << "window";
    }

    void aPopupABoxOrAnotherWindowPutsTheHighlightOut() {
        QFETCH(QString, cover);
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        pointAt(4, 4);  // Qt drops a move to where the pointer already is
        pointAt(0, 3);
        QVERIFY(!cellsFilled(kSightYellow).empty());
        CellSet litUnderTheCover = {{0, 3}};
        if (cover == "popup") {
            QMenu& gameMenu = control<QMenu>(QStringLiteral("menu1"));
            gameMenu.popup(board().mapToGlobal(board().cellRect(cellIndex({0, 3})).center()));
            QVERIFY(QTest::qWaitForWindowExposed(&gameMenu));
            litUnderTheCover = cellsFilled(kSightYellow);
            gameMenu.hide();
        } else if (cover == "box") {
            MessageBoxWatcher box(Qt::Key_Return,
                                  [&] { litUnderTheCover = cellsFilled(kSightYellow); });
            item(QStringLiteral("keyListItem")).trigger();
            QVERIFY(box.box().shown);
        } else {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            litUnderTheCover = cellsFilled(kSightYellow);
        }
        QCOMPARE(litUnderTheCover, CellSet());
    }

    void highlightFollowsTheCursor() {
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        pointAt(4, 4);
        key(Qt::Key_Up);  // onto (1, 9), above the top row
        QCOMPARE(cellsFilled(kSightYellow), sightOf(shownMirrors(), {1, 9}));
        key(Qt::Key_Down);
        QCOMPARE(cellsFilled(kSightYellow), CellSet());
    }

    void answerCountAndPuzzlesWithOneAnswer() {
        QAction& oneAnswer = item(QStringLiteral("oneAnswerItem"));
        QVERIFY(!oneAnswer.isChecked());
        oneAnswer.trigger();
        QVERIFY(QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito"))
                    .value(QStringLiteral("onlyPuzzlesWithOneAnswer"))
                    .toBool());
        item(QStringLiteral("m2c")).trigger();  // "上級", which starts a puzzle
        for (int puzzle = 0; puzzle < 3; ++puzzle) {
            key(Qt::Key_F2);
            // A puzzle with one answer is also rated.
            const QString text = answerCountText();
            QVERIFY2(
                QRegularExpression(
                    QStringLiteral("^答えの数\\|この問題の答えは 1 通りです。\r?\n推理の難しさ："
                                   "((やさしい|ふつう|むずかしい|とてもむずかしい)（.+ を \\d+ "
                                   "回）|論理を超える)$"))
                    .match(text)
                    .hasMatch(),
                qPrintable(text));
        }

        // The next run remembers the option.
        window_.reset();
        openWindow();
        QVERIFY(item(QStringLiteral("oneAnswerItem")).isChecked());
    }

    // "推理の難しさ" offers any puzzle, checked at first, and the four bands;
    // a band chosen is kept, and every start's puzzle is of it.
    void puzzlesOfADifficultyBand() {
        QVERIFY(item(QStringLiteral("anyBandItem")).isChecked());
        QAction& hard = item(QStringLiteral("hardBandItem"));
        QCOMPARE(hard.text(), QStringLiteral("むずかしい"));
        QVERIFY(hard.isEnabled());
        hard.trigger();
        QVERIFY(hard.isChecked());
        QVERIFY(!item(QStringLiteral("anyBandItem")).isChecked());
        QCOMPARE(QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito"))
                     .value(QStringLiteral("difficultyBand"))
                     .toString(),
                 QStringLiteral("hard"));
        for (int puzzle = 0; puzzle < 3; ++puzzle) {
            key(Qt::Key_F2);
            const QString text = answerCountText();
            QVERIFY2(text.contains(QStringLiteral("推理の難しさ：むずかしい（")), qPrintable(text));
        }
        window_.reset();
        openWindow();
        QVERIFY(item(QStringLiteral("hardBandItem")).isChecked());
        item(QStringLiteral("anyBandItem")).trigger();
        QVERIFY(!item(QStringLiteral("hardBandItem")).isChecked());
    }

    // F10 opens the first menu; the arrow keys go on to the others and to
    // their items, and Enter chooses one: every item is the keyboard's.
    void f10OpensTheMenus() {
        window_.reset();
        forgetKeptGames();
        openWindow();
        key(Qt::Key_F2);
        key(Qt::Key_F10);
        const auto openMenu = [] {
            QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return open == nullptr ? QString() : open->objectName();
        };
        QCOMPARE(openMenu(), QStringLiteral("menu1"));
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        }
        QCOMPARE(openMenu(), QStringLiteral("editMenu"));
        auto* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Undo and redo have nothing to do yet and are passed over.
        QCOMPARE(edit->activeAction(), &item(QStringLiteral("answerCountItem")));
        MessageBoxWatcher watcher(Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(watcher.box().title, QStringLiteral("答えの数"));
    }

    void keyListItemListsTheKeys() {
        MessageBoxWatcher watcher(Qt::Key_Return);
        item(QStringLiteral("keyListItem")).trigger();
        QCOMPARE(watcher.box().title, QStringLiteral("キー操作"));
        for (const char* key : {"F2", "F1", "Ctrl+Z", "Ctrl+Y", "Del", "A～E"}) {
            QVERIFY2(watcher.box().text.contains(QString::fromUtf8(key)), key);
        }
    }
};

}  // namespace

int runPlayerAidsTests(int argc, char** argv) {
    PlayerAidsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "player_aids_test.moc"
