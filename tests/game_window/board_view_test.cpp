// The board display drawn by one widget: its pixels against labels showing
// what the rules decided, its presses and pointing, and the table of its
// cells that accessibility tools walk.
#include "board_view/board_view.h"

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

// The place of cell (x, y) in the client area at 100 %.
QRect cellPlace(Cell cell) {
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

// The places at 100 % of row number i + 1, left of the board, and of column
// number i + 1, below it; their size follows their caption.
QPoint rowNumberPlace(int i) {
    return {10, 264 - i * 28};
}
QPoint columnNumberPlace(int i) {
    return {66 + i * 28, 320};
}

// A label of the reference drawing: its caption centred on a filled box.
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
        QTest::mouseClick(&button("kigou" + QString::number(kFinishButton)), Qt::LeftButton);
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
        // From the pressed cell (3, 3) up to the top ring, then left along it
        // until the corner (0, 9) stops the cursor.
        for (int i = 0; i < kBoardSize; ++i) {
            key(Qt::Key_Up);
        }
        for (int i = 0; i < kBoardSize; ++i) {
            key(Qt::Key_Left);
        }
        const Cell cursor{1, 9};
        const Cell pointed{0, 6};
        pointAt(cellPlace(pointed).center());
        // Before the reference window shows: the game window's highlight goes
        // when it loses the activation.
        const Screenshot shot = screenshot();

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
            addLabel(reference, captions[index], 19.5, fill, kBlack)->setGeometry(cellPlace(place));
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
            const QRect c = cellPlace(cursor);
            frame.fillRect(QRect(c.left(), c.top(), 25, 2), kOrange);
            frame.fillRect(QRect(c.left(), c.bottom() - 1, 25, 2), kOrange);
            frame.fillRect(QRect(c.left(), c.top() + 2, 2, 21), kOrange);
            frame.fillRect(QRect(c.right() - 1, c.top() + 2, 2, 21), kOrange);
        }
        const QImage expected = expectedShot.toImage();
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
        const QPoint gap = cellPlace({3, 7}).topRight() + QPoint(2, 12);
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().mapFrom(&control<QWidget>("client"), gap));
        QTest::mouseClick(&board(), Qt::LeftButton, {},
                          board().cellRect(cellIndex({0, 0})).center());
        QTest::mouseClick(
            &board(), Qt::LeftButton, {},
            board().mapFrom(&control<QWidget>("client"), rowNumberPlace(2) + QPoint(3, 3)));
        QCOMPARE(cellsShowing(QStringLiteral("Ａ")), 0);

        pointAt(cellPlace({0, 3}).center());
        QCOMPARE(cellsFilled(kSightYellow).size(), std::size_t{10});
        pointAt(cellPlace({0, 3}).topRight() + QPoint(2, 12));
        QCOMPARE(cellsFilled(kSightYellow), (std::set<std::pair<int, int>>{}));
    }

    // The table's 100 places in screen order, row 0 at the top: the child of
    // (row, column) is row * 10 + column, a cell at its place at 100 %, found
    // there by a point; the corners are hidden and found by none.
    void theBoardIsATableOfItsCells() {
        QAccessibleInterface& table = boardInterface();
        QCOMPARE(table.role(), QAccessible::Table);
        QCOMPARE(boardTable().rowCount(), 10);
        QCOMPARE(boardTable().columnCount(), 10);
        QCOMPARE(table.childCount(), 100 + 16);
        const QWidget& client = control<QWidget>(QStringLiteral("client"));
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                const Cell place{column, 9 - row};
                const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
                QAccessibleInterface* cell = boardTable().cellAt(row, column);
                QVERIFY2(cell != nullptr, qPrintable(where));
                QCOMPARE(boardTable().cellAt(row, column), cell);  // the same one each time
                QCOMPARE(table.child(10 * row + column), cell);
                QCOMPARE(table.indexOfChild(cell), 10 * row + column);
                QCOMPARE(cell->parent(), &table);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QAccessibleTableCellInterface* tableCell = cell->tableCellInterface();
                QVERIFY2(tableCell != nullptr, qPrintable(where));
                QCOMPARE(tableCell->rowIndex(), row);
                QCOMPARE(tableCell->columnIndex(), column);
                QCOMPARE(tableCell->rowExtent(), 1);
                QCOMPARE(tableCell->columnExtent(), 1);
                QCOMPARE(tableCell->table(), &table);
                const QRect onScreen(client.mapToGlobal(cellPlace(place).topLeft()), QSize(25, 25));
                QCOMPARE(cell->rect(), onScreen);
                const bool corner = isCorner(place);
                QCOMPARE(cell->state().invisible, corner);
                QCOMPARE(cell->text(QAccessible::Name).isEmpty(), corner);
                QCOMPARE(table.childAt(onScreen.center().x(), onScreen.center().y()),
                         corner ? nullptr : cell);
            }
        }
        QCOMPARE(boardTable().cellAt(10, 0), nullptr);
        QCOMPARE(boardTable().cellAt(0, -1), nullptr);
        const QPoint gap = client.mapToGlobal(cellPlace({3, 7}).bottomLeft() + QPoint(5, 2));
        QCOMPARE(table.childAt(gap.x(), gap.y()), nullptr);
    }

    // Rows 1 to 8 from the top, y 8 to 1, are headed by their row numbers,
    // columns 1 to 8 by their column numbers: the numbers the board draws,
    // found at their places and among the table's children.
    void theNumbersHeadTheRowsAndColumns() {
        QAccessibleInterface& table = boardInterface();
        const QWidget& client = control<QWidget>(QStringLiteral("client"));
        for (int line = 0; line < 10; ++line) {
            for (const bool isRow : {true, false}) {
                // Row `line` is y 9 - line; column `line` is x = line.
                const int number = isRow ? 9 - line : line;
                const bool numbered = number >= 1 && number <= 8;
                const QString what =
                    QStringLiteral("%1 %2").arg(isRow ? "row" : "column").arg(line);
                // A cell on the diagonal stands in that row and that column.
                QAccessibleTableCellInterface* cell =
                    boardTable().cellAt(line, line)->tableCellInterface();
                const QList<QAccessibleInterface*> headers =
                    isRow ? cell->rowHeaderCells() : cell->columnHeaderCells();
                QCOMPARE(headers.size(), numbered ? 1 : 0);
                QCOMPARE(isRow ? boardTable().rowDescription(line)
                               : boardTable().columnDescription(line),
                         numbered ? kNumbers[number - 1] : QString());
                if (!numbered) {
                    continue;
                }
                QAccessibleInterface* header = headers.front();
                QCOMPARE(header->role(),
                         isRow ? QAccessible::RowHeader : QAccessible::ColumnHeader);
                QCOMPARE(header->text(QAccessible::Name), kNumbers[number - 1]);
                const QPoint place =
                    isRow ? rowNumberPlace(number - 1) : columnNumberPlace(number - 1);
                QCOMPARE(header->rect(), QRect(client.mapToGlobal(place), numberSize(number - 1)));
                const int child = table.indexOfChild(header);
                QVERIFY2(child >= 100 && child < 116, qPrintable(what));
                QCOMPARE(table.child(child), header);
                const QPoint inside = client.mapToGlobal(place + QPoint(3, 3));
                QCOMPARE(table.childAt(inside.x(), inside.y()), header);
            }
        }
    }

    // A cell's name says its place, by the numbers beside the board, and what
    // it shows, which a screen reader reads instead of a text: a cell has no
    // text interface. The composed puzzle's views and mirrors, with Ａ placed
    // at (3, 3).
    void cellsAreNamedByTheirPlaceAndCaption() {
        composePuzzle();
        select(kPersonA);
        click(3, 3);
        key(Qt::Key_Right);  // the cursor from the pressed cell to (4, 3), which X marks
        key(Qt::Key_X);
        QCOMPARE(board().focusedCell(), cellIndex({4, 3}));
        QCOMPARE(boardInterface().text(QAccessible::Name), QStringLiteral("盤"));
        const std::pair<Cell, QString> cases[] = {
            {{4, 7}, QStringLiteral("横 4、縦 7：／")},
            {{2, 6}, QStringLiteral("横 2、縦 6：＼")},
            {{3, 3}, QStringLiteral("横 3、縦 3：Ａ")},
            {{1, 1}, QStringLiteral("横 1、縦 1：空き")},
            {{4, 3}, QStringLiteral("横 4、縦 3：印")},
            {{2, 0}, QStringLiteral("下の 2：Ｅ")},
            {{1, 0}, QStringLiteral("下の 1：見えない")},
            {{4, 9}, QStringLiteral("上の 4：Ａ")},
            {{0, 7}, QStringLiteral("左の 7：Ａ")},  // turned up by the mirror at (4, 7)
            {{9, 3}, QStringLiteral("右の 3：Ｂ")},
        };
        for (const auto& [cell, name] : cases) {
            QCOMPARE(tableCell(cell)->text(QAccessible::Name), name);
            QCOMPARE(tableCell(cell)->text(QAccessible::Description), QStringLiteral("盤のます"));
        }
        for (int index = 0; index < kCellCount; ++index) {
            QCOMPARE(tableCell(cellAt(index))->textInterface(), nullptr);
        }
    }

    // The keyboard cursor's cell is the focus, and the lit cells are the
    // selected ones. (The events that tell of their changes reach no handler
    // without a platform's accessibility: the end-to-end test hears them.)
    void theCursorIsTheFocusAndLitCellsAreSelected() {
        // The cells, as (x, y), whose state has the flag.
        const auto cellsWhere = [this](bool (*flag)(const QAccessible::State&)) {
            CellSet found;
            for (int child = 0; child < 100; ++child) {
                if (flag(boardInterface().child(child)->state())) {
                    found.insert({child % 10, 9 - child / 10});
                }
            }
            return found;
        };
        const auto focused = [&] {
            return cellsWhere([](const QAccessible::State& state) { return bool(state.focused); });
        };
        const auto selected = [&] {
            return cellsWhere([](const QAccessible::State& state) { return bool(state.selected); });
        };
        // Before the cursor shows, its cell is the focus: the keys act there.
        QCOMPARE(focused(), (CellSet{{1, 8}}));
        QCOMPARE(boardInterface().focusChild(), tableCell({1, 8}));

        key(Qt::Key_Right);  // from (1, 8) to (2, 8)
        QCOMPARE(focused(), (CellSet{{2, 8}}));
        QCOMPARE(boardInterface().focusChild(), tableCell({2, 8}));
        QCOMPARE(selected(), CellSet{});

        key(Qt::Key_Up);  // onto the top viewing cell (2, 9), which lights column 2
        QCOMPARE(focused(), (CellSet{{2, 9}}));
        CellSet column;
        for (int y = 0; y < 10; ++y) {
            column.insert({2, y});
        }
        QCOMPARE(selected(), column);
        QCOMPARE(boardTable().selectedCellCount(), 10);
        QVERIFY(boardTable().selectedCells().contains(tableCell({2, 0})));
        QVERIFY(tableCell({2, 5})->tableCellInterface()->isSelected());

        click(5, 5);  // a press hides the cursor and its light; the keys act from there
        QCOMPARE(focused(), (CellSet{{5, 5}}));
        QCOMPARE(selected(), CellSet{});

        // Away from the board, no cell is the focus.
        button(QStringLiteral("kigou0")).setFocus();
        QCOMPARE(focused(), CellSet{});
        QCOMPARE(boardInterface().focusChild(), nullptr);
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
