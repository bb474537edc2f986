// The dialogs that open and save game files, and the one box that tells that
// the game in progress cannot be kept.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "game_window/game_file_dialogs.h"
#include "game_window/kept_game.h"
#include "local_paths/local_path.h"
#include "saved_games/game_file.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

// Ends the whole test program when the code under test blocks the thread
// that would otherwise report it: a hang fails in seconds.
class HangGuard {
  public:
    explicit HangGuard(const char* what) : what_(what), watch_([this] { watch(); }) {}
    ~HangGuard() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (!ended_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            std::fprintf(stderr, "FAIL: %s hung\n", what_);
            std::_Exit(1);
        }
    }

    const char* what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

// Answers the next file dialog: types `name` into it and accepts it, or
// cancels it when `name` is empty.
class FileDialogWatcher final : public QObject {
  public:
    explicit FileDialogWatcher(QString name) : name_(std::move(name)) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &FileDialogWatcher::answerIfShown);
        poll_.start();
    }

    bool shown() const { return shown_; }
    // Waits for the next dialog again, to answer it with `name`.
    void answerNextWith(QString name) {
        name_ = std::move(name);
        poll_.start();
    }

  private:
    void answerIfShown() {
        QPointer<QFileDialog> open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        qDebug() << "DBG poll" << QApplication::activeModalWidget() << name_;
        if (!open || !open->isVisible()) {
            return;
        }
        poll_.stop();
        shown_ = true;
        if (name_.isEmpty()) {
            open->reject();
            return;
        }
        open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name_);
        static_cast<QDialog*>(open.data())->accept();  // QFileDialog::accept, as Return does
    }

    QString name_;
    QTimer poll_;
    bool shown_ = false;
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file whose name may not be UTF-8, which QFile cannot name.
void makeFile(const std::string& path) {
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(made >= 0);
    ::close(made);
}

class GameFileDialogsTest final : public GameWindowFixture {
    Q_OBJECT

    void start() { QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton); }

  private slots:
    void init() {
        QFile::remove(currentGamePath());
        openWindow();
        start();
    }
    void cleanup() { window_.reset(); }

    // The dialog adds ".sorarito" to a name typed without it: either way, an
    // existing file is replaced only after the player agreed, and Cancel
    // brings the dialog back.
    void savingOverAFileAsksFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("without the suffix") << QStringLiteral("mine");
        QTest::newRow("with the suffix") << QStringLiteral("mine.sorarito");
    }
    void savingOverAFileAsksFirst() {
        QFETCH(QString, typed);
        const QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("mine.sorarito"));
        writeFile(path, "the player's own");

        FileDialogWatcher dialogs(directory.filePath(typed));
        MessageBoxWatcher refusal(Qt::Key_Escape, [&dialogs] { dialogs.answerNextWith({}); });
        item(QStringLiteral("saveItem")).trigger();
        QVERIFY(refusal.box().shown);
        QCOMPARE(refusal.box().title, QStringLiteral("保存"));
        QCOMPARE(refusal.box().text, QDir::toNativeSeparators(path) +
                                         QStringLiteral(" はもうあります。置き換えますか？"));
        QCOMPARE(refusal.box().defaultButton, QMessageBox::Cancel);
        QVERIFY(dialogs.shown());
        QCOMPARE(contentsOf(path), QByteArray("the player's own"));

        FileDialogWatcher again(directory.filePath(typed));
        MessageBoxWatcher consent(Qt::Key_Return, clickOk);
        item(QStringLiteral("saveItem")).trigger();
        QVERIFY(consent.box().shown);
        QVERIFY(loadGameFile(path).game.has_value());
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("mine.sorarito")});
    }

    void aNewNameIsSavedWithoutAQuestion() {
        const QTemporaryDir directory;
        FileDialogWatcher dialogs(directory.filePath(QStringLiteral("new")));
        MessageBoxWatcher none(Qt::Key_Escape);
        item(QStringLiteral("saveItem")).trigger();
        QVERIFY(dialogs.shown());
        QVERIFY(!none.box().shown);
        QVERIFY(loadGameFile(directory.filePath(QStringLiteral("new.sorarito"))).game.has_value());
    }

    // Qt's dialog settings file is neither read nor written, whatever stands
    // where Qt would look for it.
    void theDialogsReadNoSettingsFile() {
        const QByteArray configuration = qgetenv("XDG_CONFIG_HOME");
        const QString settings =
            QString::fromLocal8Bit(configuration) + QStringLiteral("/QtProject.conf");
        QFile::remove(settings);
        QVERIFY(::mkfifo(QFile::encodeName(settings).constData(), 0600) == 0);
        {
            const HangGuard guard("a file dialog beside a FIFO");
            FileDialogWatcher open({});
            item(QStringLiteral("openItem")).trigger();
            QVERIFY(open.shown());
        }
        QFile::remove(settings);
        {
            // A serialised value that claims a list of a billion entries.
            writeFile(settings,
                      "[FileDialog]\nhistory=@Variant(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xff)\n");
            FileDialogWatcher open({});
            item(QStringLiteral("openItem")).trigger();
            QVERIFY(open.shown());
            QCOMPARE(
                contentsOf(settings),
                QByteArray("[FileDialog]\nhistory=@Variant(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xff)\n"));
            QFile::remove(settings);
        }
        QVERIFY(!QFile::exists(settings));
    }

    // A file name that is not UTF-8 is shown with replacement characters;
    // the path the dialog gives back finds the file all the same.
    void aChosenNameFindsTheFileAsItIsSpelt() {
        const QTemporaryDir directory;
        const std::string folder = localPath(directory.path()) + '/';
        const std::string latin1 = folder + "caf\xe9.sorarito";
        makeFile(latin1);
        const QString shown = directory.path() + QStringLiteral("/caf\uFFFD.sorarito");
        QCOMPARE(localPath(pathAsOnDisk(shown)), latin1);

        // Two names that read alike: neither is guessed.
        makeFile(folder + "x\xe9");
        makeFile(folder + "x\xe8");
        const QString alike = directory.path() + QStringLiteral("/x\uFFFD");
        QCOMPARE(pathAsOnDisk(alike), alike);

        const QString plain = directory.path() + QStringLiteral("/ソラリト.sorarito");
        QCOMPARE(pathAsOnDisk(plain), plain);
    }

    // When the game in progress cannot be kept, the player is told once, and
    // plays on.
    void aGameThatCannotBeKeptIsToldOnce() {
        window_.reset();
        QFile::remove(currentGamePath());
        QVERIFY(QDir().mkpath(currentGamePath()));  // a folder where the file would be
        openWindow();
        MessageBoxWatcher told(Qt::Key_Return);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(told.box().shown, 1000);  // told once the write failed
        QCOMPARE(told.box().title, QStringLiteral("続きから"));
        QVERIFY2(told.box().text.startsWith(
                     QStringLiteral("このゲームは続けられますが、次に起動したときには続きから遊べま"
                                    "せん。\n") +
                     QDir::toNativeSeparators(currentGamePath()) + QStringLiteral(": ")),
                 qPrintable(told.box().text));
        QVERIFY(timer().isActive());

        MessageBoxWatcher notAgain(Qt::Key_Return);
        start();
        press(1, 1);
        QTest::qWait(50);
        QVERIFY(!notAgain.box().shown);
        QVERIFY(QDir().rmdir(currentGamePath()));
    }

    // Without a data directory the game in progress is kept nowhere, and
    // the player is not told of it at each start: the program said so once.
    void withoutADataDirectoryNothingIsKeptOrTold() {
        Game game(random_, clock_);
        KeptGame kept{QString()};
        (void)game.startPuzzle();
        kept.follow(game);
        QVERIFY(!kept.keepForLater(game));
        QVERIFY(!kept.resumable());
        QVERIFY(!kept.startUpGames());
    }
};

}  // namespace

int runGameFileDialogsTests(int argc, char** argv) {
    GameFileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "game_file_dialogs_test.moc"
