/*
 * Answers accessibility tools about the children of the board's table, which are painted and have
 * no widgets of their own. Each object keeps just a pointer to the board and its child number; the
 * subclasses turn that number into a cell index or an element position and read captions,
 * rectangles and states from the board at every question, so no answer goes stale after a change.
 * Cells reach their headings through the parent's child(), which keeps one interface for each
 * child.
 */
#include "board_view/board_element_accessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QWindow>
#include <optional>

#include "board_view/board_table.h"
#include "board_view/board_view.h"
#include "board_view/board_words.h"

namespace sorarito {

namespace {

// An element of the board as it is drawn: a caption centred in a box.
// Nothing of it can be selected or edited.
class ElementAccessible : public QAccessibleInterface {
  public:
    ElementAccessible(BoardView& board, int tableChild) : board_(&board), tableChild_(tableChild) {}

    bool isValid() const override { return !board_.isNull(); }
    // No QObject stands behind an element, so Qt knows it by the id it gets when it is registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const QRect box = place();
        return {board_->mapToGlobal(box.topLeft()), box.size()};
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = hidden() || !board_->isVisible();
        state.disabled = !board_->isEnabled();
        return state;
    }

  protected:
    const BoardView& board() const { return *board_; }
    int tableChild() const { return tableChild_; }
    // In the board's coordinates.
    virtual QRect place() const = 0;

  private:
    virtual bool hidden() const = 0;

    // Becomes null when the board is destroyed, which isValid() reports; questions that read the
    // board need it alive.
    QPointer<BoardView> board_;
    int tableChild_;
};

// A cell of the table, the keyboard cursor's cell its focus and the cells of
// a lit line of sight selected.
class CellAccessible final : public ElementAccessible, public QAccessibleTableCellInterface {
  public:
    using ElementAccessible::ElementAccessible;

    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override {
        // The table keeps its four corners so that every row is ten wide, but they have no text
        // and cannot be focused or selected.
        if (hidden()) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
                return boardCellName(cell(), caption(), board().marked(index()));
            case QAccessible::Description:
                return QCoreApplication::translate("sorarito::BoardAccessible", "盤のます");
            default:
                return {};
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = ElementAccessible::state();
        if (!hidden()) {
            state.focusable = true;
            state.selectable = true;
            // focusedCell() may be empty, and an empty optional equals no index, so no cell is
            // focused then.
            state.focused = board().focusedCell() == index();
            state.selected = board().isLit(index());
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    int rowIndex() const override { return boardTable::rowOf(cell()); }
    int columnIndex() const override { return cell().x; }
    int rowExtent() const override { return 1; }
    int columnExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        // Child 23 is row 2, column 3: its headers are child 106 for y 7 and child 110 for x 3. A
        // cell in the top or bottom row has no row header and gives an empty list.
        return header(boardTable::rowHeaderChild(rowIndex()));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return header(boardTable::columnHeaderChild(columnIndex()));
    }

  private:
    Cell cell() const { return boardTable::cellOfChild(tableChild()); }
    // Child numbers count from the top row and must not be taken for the board's indexes, so the
    // number goes through the cell first: child 23 is x 3, y 7.
    int index() const { return cellIndex(cell()); }
    QString caption() const { return board().caption(index()); }
    QRect place() const override { return board().cellRect(index()); }
    bool hidden() const override { return isCorner(cell()); }

    QList<QAccessibleInterface*> header(std::optional<int> headerChild) const {
        if (!headerChild) {
            return {};
        }
        // The header comes from the board's interface, which registers and owns it, rather than
        // being made a second time here.
        return {parent()->child(*headerChild)};
    }
};

// A row's or a column's number, the header of its row or column, whose text
// is its caption, in its font.
class NumberAccessible final : public ElementAccessible, public QAccessibleTextInterface {
  public:
    using ElementAccessible::ElementAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive and mid() takes a length: offsets 1 to 3 ask for two
        // characters, from the second on.
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = caption();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(font());
        // Measured with the font and the centring that the board draws the caption with, so that
        // the boxes lie over the painted characters.
        const QRect line = metrics.boundingRect(place(), Qt::AlignCenter, shown);
        // If the line starts at 100 and its first character is 7 wide, the character at offset 1
        // starts at 107.
        const QRect character(line.left() + metrics.horizontalAdvance(shown.left(offset)),
                              line.top(), metrics.horizontalAdvance(shown.at(offset)),
                              line.height());
        return {board().mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    // One run without attributes covers the whole caption, so a tool walking run by run is done
    // after one step.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QAccessible::Role role() const override {
        // Children 100 to 107 are row numbers, 108 to 115 column numbers.
        return boardTable::isRowNumberChild(tableChild()) ? QAccessible::RowHeader
                                                          : QAccessible::ColumnHeader;
    }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return caption();
            case QAccessible::Description:
                return boardTable::isRowNumberChild(tableChild())
                           ? QCoreApplication::translate("sorarito::BoardAccessible",
                                                         "縦の位置の番号")
                           : QCoreApplication::translate("sorarito::BoardAccessible",
                                                         "横の位置の番号");
            default:
                return {};
        }
    }

  private:
    // The position among the board's elements, by which it is asked for caption, font and
    // rectangle: child 106 is the element 6 past the first number, the row number of y 7.
    int position() const { return boardTable::numberOfChild(tableChild()); }
    QString caption() const { return board().elementCaption(position()); }
    QFont font() const { return board().elementFont(position()); }
    QRect place() const override { return board().elementRect(position()); }
    bool hidden() const override { return false; }
};

}  // namespace

QAccessibleInterface* newBoardChildAccessible(BoardView& board, int child) {
    if (boardTable::isCellChild(child)) {
        return new CellAccessible(board, child);
    }
    // Whatever is not a cell is taken for a number, so the child must be in range;
    // BoardAccessible::child() checks that first.
    return new NumberAccessible(board, child);
}

}  // namespace sorarito
