#include "game_window/board_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>
#include <optional>

#include "game_window/board_view.h"

namespace sorarito {

namespace {

// One element of the board, seen as a label.
class CellAccessible final : public QAccessibleInterface {
  public:
    CellAccessible(BoardView& board, int index) : board_(&board), index_(index) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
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
                return board_->caption(index_);
            case QAccessible::Description:
                return board_->objectName() + QString::number(index_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const QRect cell = board_->cellRect(index_);
        return {board_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !BoardView::isShown(index_) || !board_->isVisible();
        state.disabled = !board_->isEnabled();
        return state;
    }

  private:
    QPointer<BoardView> board_;
    int index_;
};

// The board itself, whose children are its elements rather than widgets.
// The cache of accessible interfaces owns the cells' interfaces; they are made
// on the first question about them and removed with the board's.
class BoardAccessible final : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardView& board)
        : QAccessibleWidget(&board, QAccessible::Grouping), board_(board) {}
    ~BoardAccessible() override {
        for (const QAccessible::Id id : cellIds_) {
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
        QAccessible::Id& id = cellIds_[static_cast<std::size_t>(position)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(
                board_, BoardView::elementIndexes()[static_cast<std::size_t>(position)]));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t position = 0; position < cellIds_.size(); ++position) {
            if (cellIds_[position] != 0 &&
                QAccessible::accessibleInterface(cellIds_[position]) == child) {
                return static_cast<int>(position);
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<int> index = board_.shownCellAt(board_.mapFromGlobal(QPointF(x, y)));
        return index ? child(BoardView::elementPosition(*index)) : nullptr;
    }

  private:
    BoardView& board_;
    mutable std::array<QAccessible::Id, BoardView::kElementCount> cellIds_{};
};

QAccessibleInterface* boardInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(BoardView::staticMetaObject.className())) {
        return new BoardAccessible(*static_cast<BoardView*>(object));
    }
    return nullptr;
}

}  // namespace

void installBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace sorarito
