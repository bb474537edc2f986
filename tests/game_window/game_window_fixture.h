#pragma once

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board_view/board_view.h"
#include "engine/board.h"
#include "game_window/game_window.h"
#include "saved_games/game_file.h"

namespace sorarito::test {

class ManualClock final : public MonotonicClock {
  public:
    double now = 10 * 3600.0;
    double secondsNow() override { return now; }
};

inline const QColor kGreen(0, 128, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kMaroon(64, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kGrey(128, 128, 128);
inline const QColor kMagenta(255, 0, 255);
inline const QColor kCyan(0, 255, 255);

inline QString cellName(int x, int y) {
    return QStringLiteral("bo%1").arg(cellIndex({x, y}));
}

inline QColor background(const QWidget& control) {
    return control.palette().color(control.backgroundRole());
}

// A game window on a scripted clock and a seeded random source, with its
// controls found by their names.
class GameWindowFixture : public QObject {
  protected:
    void openWindow() {
        window_ = std::make_unique<GameWindow>(random_, clock_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Removes the game in progress and the games left that earlier tests'
    // windows kept in the data directory.
    static void forgetKeptGames() {
        QDir directory = QFileInfo(currentGamePath()).dir();
        for (const QString& name :
             directory.entryList({QStringLiteral("*.sorarito")}, QDir::Files)) {
            directory.remove(name);
        }
    }

    template <typename Control>
    Control& control(const QString& name) {
        auto* found = window_->findChild<Control*>(name);
        if (found == nullptr) {
            qFatal("the game window has no control %s", qPrintable(name));
        }
        return *found;
    }
    QLabel& label(const QString& name) { return control<QLabel>(name); }
    QPushButton& button(const QString& name) { return control<QPushButton>(name); }
    QAction& item(const QString& name) { return control<QAction>(name); }
    QTimer& timer() { return control<QTimer>(QStringLiteral("Timer1")); }
    // The board display, the label array `bo`, and what it shows in cell (x, y).
    BoardView& board() { return control<BoardView>(QStringLiteral("bo")); }
    QString caption(int x, int y) { return board().caption(cellIndex({x, y})); }
    QColor fill(int x, int y) { return board().fill(cellIndex({x, y})); }

    // The board as accessibility tools see it: a table of 10 rows, the top
    // one first, and 10 columns, headed by the row and column numbers.
    QAccessibleTableInterface& boardTable() {
        return *QAccessible::queryAccessibleInterface(&board())->tableInterface();
    }
    QAccessibleInterface* tableCell(Cell cell) {
        return boardTable().cellAt(kBoardSize - 1 - cell.y, cell.x);
    }
    // The element of the board, a cell or a number, of the name `name`
    // ("bo37", "tsu0"), found as accessibility tools find it: a cell of the table, or the
    // header of the row or column it numbers. Null for no element.
    QAccessibleInterface* accessibleElement(const QString& name) {
        const std::optional<int> position = elementPosition(name);
        if (!position) {
            return nullptr;
        }
        if (*position < BoardView::kCellElementCount) {
            return tableCell(cellAt(BoardView::cellIndexes()[static_cast<std::size_t>(*position)]));
        }
        // Number i stands beside the left viewing cell of row y = i + 1 and
        // below the bottom viewing cell of column x = i + 1.
        const int i = (*position - BoardView::kCellElementCount) % BoardView::kNumberCount;
        const bool rowNumber = *position < BoardView::kCellElementCount + BoardView::kNumberCount;
        QAccessibleTableCellInterface* beside =
            tableCell(rowNumber ? Cell{0, i + 1} : Cell{i + 1, 0})->tableCellInterface();
        const QList<QAccessibleInterface*> headers =
            rowNumber ? beside->rowHeaderCells() : beside->columnHeaderCells();
        return headers.size() == 1 ? headers.front() : nullptr;
    }
    std::optional<int> elementPosition(const QString& name) {
        for (int position = 0; position < BoardView::kElementCount; ++position) {
            if (board().elementName(position) == name) {
                return position;
            }
        }
        return std::nullopt;
    }

    // The place of a control, or of an element of the board as accessibility
    // tools see it, in the client area.
    QRect placeInClient(const QString& name) {
        if (QAccessibleInterface* element = accessibleElement(name)) {
            const QRect onScreen = element->rect();
            const QWidget& client = control<QWidget>(QStringLiteral("client"));
            return {client.mapFromGlobal(onScreen.topLeft()), onScreen.size()};
        }
        return control<QWidget>(name).geometry();
    }

    // The size a control would take to show its text, or the size of a label
    // with a board element's caption and font.
    QSize sizeHintOf(const QString& name) {
        if (const std::optional<int> position = elementPosition(name)) {
            QLabel label(board().elementCaption(*position));
            label.setFont(board().elementFont(*position));
            return label.sizeHint();
        }
        return control<QWidget>(name).sizeHint();
    }

    // Keys go where the player's keyboard sends them: to the focused control.
    // A closed message box gives the activation back to the game window, as a
    // window manager does.
    void key(Qt::Key qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QApplication::activeWindow() != window_.get()) {
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        }
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window_.get(), qtKey, modifiers);
    }

    // A press on the middle of cell (x, y).
    void press(int x, int y, Qt::MouseButton mouseButton = Qt::LeftButton) {
        QTest::mousePress(&board(), mouseButton, {}, board().cellRect(cellIndex({x, y})).center());
    }

    // The pointer moves onto cell (x, y), as the window system reports it.
    void pointAt(int x, int y) {
        const QRect target = board().cellRect(cellIndex({x, y}));
        QTest::mouseMove(window_->windowHandle(), board().mapTo(window_.get(), target.center()));
        QCoreApplication::processEvents();
    }

    // The shown cells, as (x, y), filled with `colour`, and with a frame in it.
    using CellSet = std::set<std::pair<int, int>>;
    CellSet cellsFilled(const QColor& colour) {
        return shownCellsWhere([&](int index) { return board().fill(index) == colour; });
    }
    CellSet cellsFramed(const QColor& colour) {
        return shownCellsWhere([&](int index) {
            const std::vector<QColor>& frames = board().frames(index);
            return std::find(frames.begin(), frames.end(), colour) != frames.end();
        });
    }
    CellSet shownCellsWhere(const std::function<bool(int index)>& holds) {
        CellSet found;
        for (const int index : BoardView::cellIndexes()) {
            if (BoardView::isShown(index) && holds(index)) {
                found.insert({cellAt(index).x, cellAt(index).y});
            }
        }
        return found;
    }

    // How many elements of the board, the template included, show `caption`.
    int cellsShowing(const QString& caption) {
        int count = 0;
        for (const int index : BoardView::cellIndexes()) {
            count += board().caption(index) == caption ? 1 : 0;
        }
        return count;
    }

    // The client area as drawn, read in the window's logical pixels.
    struct Screenshot {
        QImage image;
        qreal ratio = 1;
        QColor at(int x, int y) const {
            return image.pixelColor(qRound(x * ratio), qRound(y * ratio));
        }
    };
    Screenshot screenshot() {
        const QPixmap shot = control<QWidget>(QStringLiteral("client")).grab();
        return {shot.toImage(), shot.devicePixelRatio()};
    }

    ManualClock clock_;
    StandardRandom random_{20261222};
    std::unique_ptr<GameWindow> window_;
};

}  // namespace sorarito::test
