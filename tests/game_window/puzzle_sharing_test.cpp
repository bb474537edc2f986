// The game window's puzzle IDs: copied to the clipboard, pasted from it and
// given on the command line.
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

#include "game_window/command_line.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {

namespace {

class PuzzleSharingTest final : public GameWindowFixture {
    Q_OBJECT

    // Every shown cell's caption: the mirrors inside and the views around.
    QStringList boardCaptions() {
        QStringList captions;
        for (int index = 0; index < kCellCount; ++index) {
            const Cell place = cellAt(index);
            if (!isCorner(place)) {
                captions << caption(place.x, place.y);
            }
        }
        return captions;
    }

    QString copiedId() {
        item(QStringLiteral("copyPuzzleItem")).trigger();
        return QGuiApplication::clipboard()->text();
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    void aCopiedIdStartsTheSamePuzzleElsewhere_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pasted") << "paste";
        QTest::newRow("pasted amid white space") << "paste with spaces";
        QTest::newRow("on the command line") << "command line";
    }

    void aCopiedIdStartsTheSamePuzzleElsewhere() {
        QFETCH(QString, how);
        item(QStringLiteral("m2c")).trigger();  // a level-2 puzzle
        const QString id = copiedId();
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{1,40}$")).match(id).hasMatch(),
                 qPrintable(id));
        const QStringList shown = boardCaptions();

        window_.reset();
        openWindow();
        if (how == "command line") {
            window_->startSharedPuzzle(id);
        } else {
            QGuiApplication::clipboard()->setText(how == "paste" ? id : " \t" + id + "\n ");
            item(QStringLiteral("pastePuzzleItem")).trigger();
        }
        QCOMPARE(boardCaptions(), shown);
        QVERIFY(timer().isActive());
        QCOMPARE(button(QStringLiteral("kaisi")).text(), QStringLiteral("開始：上級"));
        QVERIFY(item(QStringLiteral("m2c")).isChecked());
        QCOMPARE(copiedId(), id);
    }

    void anUnreadableTextChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("ソラリト");
        QTest::newRow("long") << QString(100000, QLatin1Char('A'));
    }

    void anUnreadableTextChangesNothing() {
        QFETCH(QString, text);
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        const QStringList shown = boardCaptions();
        QGuiApplication::clipboard()->setText(text);
        MessageBoxWatcher watcher(Qt::Key_Return);
        item(QStringLiteral("pastePuzzleItem")).trigger();
        QCOMPARE(watcher.box().title, QStringLiteral("問題"));
        QCOMPARE(watcher.box().text, QStringLiteral("この文字列は問題として読めません。"));
        QCOMPARE(watcher.box().icon, QMessageBox::Warning);
        QCOMPARE(watcher.box().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boardCaptions(), shown);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");  // -1: the game starts
        QTest::addColumn<bool>("toStandardError");
        QTest::addColumn<QString>("printed");  // a part of what is printed
        QTest::addColumn<QString>("puzzleId");
        QTest::newRow("nothing") << QStringList{"sorarito"} << -1 << false << ""
                                 << "";
        QTest::newRow("an ID") << QStringList{"sorarito", "SAbc"} << -1 << false << ""
                               << "SAbc";
        QTest::newRow("Qt's own options")
            << QStringList{"sorarito", "-style", "fusion", "-reverse", "SAbc"} << -1 << false << ""
            << "SAbc";
        QTest::newRow("--help") << QStringList{"sorarito", "--help"} << 0 << false
                                << "[options] [ID]"
                                << "";
        QTest::newRow("-h") << QStringList{"sorarito", "-h"} << 0 << false << "Show the version."
                            << "";
        QTest::newRow("--version")
            << QStringList{"sorarito", "--version"} << 0 << false << "sorarito "
            << "";
        QTest::newRow("an unknown option")
            << QStringList{"sorarito", "--bogus", "SAbc"} << 2 << true << "Unknown option 'bogus'."
            << "";
        QTest::newRow("two IDs") << QStringList{"sorarito", "SAbc", "SDef"} << 2 << true
                                 << "Only one puzzle ID"
                                 << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(bool, toStandardError);
        QFETCH(QString, printed);
        QFETCH(QString, puzzleId);
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
        const CommandLine read = readCommandLine(arguments);
        QCoreApplication::setApplicationName(name);
        QCOMPARE(read.exitStatus.value_or(-1), exitStatus);
        QCOMPARE(read.outputIsError, toStandardError);
        QVERIFY2(read.output.contains(printed), qPrintable(read.output));
        QCOMPARE(read.output.isEmpty(), printed.isEmpty());
        QCOMPARE(read.puzzleId.value_or(QString()), puzzleId);
    }
};

}  // namespace

int runPuzzleSharingTests(int argc, char** argv) {
    PuzzleSharingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "puzzle_sharing_test.moc"
