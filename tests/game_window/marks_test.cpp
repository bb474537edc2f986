// The "nobody here" marks in the game window: the key X, the mark mode's item
// and key M, and the "×" the board draws.
#include <QAction>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

// How far a mark's arms reach from the cell's middle pixel, in pixels.
constexpr int kMarkReach = 4;

class MarksTest final : public GameWindowFixture {
    Q_OBJECT

    void start() { QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton); }

    // An empty inner cell of the shown puzzle, without a mark.
    Cell freeCell() {
        for (int y = 8; y >= 1; --y) {
            for (int x = 1; x <= 8; ++x) {
                if (caption(x, y).isEmpty() && !marked({x, y})) {
                    return {x, y};
                }
            }
        }
        return {1, 1};
    }

    // Moves the cursor from where a new window has it, (1, 8), to the inner
    // cell `cell`.
    void cursorTo(Cell cell) {
        for (int x = 1; x < cell.x; ++x) {
            key(Qt::Key_Right);
        }
        for (int y = 8; y > cell.y; --y) {
            key(Qt::Key_Down);
        }
    }

    bool marked(Cell cell) { return board().marked(cellIndex(cell)); }
    bool markModeChecked() { return item(QStringLiteral("markModeItem")).isChecked(); }

    // The board drawn into an image of `ratio` device pixels a pixel, and the
    // device pixels of cell `cell` in it.
    QImage boardImage(qreal ratio) {
        QImage image(board().size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        board().render(&image);
        return image;
    }
    QRect devicePixels(Cell cell, qreal ratio) {
        const QRect place = board().cellRect(cellIndex(cell));
        return {(QPointF(place.topLeft()) * ratio).toPoint(), place.size() * ratio};
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    void keyXMarksTheCursorsCellWithoutChangingItsCaption() {
        start();
        const Cell cell = freeCell();
        cursorTo(cell);
        key(Qt::Key_X);
        QVERIFY(marked(cell));
        QCOMPARE(caption(cell.x, cell.y), QString());
        QVERIFY(item(QStringLiteral("undoItem")).isEnabled());
        key(Qt::Key_X, Qt::ShiftModifier);
        QVERIFY(!marked(cell));
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(marked(cell));

        // A person placed there takes the mark.
        key(Qt::Key_Space);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(!marked(cell));
    }

    // The item's check mark shows the game's mode, whichever of the item and
    // the key turned it; a start turns it off.
    void theItemAndKeyMMirrorTheMarkMode() {
        QAction& mode = item(QStringLiteral("markModeItem"));
        QVERIFY(mode.isCheckable());
        mode.trigger();  // refused before a puzzle
        QVERIFY(!markModeChecked());
        key(Qt::Key_M);
        QVERIFY(!markModeChecked());

        start();
        key(Qt::Key_M);
        QVERIFY(markModeChecked());
        mode.trigger();
        QVERIFY(!markModeChecked());
        mode.trigger();
        QVERIFY(markModeChecked());

        // A left press marks, a right press places.
        const Cell cell = freeCell();
        press(cell.x, cell.y);
        QVERIFY(marked(cell));
        QCOMPARE(caption(cell.x, cell.y), QString());
        press(cell.x, cell.y, Qt::RightButton);
        QCOMPARE(caption(cell.x, cell.y), QStringLiteral("Ａ"));
        QVERIFY(!marked(cell));

        key(Qt::Key_F2);
        QVERIFY(!markModeChecked());
        key(Qt::Key_M);
        MessageBoxWatcher entry(Qt::Key_Return);
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        QVERIFY(entry.box().shown);
        QVERIFY(!markModeChecked());
    }

    // While the mode is on, the pointer over the board is a cross, and the
    // empty cell under it shows the mark a press would make, faint: each
    // pixel of the mark a paler grey, between the cell's fill and the mark's.
    // The press makes the mark; the mode's end takes the cross away.
    void theMarkModeShowsOnTheBoard() {
        start();
        const Cell cell = freeCell();
        pointAt(cell.x, cell.y);
        QCOMPARE(board().cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(board().markPreview(), std::nullopt);
        const QImage plain = boardImage(1);

        key(Qt::Key_M);
        QCOMPARE(board().cursor().shape(), Qt::CrossCursor);
        QCOMPARE(board().markPreview(), cellIndex(cell));
        const QImage previewed = boardImage(1);
        QTest::mouseClick(&board(), Qt::LeftButton, {}, board().cellRect(cellIndex(cell)).center());
        QVERIFY(marked(cell));
        QCOMPARE(board().markPreview(), std::nullopt);
        const QImage markedImage = boardImage(1);

        const QRect pixels = devicePixels(cell, 1);
        const QColor fill = plain.pixelColor(pixels.topLeft());
        int faintPixels = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor mark = markedImage.pixelColor(x, y);
                const QColor faint = previewed.pixelColor(x, y);
                if (mark == fill) {
                    QCOMPARE(faint, fill);
                    continue;
                }
                ++faintPixels;
                for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
                    const int low = std::min((mark.*channel)(), (fill.*channel)());
                    const int high = std::max((mark.*channel)(), (fill.*channel)());
                    QVERIFY((faint.*channel)() >= low && (faint.*channel)() <= high);
                }
                QVERIFY(faint != mark && faint != fill);
            }
        }
        QVERIFY(faintPixels > 0);

        // Another empty cell is previewed in turn; none once the mode is off.
        const Cell next = freeCell();
        pointAt(next.x, next.y);
        QCOMPARE(board().markPreview(), cellIndex(next));
        key(Qt::Key_M);
        QCOMPARE(board().cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(board().markPreview(), std::nullopt);
    }

    void theMarkIsASharpGreyCrossAtEachRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }

    // A "×" centred in the cell: each pixel of the cell is its fill or the
    // one grey of the mark, never a blend of them; the grey lies along the
    // two diagonals of a small square in the middle, reaching its corners,
    // each stroke a pixel of the window wide.
    void theMarkIsASharpGreyCrossAtEachRatio() {
        QFETCH(qreal, ratio);
        start();
        key(Qt::Key_M);
        const Cell cell = freeCell();
        const QImage unmarked = boardImage(ratio);
        press(cell.x, cell.y);
        QVERIFY(marked(cell));
        const QColor fill = this->fill(cell.x, cell.y);
        const QImage image = boardImage(ratio);
        const QRect pixels = devicePixels(cell, ratio);
        QVERIFY(image.copy(pixels) != unmarked.copy(pixels));

        std::optional<QColor> grey;
        QRect greyPixels;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour == fill) {
                    continue;
                }
                if (!grey) {
                    grey = colour;
                }
                QVERIFY2(
                    colour == *grey,
                    qPrintable(
                        QStringLiteral("a blend at %1,%2: %3").arg(x).arg(y).arg(colour.name())));
                greyPixels |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(grey.has_value());
        QVERIFY(grey->red() == grey->green() && grey->green() == grey->blue());
        QVERIFY(grey->red() > 0 && grey->red() < 255);  // neither black nor white

        const int side = qRound((2 * kMarkReach + 1) * ratio);
        QCOMPARE(greyPixels.size(), QSize(side, side));
        QCOMPARE(greyPixels.center() - pixels.center(), QPoint());

        // Every grey pixel is within a stroke's width of a diagonal, and every
        // row of the square holds both strokes, as wide as the ratio makes them.
        const int width = qRound(ratio);
        const QPoint corner = greyPixels.topLeft();
        const int last = side - 1;
        const auto isGrey = [&](int x, int y) {
            return image.pixelColor(corner.x() + x, corner.y() + y) == *grey;
        };
        for (int y = 0; y <= last; ++y) {
            int falling = 0;  // "＼"
            int rising = 0;   // "／"
            for (int x = 0; x <= last; ++x) {
                if (!isGrey(x, y)) {
                    continue;
                }
                const bool onFalling = std::abs(x - y) < width;
                const bool onRising = std::abs(x - (last - y)) < width;
                QVERIFY2(onFalling || onRising,
                         qPrintable(QStringLiteral("off the cross at %1,%2").arg(x).arg(y)));
                falling += onFalling ? 1 : 0;
                rising += onRising ? 1 : 0;
            }
            QVERIFY(falling >= 1 && rising >= 1);
        }
        for (int x = 0; x < width; ++x) {
            QVERIFY(isGrey(x, 0) && isGrey(last - x, 0));  // the arms' top ends
        }
        QVERIFY(!isGrey(last / 2, 0) && !isGrey(0, last / 2));  // no "+" and no box

        // The window's own painting, at its screen's ratio, is the same.
        const Screenshot shot = screenshot();
        if (shot.ratio == ratio) {
            const QPoint inClient = (QPointF(board().pos()) * ratio).toPoint();
            QCOMPARE(shot.image.copy(pixels.translated(inClient)), image.copy(pixels));
        }
    }
};

}  // namespace

int runMarksTests(int argc, char** argv) {
    MarksTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "marks_test.moc"
