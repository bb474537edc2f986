/*
 * Presents the board to assistive technology as a group whose children are its cells and its row
 * and column numbers, though none of these is a widget. A factory given to Qt makes the board's
 * interface when one is asked for, and that interface makes a child's on first request, keeping
 * its id by position. A child holds just the board and its position, and asks the board for
 * caption, place and visibility each time, so nothing here needs updating when the board changes.
 */
#include "game_window/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <array>
#include <optional>

#include "game_window/board_view.h"

namespace sorarito {

namespace {

// One element of the board, seen as a label.
class ElementAccessible final : public QAccessibleInterface {
  public:
    ElementAccessible(BoardView& board, int position) : board_(&board), position_(position) {}

    // text, rect and state use the board without checking it, so an interface that may have
    // outlived its board has to be asked this first.
    bool isValid() const override { return !board_.isNull(); }
    // No QObject stands behind an element, so Qt cannot find its window or parent through one;
    // both are given by way of the board.
    QObject* object() const override { return nullptr; }
    // The native window belongs to the top-level widget, hence the step through window(); the
    // handle is null until that window has been created.
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return board_->elementCaption(position_);
            case QAccessible::Description:
                return description();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The board gives the rectangle in its own coordinates, while accessibility wants screen
    // coordinates: the corner is mapped and the size stays.
    QRect rect() const override {
        const QRect place = board_->elementRect(position_);
        return {board_->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // An element is invisible when its position is not shown or when the whole board is
        // hidden. It stays a child either way, so the positions of the others do not shift.
        state.invisible = !BoardView::isElementShown(position_) || !board_->isVisible();
        state.disabled = !board_->isEnabled();
        return state;
    }

  private:
    // What the element is, in the player's words: a cell, or a row's or a
    // column's number.
    QString description() const {
        // Positions run through the cells first, then kNumberCount numbers of vertical positions,
        // then those of horizontal ones. Position kCellElementCount is thus the first vertical
        // number. The tests depend on this order.
        if (position_ < BoardView::kCellElementCount) {
            return QCoreApplication::translate("sorarito::BoardAccessible", "盤のます");
        }
        if (position_ < BoardView::kCellElementCount + BoardView::kNumberCount) {
            return QCoreApplication::translate("sorarito::BoardAccessible", "縦の位置の番号");
        }
        return QCoreApplication::translate("sorarito::BoardAccessible", "横の位置の番号");
    }

    // Turns null by itself when the board is destroyed, which is what isValid reads.
    QPointer<BoardView> board_;
    int position_;
};

// The board itself, whose children are its elements rather than widgets.
// The cache of accessible interfaces owns the elements' interfaces; they are
// made on the first question about them and removed with the board's.
class BoardAccessible final : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardView& board)
        : QAccessibleWidget(&board, QAccessible::Grouping), board_(board) {}
    ~BoardAccessible() override {
        // An id of 0 marks an element nobody has asked about, which has no interface to delete.
        for (const QAccessible::Id id : elementIds_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    int childCount() const override { return BoardView::kElementCount; }

    QAccessibleInterface* child(int position) const override {
        if (position < 0 || position >= BoardView::kElementCount) {
            return nullptr;
        }
        // Registering hands the new interface to Qt's cache, so the id is kept here and not an
        // owning pointer. The array is mutable because this const method fills it, and later calls
        // for the same position return the same interface.
        QAccessible::Id& id = elementIds_[static_cast<std::size_t>(position)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new ElementAccessible(board_, position));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t position = 0; position < elementIds_.size(); ++position) {
            // Elements without an id are passed over rather than created: an interface that was
            // never made cannot be the one sought.
            if (elementIds_[position] != 0 &&
                QAccessible::accessibleInterface(elementIds_[position]) == child) {
                return static_cast<int>(position);
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates and is mapped to the board's own before the
        // lookup; where no shown element lies, there is no child.
        const std::optional<int> position =
            board_.shownElementAt(board_.mapFromGlobal(QPointF(x, y)));
        return position ? child(*position) : nullptr;
    }

  private:
    BoardView& board_;
    mutable std::array<QAccessible::Id, BoardView::kElementCount> elementIds_{};
};

QAccessibleInterface* boardInterface(const QString& className, QObject* object) {
    // Qt offers a factory the class names of an object from its own class up through its bases, so
    // this also matches a class derived from BoardView. The match is what makes the cast below
    // valid; null leaves other objects to other factories.
    if (className == QLatin1String(BoardView::staticMetaObject.className())) {
        return new BoardAccessible(*static_cast<BoardView*>(object));
    }
    return nullptr;
}

}  // namespace

void installBoardAccessibility() {
    // The initializer of a local static runs once, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace sorarito
