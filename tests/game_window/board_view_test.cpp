// The board display drawn by one widget: its pixels against labels showing
// what the rules decided, its presses and pointing, and what accessibility
// tools see of its elements.
#include "game_window/board_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/sight.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"
#include "window_common/japanese_font.h"

namespace sorarito::test {

namespace {

const QColor kOrange(255, 128, 0);
const QColor kSightYellow(255, 255, 160);

// The design's place of cell (x, y) in the client area.
QRect designPlace(Cell cell) {
    return {32 + cell.x * 28, 288 - cell.y * 28, 25, 25};
}

// A composed puzzle of three mirrors, every person seen from somewhere.
const std::map<std::pair<int, int>, CellCode> kMirrors = {
    {{4, 7}, kSlashMirror}, {{2, 6}, kBackslashMirror}, {{5, 8}, kSlashMirror}};
const std::map<std::pair<int, int>, CellCode> kPersons = {
    {{4, 8}, 1}, {{7, 3}, 2}, {{5, 6}, 3}, {{8, 7}, 4}, {{2, 1}, 5}};

const QStringList kSymbols = {"", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};
// The numbers of rows and columns 1 to 8.
const QStringList kNumbers = {"１", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};

// The design's places of row number i + 1, left of the board, and of column
// number i + 1, below it; their size follows their caption.
QPoint rowNumberPlace(int i) {
    return {10, 264 - i * 28};
}
QPoint columnNumberPlace(int i) {
    return {66 + i * 28, 320};
}

// A label as the design makes it: its caption centred on a filled box.
QLabel* addLabel(QWidget& parent, const QString& caption, qreal points, const QColor& fill,
                 const QColor& text) {
    auto* label = new QLabel(caption, &parent);
    label->setFont(japaneseFont(points));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette look = label->palette();
    look.setColor(QPalette::Window, fill);
    look.setColor(QPalette::WindowText, text);
    label->setPalette(look);
    return label;
}

QSize numberSize(int i) {
    QLabel number(kNumbers[i]);
    number.setFont(japaneseFont(13.5));
    return number.sizeHint();
}

class BoardViewTest final : public GameWindowFixture {
    Q_OBJECT

    // A left click on the middle of cell (x, y): the pointer is free again
    // afterwards, as a player's is.
    void click(int x, int y) {
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().cellRect(cellIndex({x, y})).center());
    }

    void select(CellCode code) {
        QTest::mouseClick(&button("kigou" + QString::number(code - 1)), Qt::LeftButton);
    }

    // Composes the puzzle in create mode and hands it over: the board then
    // shows the mirrors and the 32 views.
    void composePuzzle() {
        MessageBoxWatcher entry(Qt::Key_Return);
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        QVERIFY(entry.box().shown);
        for (const auto& placed : {kMirrors, kPersons}) {
            for (const auto& [place, code] : placed) {
                select(code);
                click(place.first, place.second);
            }
        }
        MessageBoxWatcher finish(Qt::Key_Return);
        select(kFinishMark);
        QVERIFY(finish.box().shown);
    }

    void pointAt(QPoint inClient) {
        const QWidget& client = control<QWidget>(QStringLiteral("client"));
        QTest::mouseMove(window_->windowHandle(), client.mapTo(window_.get(), inClient));
        QCoreApplication::processEvents();
    }

    QAccessibleInterface& boardInterface() {
        return *QAccessible::queryAccessibleInterface(&board());
    }

  private slots:
    void init() {
        openWindow();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.reset(); }

    // The composed puzzle published, a person placed, a viewing cell's line
    // lit by the pointer and another by the cursor, which stands on it: the
    // board's pixels and its numbers' are those of labels with the captions
    // and colours the rules give, at this screen's device pixel ratio.
    void boardIsDrawnAsLabelsWould() {
        composePuzzle();
        select(kPersonA);
        click(3, 3);
        for (int i = 0; i < kBoardSize; ++i) {
            key(Qt::Key_Up);
            key(Qt::Key_Left);
        }
        const Cell cursor{1, 9};  // the corner (0, 9) stops the cursor
        const Cell pointed{0, 6};
        pointAt(designPlace(pointed).center());

        Board published;
        Board mirrors;
        for (const auto& [place, code] : kMirrors) {
            published.set({place.first, place.second}, code);
            mirrors.set({place.first, place.second}, code);
        }
        for (const auto& [place, code] : kPersons) {
            published.set({place.first, place.second}, code);
        }
        std::map<int, QString> captions;
        const Views seen = views(published);
        for (std::size_t i = 0; i < kViewingCells.size(); ++i) {
            captions[cellIndex(kViewingCells[i])] = kSymbols[seen[i]];
        }
        for (const auto& [place, code] : kMirrors) {
            captions[cellIndex({place.first, place.second})] = kSymbols[code];
        }
        captions[cellIndex({3, 3})] = kSymbols[kPersonA];
        std::set<int> lit;
        for (const Cell viewingCell : {pointed, cursor}) {
            for (const Cell c : sightPath(mirrors, viewingCell)) {
                lit.insert(cellIndex(c));
            }
        }

        QWidget reference;
        reference.setFixedSize(440, 351);
        reference.setAutoFillBackground(true);
        reference.setPalette(QPalette(kGreen));
        for (int index = 1; index < kCellCount; ++index) {
            const Cell place = cellAt(index);
            if (isCorner(place)) {
                continue;
            }
            const QColor fill = lit.count(index) != 0 ? kSightYellow
                                : isInnerCell(place)  ? kCyan
                                                      : kMagenta;
            addLabel(reference, captions[index], 19.5, fill, kBlack)
                ->setGeometry(designPlace(place));
        }
        for (int i = 0; i < kNumbers.size(); ++i) {
            const std::pair<QColor, QPoint> arrays[] = {{kNavy, rowNumberPlace(i)},
                                                        {kMaroon, columnNumberPlace(i)}};
            for (const auto& [fill, place] : arrays) {
                QLabel* number = addLabel(reference, kNumbers[i], 13.5, fill, kWhite);
                number->adjustSize();
                number->move(place);
            }
        }
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        QPixmap expectedShot = reference.grab();
        {
            QPainter frame(&expectedShot);
            const QRect c = designPlace(cursor);
            frame.fillRect(QRect(c.left(), c.top(), 25, 2), kOrange);
            frame.fillRect(QRect(c.left(), c.bottom() - 1, 25, 2), kOrange);
            frame.fillRect(QRect(c.left(), c.top() + 2, 2, 21), kOrange);
            frame.fillRect(QRect(c.right() - 1, c.top() + 2, 2, 21), kOrange);
        }
        const QImage expected = expectedShot.toImage();
        const Screenshot shot = screenshot();
        QCOMPARE(shot.ratio, expectedShot.devicePixelRatio());
        QCOMPARE(shot.image.size(), QSize(440, 351) * shot.ratio);

        // From the row numbers' left to the cells' right, from the top row to
        // the column numbers' foot.
        const QRect boardArea(qRound(10 * shot.ratio), qRound(36 * shot.ratio),
                              qRound(299 * shot.ratio), qRound(302 * shot.ratio));
        for (int y = boardArea.top(); y <= boardArea.bottom(); ++y) {
            for (int x = boardArea.left(); x <= boardArea.right(); ++x) {
                if (shot.image.pixel(x, y) != expected.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, a label draws %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shot.image.pixelColor(x, y).name(),
                                              expected.pixelColor(x, y).name())));
                }
            }
        }
    }

    // A press between the cells, on a corner or on a number reaches no cell,
    // and the pointer in a gap points at none.
    void gapsAndCornersBelongToNoCell() {
        const QPoint gap = designPlace({3, 7}).topRight() + QPoint(2, 12);
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().mapFrom(&control<QWidget>("client"), gap));
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().cellRect(cellIndex({0, 0})).center());
        QTest::mouseClick(
            &board(), Qt::LeftButton, {},
            board().mapFrom(&control<QWidget>("client"), rowNumberPlace(2) + QPoint(3, 3)));
        QCOMPARE(cellsShowing(QStringLiteral("Ａ")), 0);

        pointAt(designPlace({0, 3}).center());
        QCOMPARE(cellsFilled(kSightYellow).size(), std::size_t{10});
        pointAt(designPlace({0, 3}).topRight() + QPoint(2, 12));
        QCOMPARE(cellsFilled(kSightYellow), (std::set<std::pair<int, int>>{}));
    }

    // Each element is a label named by its caption and known by its design
    // name, at its place on the screen; only the template is hidden.
    void everyElementIsALabelOfItsOwn() {
        click(3, 7);
        QAccessibleInterface& shownBoard = boardInterface();
        QCOMPARE(shownBoard.childCount(), 97 + 16);
        const QWidget& client = control<QWidget>(QStringLiteral("client"));
        std::map<QString, std::pair<QString, QRect>> expected;  // caption and place by name
        for (int index = 0; index < kCellCount; ++index) {
            const Cell place = cellAt(index);
            if (index == 0 || !isCorner(place)) {
                expected[QStringLiteral("bo%1").arg(index)] = {
                    place == Cell{3, 7} ? QStringLiteral("Ａ") : QString(), designPlace(place)};
            }
        }
        for (int i = 0; i < kNumbers.size(); ++i) {
            expected[QStringLiteral("tsu%1").arg(i)] = {kNumbers[i],
                                                        {rowNumberPlace(i), numberSize(i)}};
            expected[QStringLiteral("ysu%1").arg(i)] = {kNumbers[i],
                                                        {columnNumberPlace(i), numberSize(i)}};
        }
        std::set<QString> seen;
        for (int position = 0; position < shownBoard.childCount(); ++position) {
            QAccessibleInterface* element = shownBoard.child(position);
            QVERIFY(element != nullptr);
            QCOMPARE(shownBoard.child(position), element);  // the same one each time
            const QString name = board().elementName(position);
            QVERIFY2(expected.count(name) == 1 && seen.insert(name).second, qPrintable(name));
            QCOMPARE(element->text(QAccessible::Description),
                     name.startsWith(QStringLiteral("bo"))    ? QStringLiteral("盤のます")
                     : name.startsWith(QStringLiteral("tsu")) ? QStringLiteral("縦の位置の番号")
                                                              : QStringLiteral("横の位置の番号"));
            const auto& [caption, place] = expected[name];
            QCOMPARE(element->role(), QAccessible::StaticText);
            QCOMPARE(element->text(QAccessible::Name), caption);
            QCOMPARE(element->rect(), QRect(client.mapToGlobal(place.topLeft()), place.size()));
            QCOMPARE(element->state().invisible, name == QStringLiteral("bo0"));
            QCOMPARE(element->parent(), &shownBoard);
            QCOMPARE(shownBoard.indexOfChild(element), position);
        }

        const auto childAt = [&](QPoint inClient) {
            const QPoint onScreen = client.mapToGlobal(inClient);
            QAccessibleInterface* found = shownBoard.childAt(onScreen.x(), onScreen.y());
            // The element found, as its caption and its design name.
            return found == nullptr ? QStringLiteral("none")
                                    : found->text(QAccessible::Name) + "|" +
                                          board().elementName(shownBoard.indexOfChild(found));
        };
        QCOMPARE(childAt(designPlace({3, 7}).center()), QStringLiteral("Ａ|bo37"));
        QCOMPARE(childAt(rowNumberPlace(2) + QPoint(3, 3)), QStringLiteral(" 3|tsu2"));
        QCOMPARE(childAt(designPlace({3, 7}).bottomLeft() + QPoint(5, 2)), QStringLiteral("none"));
    }

    void theElementsGoWithTheBoard() {
        const QAccessible::Id id = QAccessible::uniqueId(boardInterface().child(40));
        QVERIFY(QAccessible::accessibleInterface(id) != nullptr);
        window_.reset();
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
};

}  // namespace

int runBoardViewTests(int argc, char** argv) {
    BoardViewTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "board_view_test.moc"
