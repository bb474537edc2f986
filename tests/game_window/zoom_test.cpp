// The window's sizes of "表示": every control, font, cell, gap and frame drawn
// at the zoom from its 100 % size, the game going on meanwhile, the size kept for
// the next window, and the results and help windows opened at it.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "board_view/board_words.h"
#include "game_window/game_texts.h"
#include "help_window/help_window.h"
#include "results_window/results_window.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"
#include "translations/user_language.h"
#include "window_common/japanese_font.h"
#include "window_common/text_fit.h"
#include "window_common/zoom.h"

namespace sorarito::test {

namespace {

const QColor kOrange(255, 128, 0);

Zoom zoomOf(int percent) {
    return Zoom::fromText(std::to_string(percent));
}

// The mean over the three channels of |a - b|.
int difference(QRgb a, QRgb b) {
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
            std::abs(qBlue(a) - qBlue(b))) /
           3;
}

// Each pixel the mean of the 3 × 3 pixels around it, where they exist.
QImage smoothed(const QImage& image) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage smooth(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (source.valid(x + dx, y + dy)) {
                        const QRgb pixel = source.pixel(x + dx, y + dy);
                        red += qRed(pixel);
                        green += qGreen(pixel);
                        blue += qBlue(pixel);
                        ++count;
                    }
                }
            }
            smooth.setPixel(x, y, qRgb(red / count, green / count, blue / count));
        }
    }
    return smooth;
}

// How far a drawing at a larger size is from the drawing at 100 % of the
// same thing: brought back to 100 %, both smoothed, the mean
// difference per channel and pixel.
int meanDifference(const QImage& normal, const QImage& zoomed) {
    const QImage a = smoothed(normal);
    const QImage b =
        smoothed(zoomed.scaled(normal.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += difference(a.pixel(x, y), b.pixel(x, y));
        }
    }
    return static_cast<int>(sum / std::max(1LL, static_cast<long long>(a.width()) * a.height()));
}

class ZoomTest final : public GameWindowFixture {
    Q_OBJECT

    QWidget& client() { return control<QWidget>(QStringLiteral("client")); }

    // Through the view menu's items, from 100 % up.
    void zoomTo(int percent) {
        item(QStringLiteral("normalSizeItem")).trigger();
        for (const int size : Zoom::kPercents) {
            if (size == percent) {
                break;
            }
            item(QStringLiteral("zoomInItem")).trigger();
        }
        QCOMPARE(client().width(), zoomOf(percent).pixels(440));
    }

    // Every control's name, place in the client, size, font, caption and
    // visibility, and every board element's name, place and font.
    QStringList layout() {
        QStringList lines;
        QList<QWidget*> controls = client().findChildren<QWidget*>();
        controls.prepend(&client());
        for (const QWidget* control : controls) {
            const auto* label = qobject_cast<const QLabel*>(control);
            const auto* button = qobject_cast<const QPushButton*>(control);
            lines << QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8")
                         .arg(control->objectName())
                         .arg(control->mapTo(&client(), QPoint()).x())
                         .arg(control->mapTo(&client(), QPoint()).y())
                         .arg(control->width())
                         .arg(control->height())
                         .arg(control->font().toString(), label != nullptr    ? label->text()
                                                          : button != nullptr ? button->text()
                                                                              : QString())
                         .arg(control->isVisible() ? 1 : 0);
        }
        for (int position = 0; position < BoardView::kElementCount; ++position) {
            const QRect place = board().elementRect(position);
            lines << QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(board().elementName(position))
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(board().elementFont(position).toString());
        }
        lines << QStringLiteral("window %1x%2").arg(window_->width()).arg(window_->height());
        return lines;
    }

    // A puzzle in play with a person placed, "Ｃ" selected, a free cell of
    // row 8 marked and the cursor's frame shown on the viewing cell (1, 9).
    void playAPuzzle() {
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        const Cell free = [this] {
            for (int x = 1; x <= 8; ++x) {
                if (caption(x, 4).isEmpty()) {
                    return Cell{x, 4};
                }
            }
            return Cell{};
        }();
        press(free.x, free.y);
        QTest::mouseClick(&button(QStringLiteral("kigou2")), Qt::LeftButton);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Up to the top ring, then left along it to the corner (0, 9), which
        // stops the cursor.
        const auto cursorToTheCorner = [this] {
            for (int i = 0; i < kBoardSize; ++i) {
                key(Qt::Key_Up);
            }
            for (int i = 0; i < kBoardSize; ++i) {
                key(Qt::Key_Left);
            }
        };
        cursorToTheCorner();
        key(Qt::Key_Down);
        for (int x = 1; !caption(x, 8).isEmpty(); ++x) {
            key(Qt::Key_Right);
        }
        key(Qt::Key_X);
        cursorToTheCorner();
        QVERIFY(!board().frames(cellIndex({1, 9})).empty());
    }

    // The marked cell.
    Cell markedCell() {
        for (int x = 1; x <= 8; ++x) {
            if (board().marked(cellIndex({x, 8}))) {
                return {x, 8};
            }
        }
        return {};
    }

    // The window as the player sees it after the layout has settled.
    Screenshot drawn() {
        QCoreApplication::processEvents();
        return screenshot();
    }

    // Where each control and each board element stands in the client, as
    // far as the client shows it, by name.
    std::map<QString, QRect> shownPlaces() {
        std::map<QString, QRect> places;
        for (const QWidget* control : client().findChildren<QWidget*>()) {
            if (control->isVisible() && control != &board()) {
                places[control->objectName()] = control->geometry() & client().rect();
            }
        }
        for (int position = 0; position < BoardView::kElementCount; ++position) {
            if (BoardView::isElementShown(position)) {
                places[board().elementName(position)] =
                    board().elementRect(position).translated(board().pos());
            }
        }
        return places;
    }

  private slots:
    void init() { openWindow(); }

    // The next window starts at 100 %.
    void cleanup() {
        item(QStringLiteral("normalSizeItem")).trigger();
        window_.reset();
    }

    // Ctrl++ (or Ctrl+=) and Ctrl+- go one size up or down and stop at the
    // ends, where their item is disabled; Ctrl+0 comes back to 100 %.
    void theKeysStepThroughTheSizes() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        const auto shown = [this] {
            return QStringLiteral("%1 %2%3")
                .arg(client().width())
                .arg(item(QStringLiteral("zoomInItem")).isEnabled() ? "+" : "")
                .arg(item(QStringLiteral("zoomOutItem")).isEnabled() ? "-" : "");
        };
        QStringList sizes{shown()};
        for (int step = 0; step < 6; ++step) {
            key(step % 2 == 0 ? Qt::Key_Plus : Qt::Key_Equal, Qt::ControlModifier);
            sizes << shown();
        }
        QCOMPARE(sizes, QStringList({"440 +", "550 +-", "660 +-", "880 +-", "1100 +-", "1320 -",
                                     "1320 -"}));
        key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(shown(), QStringLiteral("1100 +-"));
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(shown(), QStringLiteral("440 +"));
        key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(shown(), QStringLiteral("440 +"));
        QVERIFY(item(QStringLiteral("normalSizeItem")).isEnabled());
    }

    void everySizeDrawsTheNormalSizeLarger_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : Zoom::kPercents) {
            if (percent != 100) {
                QTest::newRow(qPrintable(QString::number(percent))) << percent;
            }
        }
    }

    // The client at each size, brought back to 100 %, is the drawing at
    // 100 %, and so is each control and each board element: it stands where
    // it stands at 100 %, as much larger, and nothing of it is
    // clipped, left behind or out of place. The window takes the client's
    // size, below the menu bar.
    void everySizeDrawsTheNormalSizeLarger() {
        QFETCH(int, percent);
        playAPuzzle();
        const Screenshot normal = drawn();
        const std::map<QString, QRect> normalPlaces = shownPlaces();
        zoomTo(percent);
        const Screenshot zoomed = drawn();
        const std::map<QString, QRect> zoomedPlaces = shownPlaces();
        const Zoom zoom = zoomOf(percent);
        QCOMPARE(client().size(), QSize(zoom.pixels(440), zoom.pixels(351)));
        QTRY_COMPARE(window_->size(), client().size() + QSize(0, window_->menuBar()->height()));
        QCOMPARE(zoomed.image.size(), client().size() * zoomed.ratio);
        const int whole = meanDifference(normal.image, zoomed.image);
        QVERIFY2(whole <= 3, qPrintable(QStringLiteral("the client differs by %1").arg(whole)));

        QCOMPARE(zoomedPlaces.size(), normalPlaces.size());
        const int leeway = zoom.pixels(3);
        const auto device = [](const QRect& place, qreal ratio) {
            return QRect((QRectF(place).topLeft() * ratio).toPoint(),
                         (QSizeF(place.size()) * ratio).toSize());
        };
        for (const auto& [name, place] : normalPlaces) {
            const QRect larger = zoomedPlaces.at(name);
            const QRect expected = zoom.pixels(place);
            const QPoint away = larger.topLeft() - expected.topLeft();
            const QSize grown = larger.size() - expected.size();
            QVERIFY2(std::abs(away.x()) <= leeway && std::abs(away.y()) <= leeway &&
                         std::abs(grown.width()) <= leeway && std::abs(grown.height()) <= leeway,
                     qPrintable(QStringLiteral("%1 stands at %2,%3 %4x%5")
                                    .arg(name)
                                    .arg(larger.x())
                                    .arg(larger.y())
                                    .arg(larger.width())
                                    .arg(larger.height())));
            const int difference = meanDifference(normal.image.copy(device(place, normal.ratio)),
                                                  zoomed.image.copy(device(larger, zoomed.ratio)));
            // The style draws a button's bevel as thin at every size.
            const int tolerance = client().findChild<QPushButton*>(name) != nullptr ? 26 : 20;
            QVERIFY2(difference <= tolerance,
                     qPrintable(QStringLiteral("%1 differs by %2").arg(name).arg(difference)));
        }
    }

    // The cursor's frame along the inside of the cell is 2 pixels wide at
    // 100 %, and as much wider as the cell; the mark's "×" is 9
    // pixels square, its strokes a pixel wide, and as much larger.
    void theFramesAndMarksGrowWithTheCells_data() { everySizeDrawsTheNormalSizeLarger_data(); }

    void theFramesAndMarksGrowWithTheCells() {
        QFETCH(int, percent);
        playAPuzzle();
        zoomTo(percent);
        const int width = zoomOf(percent).pixels(2);
        const Screenshot shot = drawn();
        const QColor fill = board().fill(cellIndex({1, 9}));
        const QRect cell = placeInClient(cellName(1, 9));
        QCOMPARE(cell.size(), zoomOf(percent).pixels(QSize(25, 25)));
        const int middle = cell.center().y();
        QCOMPARE(shot.at(cell.left() + width - 1, middle), kOrange);
        QCOMPARE(shot.at(cell.left() + width, middle), fill);
        QCOMPARE(shot.at(cell.right() - width + 1, middle), kOrange);
        QCOMPARE(shot.at(cell.right() - width, middle), fill);

        const QRect marked = placeInClient(cellName(markedCell().x, markedCell().y));
        const QRect pixels((QPointF(marked.topLeft()) * shot.ratio).toPoint(),
                           (QSizeF(marked.size()) * shot.ratio).toSize());
        const QColor grey(96, 96, 96);
        QRect greyPixels;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (shot.image.pixelColor(x, y) == grey) {
                    greyPixels |= QRect(x, y, 1, 1);
                }
            }
        }
        const int side = qRound((2 * zoomOf(percent).pixels(4) + 1) * shot.ratio);
        QCOMPARE(greyPixels.size(), QSize(side, side));
        // A quarter down the square, the falling stroke crosses the row alone.
        const int row = greyPixels.top() + side / 4;
        int left = greyPixels.left();
        while (shot.image.pixelColor(left, row) != grey) {
            ++left;
        }
        int stroke = 0;
        while (shot.image.pixelColor(left + stroke, row) == grey) {
            ++stroke;
        }
        QCOMPARE(stroke, qRound(zoomOf(percent).pixels(1) * shot.ratio));
    }

    // Whatever the size and the language, no caption is wider than the
    // room its control gives it, nor higher than the control. (The
    // translator leaves with the test.)
    void everyTextFitsItsControl_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    void everyTextFitsItsControl() {
        QFETCH(bool, english);
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(kTranslationsDirectory + QStringLiteral("/sorarito_en.qm")));
            QCoreApplication::installTranslator(&translator);
            window_.reset();
            openWindow();
        }
        const auto fits = [](const QWidget& control, const QString& text) {
            const QFontMetrics metrics(control.font());
            return metrics.horizontalAdvance(text) <= textRoom(control) &&
                   metrics.height() <= control.height();
        };
        for (const int percent : Zoom::kPercents) {
            zoomTo(percent);
            const QString size = QString::number(percent) + " ";
            const QWidget& start = button(QStringLiteral("kaisi"));
            for (int level = 0; level < kLevelCount; ++level) {
                QVERIFY2(fits(start, startCaption(level)), qPrintable(size + startCaption(level)));
            }
            for (const QWidget* control : client().findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(control);
                const auto* button = qobject_cast<const QPushButton*>(control);
                const QString text = label != nullptr    ? label->text()
                                     : button != nullptr ? button->text()
                                                         : QString();
                QVERIFY2(fits(*control, text), qPrintable(size + control->objectName()));
            }
            // A cell's caption is drawn centred on its cell, its line higher than
            // the cell; the glyphs themselves reach a pixel past its edge at
            // 100 % (the mirrors' tops), and no further at any size. The board
            // never shows the finish mark.
            const QFontMetrics cellMetrics(board().font());
            const QRect cell(QPoint(), board().cellRect(cellIndex({1, 1})).size());
            const int reach = zoomOf(percent).pixels(1);
            for (CellCode code = kPersonA; code <= kBackslashMirror; ++code) {
                const QRect line =
                    cellMetrics.boundingRect(cell, Qt::AlignCenter, symbolText(code));
                const QRect glyphs =
                    cellMetrics.tightBoundingRect(symbolText(code))
                        .translated(line.left(), line.top() + cellMetrics.ascent());
                QVERIFY2(cell.adjusted(-reach, -reach, reach, reach).contains(glyphs),
                         qPrintable(size + symbolText(code)));
            }
        }
    }

    // Zooming in and back leaves every control, font and pixel as it was.
    void theNormalSizeComesBackPixelForPixel() {
        playAPuzzle();
        const QStringList before = layout();
        const QImage drawnBefore = drawn().image;
        zoomTo(300);
        item(QStringLiteral("zoomOutItem")).trigger();
        item(QStringLiteral("normalSizeItem")).trigger();
        QTRY_COMPARE(window_->size(), QSize(440, 351 + window_->menuBar()->height()));
        QCOMPARE(layout(), before);
        QCOMPARE(drawn().image, drawnBefore);
    }

    // The size is kept: the next window starts laid out as this one was
    // zoomed to it.
    void theNextWindowStartsAtTheSize_data() { everySizeDrawsTheNormalSizeLarger_data(); }

    void theNextWindowStartsAtTheSize() {
        QFETCH(int, percent);
        zoomTo(percent);
        QCoreApplication::processEvents();
        const QStringList zoomed = layout();
        window_.reset();
        openWindow();
        QCOMPARE(layout(), zoomed);
        QCOMPARE(item(QStringLiteral("zoomInItem")).isEnabled(), percent != 300);
        QVERIFY(item(QStringLiteral("zoomOutItem")).isEnabled());
    }

    // A new size changes nothing of the game: the board, the selection,
    // the readouts, the clock and its timer go on as they were.
    void theGameGoesOnAtTheNewSize() {
        playAPuzzle();
        clock_.now += 75;
        QTRY_COMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:01:15"));
        QStringList before;
        for (int index = 0; index < kCellCount; ++index) {
            before << board().caption(index) + board().fill(index).name();
        }
        const QString readout = label(QStringLiteral("kix0")).text();
        QCOMPARE(button(QStringLiteral("kigou2")).font().pointSizeF(), 16.0);

        zoomTo(250);
        QStringList after;
        for (int index = 0; index < kCellCount; ++index) {
            after << board().caption(index) + board().fill(index).name();
        }
        QCOMPARE(after, before);
        QCOMPARE(label(QStringLiteral("kix0")).text(), readout);
        QCOMPARE(button(QStringLiteral("kigou2")).font().pointSizeF(), zoomOf(250).points(16));
        QCOMPARE(button(QStringLiteral("kigou0")).font().pointSizeF(), zoomOf(250).points(12));
        QVERIFY(!board().frames(cellIndex({1, 9})).empty());
        QVERIFY(timer().isActive());
        QCOMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:01:15"));
        QCOMPARE(label(QStringLiteral("jikan")).size(), label(QStringLiteral("jikan")).sizeHint());
        clock_.now += 1;
        QTRY_COMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:01:16"));
    }

    // A line lit by the pointer names a cell that has moved away from it.
    void aNewSizePutsOutThePointersLine() {
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        pointAt(3, 0);
        QVERIFY(!cellsFilled(cellFill({3, 0}, true)).empty());
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(client().width(), zoomOf(125).pixels(440));
        QCOMPARE(cellsFilled(cellFill({3, 0}, true)), CellSet());
    }

    // The menus, the message boxes (the key list among them) and the file
    // dialog draw their texts at 9 points at the design's size, and as much
    // larger as the window; no line of the key list wraps.
    void theMenusBoxesAndDialogsFollowTheSize_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : Zoom::kPercents) {
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
        }
    }

    void theMenusBoxesAndDialogsFollowTheSize() {
        QFETCH(int, percent);
        zoomTo(percent);
        const QFont expected = windowTextFont(zoomOf(percent));
        QCOMPARE(expected.pointSizeF(), zoomOf(percent).points(9));
        QCOMPARE(window_->menuBar()->font(), expected);
        const QList<QAction*> menus = window_->menuBar()->actions();
        QCOMPARE(menus.size(), 6);
        for (const QAction* menu : menus) {
            QCOMPARE(menu->menu()->font(), expected);
        }

        int keyListWidth = 0;
        int keyListRoom = 0;
        MessageBoxWatcher keys(Qt::Key_Return, [&] {
            const auto* label = QApplication::activeModalWidget()->findChild<QLabel*>(
                QStringLiteral("qt_msgbox_label"));
            keyListWidth =
                QFontMetrics(label->font()).boundingRect(QRect(), 0, label->text()).width();
            keyListRoom = label->width();
        });
        item(QStringLiteral("keyListItem")).trigger();
        QVERIFY(keys.box().shown);
        QCOMPARE(keys.box().font, expected);
        QVERIFY2(keyListWidth <= keyListRoom,
                 qPrintable(QStringLiteral("%1 > %2").arg(keyListWidth).arg(keyListRoom)));

        QFont dialogFont;
        QTimer::singleShot(0, this, [&dialogFont] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialogFont = dialog->font();
            dialog->reject();
        });
        item(QStringLiteral("openItem")).trigger();
        QCOMPARE(dialogFont, expected);
    }

    // The results and help windows open at the game window's size.
    void theOtherWindowsOpenAtTheSize() {
        zoomTo(200);
        QSize resultsSize;
        QTimer::singleShot(0, this, [&resultsSize] {
            QTRY_VERIFY(qobject_cast<ResultsWindow*>(QApplication::activeModalWidget()));
            QWidget* results = QApplication::activeModalWidget();
            resultsSize = results->size();
            results->close();
        });
        QTest::mouseClick(&button(QStringLiteral("itiran")), Qt::LeftButton);
        QCOMPARE(resultsSize, QSize(544, 738));

        item(QStringLiteral("m4a")).trigger();
        HelpWindow* help = nullptr;
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<HelpWindow*>(topLevel); found && found->isVisible()) {
                help = found;
            }
        }
        QVERIFY(help != nullptr);
        QCOMPARE(help->size(), QSize(678, 754));
        // Open, it follows the game window's new size.
        item(QStringLiteral("normalSizeItem")).trigger();
        QCOMPARE(help->size(), QSize(339, 377));
        // Hidden and shown again at another size, it takes that one.
        help->hide();
        zoomTo(200);
        item(QStringLiteral("m4a")).trigger();
        QCOMPARE(help->size(), QSize(678, 754));
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int runZoomTests(int argc, char** argv) {
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "zoom_test.moc"
