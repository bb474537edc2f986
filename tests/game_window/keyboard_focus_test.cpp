// Where the keyboard goes: the board holds the focus, Tab goes round the
// buttons, and the board takes it back after every box and window.
#include <QApplication>
#include <QSettings>
#include <QTest>

#include "help_window/help_window.h"
#include "results_window/results_window.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

const QColor kOrange(255, 128, 0);

class KeyboardFocusTest final : public GameWindowFixture {
    Q_OBJECT

    // The game window becomes active again, as a window manager makes it
    // when a window over it closes.
    void backToTheGameWindow() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Tab from the board to the control named `name`.
    void tabTo(const QString& name) {
        for (int tab = 0; tab < 20 && QApplication::focusWidget()->objectName() != name; ++tab) {
            key(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }

  private slots:
    void init() {
        openWindow();
        backToTheGameWindow();
    }

    void cleanup() {
        window_.reset();
        QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito")).clear();
    }

    void theBoardHasTheFocusAtStart() { QCOMPARE(QApplication::focusWidget(), &board()); }

    // Reading order, the hidden mirror and finish buttons passed over.
    void tabGoesRoundTheBoardThePaletteAndTheButtons() {
        const QStringList order = {"kigou0", "kigou1",  "kigou2", "kigou3", "kigou4", "kaisi",
                                   "hyouka", "sakusei", "itiran", "owari",  "bo"};
        QStringList reached;
        for (qsizetype tab = 0; tab < order.size(); ++tab) {
            key(Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached, order);
        QStringList back;
        for (qsizetype tab = 0; tab < order.size(); ++tab) {
            key(Qt::Key_Backtab);
            back << QApplication::focusWidget()->objectName();
        }
        QStringList reversed(order.rbegin() + 1, order.rend());
        reversed << "bo";
        QCOMPARE(back, reversed);
    }

    // An arrow on the board moves the cursor, never the focus.
    void arrowsOnTheBoardKeepTheFocus() {
        for (const Qt::Key arrow : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right}) {
            key(arrow);
            QCOMPARE(QApplication::focusWidget(), &board());
        }
        QCOMPARE(cellsFramed(kOrange), CellSet({{2, 8}}));  // the corner (0, 9) passed over
    }

    // A focused button takes Space, not the board; a click on the board gives
    // the board its keys back, and its cursor shows again.
    void aFocusedButtonTakesSpaceUntilTheBoardIsClicked() {
        key(Qt::Key_Right);
        QCOMPARE(cellsFramed(kOrange), CellSet({{2, 8}}));
        tabTo(QStringLiteral("kaisi"));
        QCOMPARE(cellsFramed(kOrange), CellSet());  // the cursor is the board's
        key(Qt::Key_Space);
        QTRY_VERIFY(timer().isActive());  // a puzzle started
        key(Qt::Key_B);                   // not the board's now
        QCOMPARE(button(QStringLiteral("kigou1")).font().pointSizeF(), 12.0);

        press(0, 3);  // a viewing cell: nothing placed, the cursor taken along
        QCOMPARE(QApplication::focusWidget(), &board());
        key(Qt::Key_B);
        QCOMPARE(button(QStringLiteral("kigou1")).font().pointSizeF(), 16.0);
        key(Qt::Key_Up);
        QCOMPARE(cellsFramed(kOrange), CellSet({{0, 4}}));
    }

    // The board takes the keyboard back from the button that opened a box or
    // a window, once it closes.
    void theBoardTakesTheFocusBackAfterABox() {
        tabTo(QStringLiteral("sakusei"));
        MessageBoxWatcher entry(Qt::Key_Return);
        key(Qt::Key_Space);
        QTRY_VERIFY(entry.box().shown);
        QCOMPARE(window_->focusWidget(), &board());
        backToTheGameWindow();
        QCOMPARE(QApplication::focusWidget(), &board());
    }

    // Space on "一覧" opens one results window, not one for the press and one
    // for the release.
    void theBoardTakesTheFocusBackAfterTheResults() {
        tabTo(QStringLiteral("itiran"));
        int opened = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&opened] {
            if (auto* results = qobject_cast<ResultsWindow*>(QApplication::activeModalWidget())) {
                ++opened;
                results->close();
            }
        });
        closer.start(10);
        key(Qt::Key_Space);
        QTest::qWait(200);
        QCOMPARE(opened, 1);
        QCOMPARE(window_->focusWidget(), &board());
        backToTheGameWindow();
        QCOMPARE(QApplication::focusWidget(), &board());
    }

    void theBoardTakesTheFocusBackAfterTheHelp() {
        tabTo(QStringLiteral("owari"));
        key(Qt::Key_F1);
        HelpWindow* help = nullptr;
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<HelpWindow*>(topLevel); found && found->isVisible()) {
                help = found;
            }
        }
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        backToTheGameWindow();
        QCOMPARE(QApplication::focusWidget(), &board());
    }
};

}  // namespace

int runKeyboardFocusTests(int argc, char** argv) {
    KeyboardFocusTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "keyboard_focus_test.moc"
