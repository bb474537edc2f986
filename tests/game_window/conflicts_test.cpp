// "食い違いを表示": the viewing cells whose views the placed persons already
// rule out, framed red while the item is checked, and the option kept in the
// settings file; and the lit line of sight ending at its first person.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QTest>

#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

const QColor kRed(255, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kSightYellow(255, 255, 160);

// A level-0 puzzle: "＼" at (4, 8), "／" at (1, 4) and (4, 5); "Ａ" to "Ｅ" at
// (5, 8), (8, 6), (5, 2), (1, 5), (3, 1).
Board standardPuzzle() {
    Board board;
    board.set({4, 8}, kBackslashMirror);
    board.set({1, 4}, kSlashMirror);
    board.set({4, 5}, kSlashMirror);
    const Cell persons[] = {{5, 8}, {8, 6}, {5, 2}, {1, 5}, {3, 1}};
    for (std::size_t p = 0; p < std::size(persons); ++p) {
        board.set(persons[p], static_cast<CellCode>(kPersonA + p));
    }
    return board;
}

class ConflictsTest final : public GameWindowFixture {
    Q_OBJECT

    // With "Ａ" at (8, 1), where the right end of row 1 shows "Ｅ" and the
    // bottom of column 8 "Ｂ", and off the three lines that show "Ａ".
    const CellSet conflictsOfAAt81_ = {{4, 9}, {5, 9}, {8, 0}, {9, 1}, {9, 8}};

    QAction& option() { return item(QStringLiteral("showConflictsItem")); }

    QString keptOption() {
        return QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito"))
            .value(QStringLiteral("showConflicts"))
            .toString();
    }

    // The standard puzzle, pasted, with "Ａ" at (8, 1).
    void startWithAAt81() {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(puzzleId(publish(standardPuzzle()))));
        item(QStringLiteral("pastePuzzleItem")).trigger();
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().cellRect(cellIndex({8, 1})).center());
        QCOMPARE(caption(8, 1), QStringLiteral("Ａ"));
    }

    // How many of the pixels `inset` pixels inside the edge of cell (x, y),
    // all round it, are drawn in `colour`; and how many there are.
    int ringPixels(const Screenshot& shot, int x, int y, int inset, const QColor& colour) {
        const QRect ring = placeInClient(cellName(x, y)).adjusted(inset, inset, -inset, -inset);
        int found = 0;
        for (int px = ring.left(); px <= ring.right(); ++px) {
            for (int py = ring.top(); py <= ring.bottom(); ++py) {
                const bool onRing = px == ring.left() || px == ring.right() || py == ring.top() ||
                                    py == ring.bottom();
                found += onRing && shot.at(px, py) == colour ? 1 : 0;
            }
        }
        return found;
    }
    int ringLength(int x, int y, int inset) {
        const QSize side = placeInClient(cellName(x, y)).size() - QSize(2 * inset, 2 * inset);
        return 2 * (side.width() + side.height()) - 4;
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() {
        window_.reset();
        QSettings(QStringLiteral("sorarito"), QStringLiteral("sorarito")).clear();
    }

    // Off by default; the item's check follows the option, and the settings
    // file keeps it for the next window.
    void theOptionIsKeptForTheNextWindow() {
        QVERIFY(option().isCheckable());
        QVERIFY(!option().isChecked());
        option().trigger();
        QVERIFY(option().isChecked());
        QCOMPARE(keptOption(), QStringLiteral("true"));

        window_.reset();
        openWindow();
        QVERIFY(option().isChecked());
        startWithAAt81();
        QCOMPARE(cellsFramed(kRed), conflictsOfAAt81_);

        option().trigger();
        QVERIFY(!option().isChecked());
        QCOMPARE(keptOption(), QStringLiteral("false"));
        QCOMPARE(cellsFramed(kRed), CellSet());
        window_.reset();
        openWindow();
        QVERIFY(!option().isChecked());
    }

    // A conflicting viewing cell is framed red, two pixels wide along the
    // inside of its edge; the cursor's orange frame goes inside the red one.
    void aConflictingCellIsFramedRed() {
        startWithAAt81();
        QCOMPARE(cellsFramed(kRed), CellSet());
        option().trigger();
        QCOMPARE(cellsFramed(kRed), conflictsOfAAt81_);

        Screenshot shot = screenshot();
        for (const int inset : {0, 1}) {
            QCOMPARE(ringPixels(shot, 9, 1, inset, kRed), ringLength(9, 1, inset));
        }
        QCOMPARE(ringPixels(shot, 9, 1, 2, kRed), 0);
        QCOMPARE(ringPixels(shot, 0, 1, 0, kRed), 0);  // its view "Ｅ" can still be seen

        // From (1, 8) to (9, 8), then down to (9, 1).
        for (int step = 0; step < 15; ++step) {
            key(step < 8 ? Qt::Key_Right : Qt::Key_Down);
        }
        QCOMPARE(board().frames(cellIndex({9, 1})), (std::vector<QColor>{kRed, kOrange}));
        shot = screenshot();
        for (const int inset : {0, 1}) {
            QCOMPARE(ringPixels(shot, 9, 1, inset, kRed), ringLength(9, 1, inset));
        }
        for (const int inset : {2, 3}) {
            QCOMPARE(ringPixels(shot, 9, 1, inset, kOrange), ringLength(9, 1, inset));
        }
        QCOMPARE(ringPixels(shot, 9, 1, 4, kRed) + ringPixels(shot, 9, 1, 4, kOrange), 0);
    }

    // The line from the left of row 1 ends at "Ａ", the first person it
    // meets, and frames it red: its viewing cell shows "Ｅ".
    void theLitLineEndsAtItsFirstPerson() {
        startWithAAt81();
        pointAt(0, 1);
        CellSet row1;
        for (int x = 0; x <= 8; ++x) {
            row1.insert({x, 1});
        }
        QCOMPARE(cellsFilled(kSightYellow), row1);
        QCOMPARE(cellsFramed(kRed), CellSet({{8, 1}}));
        const Screenshot shot = screenshot();
        QCOMPARE(ringPixels(shot, 8, 1, 0, kRed), ringLength(8, 1, 0));

        pointAt(4, 4);
        QCOMPARE(cellsFilled(kSightYellow), CellSet());
        QCOMPARE(cellsFramed(kRed), CellSet());
    }
};

}  // namespace

int runConflictsTests(int argc, char** argv) {
    ConflictsTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "conflicts_test.moc"
