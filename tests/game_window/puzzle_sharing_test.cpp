// The game window's puzzle IDs: copied to the clipboard and pasted from it.
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {

namespace {

// Tells puzzles apart in two ways: by the captions on the board and by the ID that the copy item
// puts on the clipboard. Tests that paste set the clipboard themselves first.
class PuzzleSharingTest final : public GameWindowFixture {
    Q_OBJECT

    // Every shown cell's caption: the mirrors inside and the views around.
    QStringList boardCaptions() {
        // Captions are gathered in index order, so equal lists mean the same caption in the same
        // place. Corners are left out: 64 cells inside and 32 around give 96 entries.
        QStringList captions;
        for (int index = 0; index < kCellCount; ++index) {
            const Cell place = cellAt(index);
            if (!isCorner(place)) {
                captions << caption(place.x, place.y);
            }
        }
        return captions;
    }

    // Goes through the menu item as a player would, and so overwrites whatever the clipboard held.
    QString copiedId() {
        item(QStringLiteral("copyPuzzleItem")).trigger();
        return QGuiApplication::clipboard()->text();
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    // "今日の問題" starts today's puzzle of the level, the same at every
    // start of the day, with the ID it is shared by.
    void thePuzzleOfTheDayIsTodaysAtEveryStart() {
        item(QStringLiteral("m2b")).trigger();
        const QDate today = QDate::currentDate();
        // The expected ID is worked out from the engine alone: date and level give the seed, and
        // the same seed gives the same draws. The level, 1, goes into both the seed and the
        // generator and has to match the item "m2b" picked above.
        StandardRandom todaysDraws(
            puzzleOfTheDaySeed({today.year(), today.month(), today.day()}, 1));
        const std::string todays = puzzleId(publish(generatePuzzleWithOneAnswer(todaysDraws, 1)));
        item(QStringLiteral("dayPuzzleItem")).trigger();
        QVERIFY(timer().isActive());
        const QStringList shown = boardCaptions();
        QCOMPARE(copiedId().toStdString(), todays);
        // Another puzzle in between makes the second start build the day's puzzle again; otherwise
        // the old board could simply have stayed.
        key(Qt::Key_F2);
        QVERIFY(boardCaptions() != shown);
        item(QStringLiteral("dayPuzzleItem")).trigger();
        QCOMPARE(boardCaptions(), shown);
        QCOMPARE(copiedId().toStdString(), todays);
    }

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
        // Between 1 and 40 letters, digits, "_" or "-": the ID has no white space inside, so it
        // stays one word on a command line, and an empty clipboard fails here.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{1,40}$")).match(id).hasMatch(),
                 qPrintable(id));
        const QStringList shown = boardCaptions();

        // The new window plays the part of another player's; the ID and captions are copies and
        // outlive the old one.
        window_.reset();
        openWindow();
        if (how == "command line") {
            window_->startSharedPuzzle(id);
        } else {
            // The padded row wraps the ID in a space and a tab before, a line break and a space
            // after, which pasting has to ignore.
            QGuiApplication::clipboard()->setText(how == "paste" ? id : " \t" + id + "\n ");
            item(QStringLiteral("pastePuzzleItem")).trigger();
        }
        QCOMPARE(boardCaptions(), shown);
        QVERIFY(timer().isActive());
        // The start button and the level menu must show the level of the shared puzzle as well.
        QCOMPARE(button(QStringLiteral("kaisi")).text(), QStringLiteral("開始：上級"));
        QVERIFY(item(QStringLiteral("m2c")).isChecked());
        // In the padded row the clipboard still holds the white space, so equality shows that
        // copying wrote the bare ID.
        QCOMPARE(copiedId(), id);
    }

    void aStartUpBoxStandsOverItsShownWindow_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("title");
        QTest::newRow("an ID that is none") << "ソラリト"
                                            << "問題";
        QTest::newRow("a file that is no game") << "missing.sorarito"
                                                << "開く";
    }

    // What the command line gives waits for the window to stand on the
    // screen, so that the box telling what is wrong with it has its parent.
    void aStartUpBoxStandsOverItsShownWindow() {
        QFETCH(QString, given);
        const QTemporaryDir directory;
        // Replaces the window init has already opened, since here showAndStart has to do the
        // showing.
        window_ = std::make_unique<GameWindow>(random_, clock_);
        QWidget* parent = nullptr;
        bool parentExposed = false;
        MessageBoxWatcher watcher(Qt::Key_Return, [&] {
            parent = QApplication::activeModalWidget()->parentWidget();
            parentExposed = window_->windowHandle()->isExposed();
        });
        // The suffix decides which argument is given; the other stays empty. The file's path lies
        // in a new, empty directory, so nothing is there to open.
        if (given.endsWith(QStringLiteral(".sorarito"))) {
            window_->showAndStart(std::nullopt, directory.filePath(given));
        } else {
            window_->showAndStart(given, std::nullopt);
        }
        // No box yet when showAndStart returns: what was given is handled later, in the event loop
        // that QTRY_VERIFY runs, where the watcher's timer fires too.
        QVERIFY(!watcher.box().shown);
        QTRY_VERIFY(watcher.box().shown);
        QTEST(watcher.box().title, "title");
        QCOMPARE(parent, window_.get());
        QVERIFY(parentExposed);
    }

    void anUnreadableTextChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("ソラリト");
        // Every character is one an ID may have, so this text departs from an ID's form by its
        // length alone.
        QTest::newRow("long") << QString(100000, QLatin1Char('A'));
    }

    void anUnreadableTextChangesNothing() {
        QFETCH(QString, text);
        // Starts a puzzle first, so that there is a board the refused text could have changed.
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        const QStringList shown = boardCaptions();
        QGuiApplication::clipboard()->setText(text);
        // Has to exist before the trigger, which does not return until the watcher has closed the
        // modal box.
        MessageBoxWatcher watcher(Qt::Key_Return);
        item(QStringLiteral("pastePuzzleItem")).trigger();
        QCOMPARE(watcher.box().title, QStringLiteral("問題"));
        QCOMPARE(watcher.box().text, QStringLiteral("この文字列は問題として読めません。"));
        QCOMPARE(watcher.box().icon, QMessageBox::Warning);
        QCOMPARE(watcher.box().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boardCaptions(), shown);
    }
};

}  // namespace

// Like the other runners, it creates no QApplication and passes on QTest's result, nonzero if a
// test failed.
int runPuzzleSharingTests(int argc, char** argv) {
    PuzzleSharingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "puzzle_sharing_test.moc"
