/*
 * Presents the board, one widget that paints its cells itself, to Qt's accessibility system as a
 * table. When Qt asks about a BoardView, boardInterface makes its BoardAccessible, which turns
 * places, cells and headings into child numbers and fetches interfaces through child(). Changes go
 * the other way: the board stores its new state, then calls an announce function, whose event
 * names the cell by its child number, so that a listening tool comes back through child() and
 * reads the new state.
 */
#include "board_view/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>
#include <optional>
#include <utility>

#include "board_view/board_element_accessible.h"
#include "board_view/board_table.h"
#include "board_view/board_view.h"

namespace sorarito {

namespace {

// The board itself, a table whose children are its cells and numbers rather
// than widgets. The cache of accessible interfaces owns the children's
// interfaces; they are made on the first question about them and removed
// with the board's. A lit cell is a selected one; nothing else can be
// selected, and the player's steps select nothing.
class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardView& board)
        : QAccessibleWidget(&board, QAccessible::Table), board_(board) {}
    ~BoardAccessible() override {
        for (const QAccessible::Id id : childIds_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return boardTable::kChildCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= boardTable::kChildCount) {
            return nullptr;
        }
        QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(newBoardChildAccessible(board_, index));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t index = 0; index < childIds_.size(); ++index) {
            // Slots still at 0 are skipped, so the search makes no interfaces and a null child is
            // not taken for an empty slot's.
            if (childIds_[index] != 0 &&
                QAccessible::accessibleInterface(childIds_[index]) == child) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }

    // Tools ask in screen coordinates. shownElementAt() answers with a position in the board's
    // list of elements, which is not a child number: positions below kCellElementCount go through
    // the cell's index to its place in the table, the rest are numbers. A gap or a hidden corner
    // gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<int> position =
            board_.shownElementAt(board_.mapFromGlobal(QPointF(x, y)));
        if (!position) {
            return nullptr;
        }
        if (*position >= BoardView::kCellElementCount) {
            return child(boardTable::childOfNumber(*position));
        }
        const int index = BoardView::cellIndexes()[static_cast<std::size_t>(*position)];
        // The qualified name is needed: the member cellAt(row, column) hides the function that
        // takes an index.
        return child(boardTable::childOf(sorarito::cellAt(index)));
    }

    QAccessibleInterface* focusChild() const override {
        // The keyboard cursor's cell, while the board holds the keyboard
        // focus.
        if (const std::optional<int> focused = board_.focusedCell()) {
            return child(boardTable::childOf(sorarito::cellAt(*focused)));
        }
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return QCoreApplication::translate("sorarito::BoardAccessible", "盤");
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int rowCount() const override { return boardTable::kRows; }
    int columnCount() const override { return boardTable::kColumns; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Both bounds need checking before the sum: row 0, column 12 would otherwise give child
        // 12, the cell in row 1, column 2, and row 10, column 0 would give child 100, a row
        // number.
        if (row < 0 || row >= boardTable::kRows || column < 0 || column >= boardTable::kColumns) {
            return nullptr;
        }
        return child(row * boardTable::kColumns + column);
    }
    // Row 2 holds y 7, whose number is child 106, so that number's caption is the description.
    // Rows 0 and 9 have no number and give an empty string.
    QString rowDescription(int row) const override {
        return headerName(boardTable::rowHeaderChild(row));
    }
    QString columnDescription(int column) const override {
        return headerName(boardTable::columnHeaderChild(column));
    }

    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> lit;
        for (int index = 0; index < kCellCount; ++index) {
            if (board_.isLit(index)) {
                lit.append(child(boardTable::childOf(sorarito::cellAt(index))));
            }
        }
        return lit;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The board never gains or loses a row or a column.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Forgets the child's interface, so that the next question about it gets
    // a new one, with a new identity.
    void renewChild(int index) {
        QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(std::exchange(id, 0));
        }
    }

  private:
    QString headerName(std::optional<int> headerChild) const {
        return headerChild ? child(*headerChild)->text(QAccessible::Name) : QString();
    }

    BoardView& board_;
    // Interface ids by child number, 0 where none has been made. Mutable because child(), a const
    // question, fills the slots.
    mutable std::array<QAccessible::Id, boardTable::kChildCount> childIds_{};
};

QAccessibleInterface* boardInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(BoardView::staticMetaObject.className())) {
        return new BoardAccessible(*static_cast<BoardView*>(object));
    }
    return nullptr;
}

// An event about the cell, which makes the cell's interface only when someone
// listens.
void announce(int index, QAccessibleEvent&& event) {
    // For the cell at x 3, y 7 this is 23, the number child() takes, so the event leads to the
    // cell and not to the board widget.
    event.setChild(boardTable::childOf(cellAt(index)));
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

void announceNameChange(BoardView& board, int index) {
    announce(index, QAccessibleEvent(&board, QAccessible::NameChanged));
}

void announceFocus(BoardView& board, int index) {
    announce(index, QAccessibleEvent(&board, QAccessible::Focus));
}

void announceFocusLeft(BoardView& board, int index) {
    // A state change event carries the flags that changed, not their new values: setting the flag
    // here says that the focus flipped, and the cell's state() tells that it is now off.
    QAccessible::State focused;
    focused.focused = true;
    announce(index, QAccessibleStateChangeEvent(&board, focused));
}

void announceFocusedCellChange(BoardView& board, int index) {
    // The slot must be emptied before the event, or the event would lead to the old object again.
    // The cast holds because the factory, installed by the board's constructor, makes a
    // BoardAccessible for a BoardView.
    static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&board))
        ->renewChild(boardTable::childOf(cellAt(index)));
    announceFocus(board, index);
}

void announceLighting(BoardView& board, int index) {
    // The lighting is read here, so the board must store the new value before announcing it, as
    // setLit() does; otherwise the opposite event would go out.
    announce(index, QAccessibleEvent(&board, board.isLit(index) ? QAccessible::SelectionAdd
                                                                : QAccessible::SelectionRemove));
}

}  // namespace sorarito
