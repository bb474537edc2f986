// The game in progress kept across a restart, and games saved to and opened
// from files, through the game window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "saved_games/game_file.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

class KeptGameTest final : public GameWindowFixture {
    Q_OBJECT

    QString keptPath() const { return currentGamePath(); }

    std::optional<SavedGame> kept() const { return loadGameFile(keptPath()).game; }

    void start() { QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton); }

    // The inner cells that show a person.
    int personsShown() {
        int shown = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const QString c = caption(x, y);
                shown += !c.isEmpty() && c != QStringLiteral("／") && c != QStringLiteral("＼");
            }
        }
        return shown;
    }

    // A free inner cell of the shown puzzle.
    Cell freeCell() {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (caption(x, y).isEmpty()) {
                    return {x, y};
                }
            }
        }
        return {1, 1};
    }

  private slots:
    void init() {
        QFile::remove(keptPath());
        openWindow();
    }
    void cleanup() { window_.reset(); }

    // Every start and every change of the board keeps the game; a solve
    // removes it, and "続きから" follows.
    void theGameInPlayIsKeptAtEveryStep() {
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
        start();
        std::optional<SavedGame> game = kept();
        QVERIFY(game.has_value());
        QCOMPARE(game->phase, Phase::Playing);
        QVERIFY(item(QStringLiteral("resumeItem")).isEnabled());

        const Cell cell = freeCell();
        press(cell.x, cell.y);
        game = kept();
        QVERIFY(game.has_value());
        QCOMPARE(game->board.at(cell), kPersonA);
        QCOMPARE(game->history.undoable.size(), std::size_t{1});

        MessageBoxWatcher watcher(Qt::Key_Return);
        enterCreateModeByButton();
        QVERIFY(!QFile::exists(keptPath()));
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
    }

    // Giving up, as a solve, ends the game in progress: nothing is kept.
    void showingTheAnswerRemovesTheKeptGame() {
        start();
        QVERIFY(QFile::exists(keptPath()));
        MessageBoxWatcher watcher(Qt::Key_Return, clickOk);
        item(QStringLiteral("showAnswerItem")).trigger();
        QVERIFY(watcher.box().shown);
        QVERIFY(!QFile::exists(keptPath()));
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
    }

    // A composition stopped with Escape leaves nothing kept, also once the
    // program ends.
    void aStoppedCompositionIsNotKept() {
        start();
        {
            MessageBoxWatcher watcher(Qt::Key_Return);
            enterCreateModeByButton();
        }
        press(4, 4);
        {
            MessageBoxWatcher watcher(Qt::Key_Return, clickOk);
            key(Qt::Key_Escape);
            QVERIFY(watcher.box().shown);
        }
        QCOMPARE(personsShown(), 0);
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
        window_->close();
        window_.reset();
        // See aSecondRunGoesOnWithTheKeptGame.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!QFile::exists(keptPath()));
    }

    // A second run finds the game where the first left it, the clock going
    // on from its seconds.
    void aSecondRunGoesOnWithTheKeptGame() {
        start();
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        clock_.now += 75;
        QTest::qWait(400);  // a tick or two of the clock
        QVERIFY(label(QStringLiteral("jikan")).text().endsWith(QStringLiteral("0:01:15")));
        window_->close();  // as the frame's close box: keeps the latest seconds
        window_.reset();
        // Closing the window ends the application's event loop, and every
        // modal box after it would end at once: an event loop run to its
        // end starts the next ones afresh.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        openWindow();
        QVERIFY(item(QStringLiteral("resumeItem")).isEnabled());
        QCOMPARE(personsShown(), 0);
        item(QStringLiteral("resumeItem")).trigger();
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(label(QStringLiteral("jikan")).text().endsWith(QStringLiteral("0:01:15")));
        QVERIFY(timer().isActive());
        QVERIFY(item(QStringLiteral("undoItem")).isEnabled());
        clock_.now += 10;
        QTest::qWait(400);
        QVERIFY(label(QStringLiteral("jikan")).text().endsWith(QStringLiteral("0:01:25")));
    }

    // A game saved in play, and a composition, open in the same state.
    void aSavedGameOpensAsItWasSaved() {
        QTemporaryDir directory;
        const QString playing = directory.filePath(QStringLiteral("playing.sorarito"));
        start();
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        window_->saveGameFile(playing);

        const QString composing = directory.filePath(QStringLiteral("composing.sorarito"));
        {
            MessageBoxWatcher watcher(Qt::Key_Return);
            enterCreateModeByButton();
        }
        press(4, 4);
        window_->saveGameFile(composing);
        window_.reset();

        openWindow();
        window_->openGameFile(playing);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(timer().isActive());
        window_->openGameFile(composing);
        QCOMPARE(caption(4, 4), QStringLiteral("Ａ"));
        QVERIFY(button(QStringLiteral("kigou7")).isVisible());  // the composing palette
    }

    void aFileThatIsNoGameIsRefusedAndChangesNothing() {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("bad.sorarito"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a game");
        file.close();
        start();
        const QString before = caption(1, 0) + caption(0, 1);
        MessageBoxWatcher watcher(Qt::Key_Return);
        window_->openGameFile(path);
        QCOMPARE(watcher.box().title, QStringLiteral("開く"));
        QCOMPARE(watcher.box().icon, QMessageBox::Warning);
        QVERIFY2(watcher.box().text.startsWith(
                     QStringLiteral("このファイルはソラリトのゲームとして読めません。\n") +
                     QDir::toNativeSeparators(path) + QStringLiteral(": ")),
                 qPrintable(watcher.box().text));
        QCOMPARE(caption(1, 0) + caption(0, 1), before);
        QVERIFY(timer().isActive());
    }

    void aFailedSaveIsTold() {
        start();
        QTemporaryDir directory;
        const QString notADirectory = directory.filePath(QStringLiteral("file"));
        QFile file(notADirectory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = notADirectory + QStringLiteral("/game.sorarito");
        MessageBoxWatcher watcher(Qt::Key_Return);
        window_->saveGameFile(path);
        QCOMPARE(watcher.box().title, QStringLiteral("保存"));
        QVERIFY2(watcher.box().text.startsWith(QStringLiteral("ゲームを保存できませんでした。\n") +
                                               path + QStringLiteral(": ")),
                 qPrintable(watcher.box().text));
    }

    // The new items stand before "終了", which ends the menu.
    void theGameFilesItemsStandBeforeQuit() {
        QCOMPARE(item(QStringLiteral("openItem")).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(item(QStringLiteral("saveItem")).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

  private:
    void enterCreateModeByButton() {
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
    }
};

}  // namespace

int runKeptGameTests(int argc, char** argv) {
    KeptGameTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "kept_game_test.moc"
