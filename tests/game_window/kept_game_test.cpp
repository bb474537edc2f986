// The game in progress kept across a restart, and games saved to and opened
// from files, through the game window.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstring>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/puzzle_id.h"
#include "saved_games/game_file.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

// Counts the files that replace or create the file at `path` from now on,
// as the kernel tells them: each lands there by a rename. The kernel merges
// an event into an equal one before it, which the temporary file's move
// away from its own name comes between.
class FileReplacements {
  public:
    explicit FileReplacements(const QString& path)
        : name_(QFile::encodeName(QFileInfo(path).fileName())),
          inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(inotify_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FileReplacements() { ::close(inotify_); }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    int count() {
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t read; (read = ::read(inotify_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < read;) {
                inotify_event event{};
                std::memcpy(&event, events.data() + at, sizeof event);
                const char* name = events.data() + at + sizeof event;
                count_ += (event.mask & IN_MOVED_TO) != 0 && event.len > 0 && name_ == name;
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return count_;
    }

  private:
    QByteArray name_;
    int inotify_;
    int count_ = 0;
};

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

    // The free inner cells of the shown puzzle.
    std::vector<Cell> freeCells() {
        std::vector<Cell> free;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (caption(x, y).isEmpty()) {
                    free.push_back({x, y});
                }
            }
        }
        return free;
    }
    Cell freeCell() { return freeCells().front(); }

    // Closes the window as the frame's close box does, and lets the
    // application's event loop end; see aSecondRunGoesOnWithTheKeptGame.
    void closeWindow() {
        window_->close();
        window_.reset();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

  private slots:
    void init() {
        forgetKeptGames();
        openWindow();
    }
    void cleanup() { window_.reset(); }

    // Every start and every change of the board keeps the game; a solve
    // removes it, and "続きから" follows.
    void theGameInPlayIsKeptAtEveryStep() {
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
        start();
        QTRY_VERIFY_WITH_TIMEOUT(kept().has_value(), 1000);
        QCOMPARE(kept()->phase, Phase::Playing);
        QVERIFY(item(QStringLiteral("resumeItem")).isEnabled());

        const Cell cell = freeCell();
        press(cell.x, cell.y);
        // Within a second of the start's write.
        QTRY_VERIFY_WITH_TIMEOUT(kept() && kept()->board.at(cell) == kPersonA, 2000);
        QCOMPARE(kept()->history.undoable.size(), std::size_t{1});

        MessageBoxWatcher watcher(Qt::Key_Return);
        enterCreateModeByButton();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(keptPath()), 1000);
        QVERIFY(!item(QStringLiteral("resumeItem")).isEnabled());
    }

    // Giving up, as a solve, ends the game in progress: nothing is kept.
    void showingTheAnswerRemovesTheKeptGame() {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keptPath()), 1000);
        MessageBoxWatcher watcher(Qt::Key_Return, clickOk);
        item(QStringLiteral("showAnswerItem")).trigger();
        QVERIFY(watcher.box().shown);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(keptPath()), 1000);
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

    // A scripted minute of ticks and of the pointer going over the board
    // and its viewing cells writes nothing; the end of the program writes
    // the latest seconds.
    void hoverAndTicksWriteNothing() {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(kept().has_value(), 1000);
        FileReplacements replacements(keptPath());
        timer().setInterval(1);  // the clock's ticks as fast as the test goes
        for (int step = 0; step < 300; ++step) {
            clock_.now += 0.2;
            pointAt(step % 10, step / 10 % 10);
            QTest::qWait(1);
        }
        QVERIFY(label(QStringLiteral("jikan")).text().endsWith(QStringLiteral("0:01:00")));
        QTest::qWait(1100);  // past the second after the start's write
        QCOMPARE(replacements.count(), 0);
        closeWindow();
        QCOMPARE(replacements.count(), 1);
        QCOMPARE(kept()->seconds, 60);
    }

    // A burst of clicks writes the game about once a second, and its last
    // state once the burst is over; the end of the program writes at once.
    void aBurstOfClicksIsWrittenAboutOnceASecond() {
        start();
        QTRY_VERIFY_WITH_TIMEOUT(kept().has_value(), 1000);
        FileReplacements replacements(keptPath());
        const std::vector<Cell> free = freeCells();
        QElapsedTimer burst;
        burst.start();
        std::size_t clicks = 0;
        for (; clicks < 40; ++clicks) {
            const Cell cell = free[clicks % free.size()];
            press(cell.x, cell.y);
            QTest::qWait(50);
        }
        QVERIFY2(replacements.count() <= burst.elapsed() / 1000 + 1,
                 qPrintable(QStringLiteral("%1 writes in %2 ms")
                                .arg(replacements.count())
                                .arg(burst.elapsed())));
        const Cell last = free[(clicks - 1) % free.size()];
        QTRY_VERIFY_WITH_TIMEOUT(kept()->history.undoable.size() == clicks, 1500);
        QCOMPARE(kept()->board.at(last), kPersonA);

        const Cell afterBurst = free[clicks % free.size()];
        press(afterBurst.x, afterBurst.y);
        closeWindow();
        QCOMPARE(kept()->board.at(afterBurst), kPersonA);
        QCOMPARE(kept()->history.undoable.size(), clicks + 1);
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

    void ctrlZUndoesEachKindOfStart_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"start", "level", "paste", "open", "compose"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind);
        }
    }

    // Ctrl+Z right after a start brings back the game left, its clock where
    // it stood; Ctrl+Y the new game, and the kept files follow.
    void ctrlZUndoesEachKindOfStart() {
        QFETCH(QString, kind);
        QTemporaryDir directory;
        const QString opened = directory.filePath(QStringLiteral("opened.sorarito"));
        start();
        window_->saveGameFile(opened);
        start();
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        clock_.now += 20;
        QTest::qWait(400);

        if (kind == QLatin1String("start")) {
            start();
        } else if (kind == QLatin1String("level")) {
            item(QStringLiteral("m2b")).trigger();
        } else if (kind == QLatin1String("paste")) {
            const SavedGame game = *loadGameFile(opened).game;
            QGuiApplication::clipboard()->setText(QString::fromStdString(puzzleId(game.puzzle)));
            item(QStringLiteral("pastePuzzleItem")).trigger();
        } else if (kind == QLatin1String("open")) {
            window_->openGameFile(opened);
        } else {
            MessageBoxWatcher watcher(Qt::Key_Return);
            enterCreateModeByButton();
        }
        const bool composing = kind == QLatin1String("compose");
        clock_.now += 50;
        QTest::qWait(400);
        QCOMPARE(personsShown(), 0);

        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(clockShows("0:00:20"));
        QVERIFY(timer().isActive());
        clock_.now += 3;
        QTest::qWait(400);
        QVERIFY(clockShows("0:00:23"));
        QTRY_VERIFY_WITH_TIMEOUT(kept() && kept()->board.at(cell) == kPersonA, 1000);

        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(personsShown(), 0);
        QCOMPARE(button(QStringLiteral("kigou7")).isVisible(), composing);
        QVERIFY(clockShows(composing ? "0:00:20" : "0:00:50"));
        QTRY_VERIFY_WITH_TIMEOUT(loadGameFile(leftGamePath(1)).game.has_value() &&
                                     loadGameFile(leftGamePath(1)).game->board.at(cell) == kPersonA,
                                 1000);
        // An empty composition is not kept: its file goes on the writer's thread.
        QTRY_COMPARE_WITH_TIMEOUT(QFile::exists(keptPath()), !composing, 2000);
    }

    // The first start after a restart leaves the kept game for undo.
    void aStartAfterARestartLeavesTheKeptGameForUndo() {
        start();
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        closeWindow();

        openWindow();
        start();
        QCOMPARE(personsShown(), 0);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(item(QStringLiteral("redoItem")).isEnabled());
    }

    // A game a start replaced is kept beside the new one: after a restart,
    // "続きから" and an undo find it, its clock where it was left; and a
    // game gone back to is the kept one, the newer waiting for a redo.
    void theGamesLeftOutliveARestart() {
        start();
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        clock_.now += 30;
        QTest::qWait(400);
        start();
        clock_.now += 100;
        QTest::qWait(400);
        closeWindow();

        openWindow();
        item(QStringLiteral("resumeItem")).trigger();
        QCOMPARE(personsShown(), 0);
        QVERIFY(clockShows("0:01:40"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(clockShows("0:00:30"));
        clock_.now += 5;
        QTest::qWait(400);
        QVERIFY(clockShows("0:00:35"));
        closeWindow();

        openWindow();
        item(QStringLiteral("resumeItem")).trigger();
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(personsShown(), 0);
        QVERIFY(clockShows("0:01:40"));
    }

    void atMostThreeEarlierGamesAreKept() {
        for (int starts = 0; starts < 5; ++starts) {
            start();
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(leftGamePath(3)), 1000);
        QVERIFY(!QFile::exists(leftGamePath(4)));
        QVERIFY(loadGameFile(leftGamePath(1)).game.has_value());
    }

    // Files of games left that cannot be read are passed over: a start goes
    // on at once, and writes the games it leaves over them.
    void damagedFilesOfGamesLeftAreIgnored() {
        window_.reset();
        QFile text(leftGamePath(1));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a game");
        text.close();
        QVERIFY(QDir().mkdir(leftGamePath(2)));
        QCOMPARE(::mkfifo(QFile::encodeName(leftGamePath(3)).constData(), 0600), 0);
        openWindow();
        start();
        QVERIFY(!item(QStringLiteral("undoItem")).isEnabled());
        start();
        QTRY_VERIFY_WITH_TIMEOUT(loadGameFile(leftGamePath(1)).game.has_value(), 1000);
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(item(QStringLiteral("redoItem")).isEnabled());
        window_.reset();
        QVERIFY(QDir().rmdir(leftGamePath(2)));
        QFile::remove(leftGamePath(3));
    }

  private:
    // The file of the `n`th earlier game, the one an undo brings back first
    // being the first.
    QString leftGamePath(int n) const {
        return QFileInfo(keptPath())
            .dir()
            .filePath(QStringLiteral("earlier-game-%1.sorarito").arg(n));
    }

    bool clockShows(const char* time) {
        return label(QStringLiteral("jikan")).text().endsWith(QLatin1String(time));
    }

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
