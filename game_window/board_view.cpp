#include "game_window/board_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "game_window/board_accessibility.h"

namespace sorarito {

namespace {

const QColor kCursorOrange(255, 128, 0);
constexpr int kCursorFrameWidth = 2;

// The element indexes in the order accessibility lists them: the template,
// then every cell that is not a corner, by index.
constexpr std::array<int, BoardView::kElementCount> kListedIndexes = [] {
    std::array<int, BoardView::kElementCount> indexes{};
    std::size_t position = 1;
    for (int index = 1; index < kCellCount; ++index) {
        if (!isCorner(cellAt(index))) {
            indexes[position++] = index;
        }
    }
    return indexes;
}();

// The frame lies along the inside of the cell's edge.
void drawCursorFrame(QPainter& painter, const QRect& cell) {
    const int w = kCursorFrameWidth;
    const int left = cell.left();
    const int top = cell.top();
    const int width = cell.width();
    const int height = cell.height();
    painter.fillRect(QRect(left, top, width, w), kCursorOrange);
    painter.fillRect(QRect(left, top + height - w, width, w), kCursorOrange);
    painter.fillRect(QRect(left, top + w, w, height - 2 * w), kCursorOrange);
    painter.fillRect(QRect(left + width - w, top + w, w, height - 2 * w), kCursorOrange);
}

}  // namespace

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Other;
    }
}

BoardView::BoardView(QWidget& parent, const QRect& cellTemplate, int gap, PressHandler onPress,
                     HoverHandler onHover)
    : QWidget(&parent),
      cellSize_(cellTemplate.size()),
      pitch_(cellTemplate.width() + gap, cellTemplate.height() + gap),
      onPress_(std::move(onPress)),
      onHover_(std::move(onHover)) {
    installBoardAccessibility();
    // Row 0 is at the bottom: the template's corner (0, 0) is the bottom left.
    const int last = kBoardSize - 1;
    setGeometry(cellTemplate.left(), cellTemplate.top() - last * pitch_.height(),
                last * pitch_.width() + cellSize_.width(),
                last * pitch_.height() + cellSize_.height());
    setMouseTracking(true);
}

QRect BoardView::cellRect(int index) const {
    const Cell place = cellAt(index);
    return {QPoint(place.x * pitch_.width(), (kBoardSize - 1 - place.y) * pitch_.height()),
            cellSize_};
}

const std::array<int, BoardView::kElementCount>& BoardView::elementIndexes() {
    return kListedIndexes;
}

int BoardView::elementPosition(int index) {
    for (std::size_t position = 0; position < kListedIndexes.size(); ++position) {
        if (kListedIndexes[position] == index) {
            return static_cast<int>(position);
        }
    }
    return -1;
}

void BoardView::setCaption(int index, const QString& caption) {
    Element& element = elements_[slot(index)];
    if (element.caption != caption) {
        element.caption = caption;
        update(cellRect(index));
        announceCaption(index);
    }
}

void BoardView::setFill(int index, const QColor& fill) {
    Element& element = elements_[slot(index)];
    if (element.fill != fill) {
        element.fill = fill;
        update(cellRect(index));
    }
}

void BoardView::setCursorFrame(int index, bool shown) {
    Element& element = elements_[slot(index)];
    if (element.cursorFrame != shown) {
        element.cursorFrame = shown;
        update(cellRect(index));
    }
}

// A label tells accessibility tools when its caption changes; so does each
// element, through the board, which makes the element's interface only when
// someone listens.
void BoardView::announceCaption(int index) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(elementPosition(index));
    QAccessible::updateAccessibility(&event);
}

// Each cell is drawn as a label would draw it, a filled background and the
// caption centred in the widget's font and text colour, clipped to the cell;
// the cursor's frame goes over the background but clear of the caption.
void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const int index : kListedIndexes) {
        const QRect cell = cellRect(index);
        if (!isShown(index) || !event->region().intersects(cell)) {
            continue;
        }
        const Element& element = elements_[slot(index)];
        painter.fillRect(cell, element.fill);
        if (!element.caption.isEmpty()) {
            painter.drawText(cell, Qt::AlignCenter, element.caption);
        }
        if (element.cursorFrame) {
            drawCursorFrame(painter, cell);
        }
    }
}

std::optional<int> BoardView::shownCellAt(QPointF point) const {
    const QPoint pixel = point.toPoint();
    const int x = pixel.x() / pitch_.width();
    const int y = kBoardSize - 1 - pixel.y() / pitch_.height();
    if (pixel.x() < 0 || pixel.y() < 0 || !onBoard({x, y})) {
        return std::nullopt;
    }
    const int index = cellIndex({x, y});
    if (isCorner({x, y}) || !cellRect(index).contains(pixel)) {
        return std::nullopt;
    }
    return index;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> index = shownCellAt(event->position());
    if (!index) {
        event->ignore();  // a gap or a corner: the window's background takes it
        return;
    }
    event->accept();
    onPress_(*index, mouseButton(event->button()));
}

// As with one widget per cell, the pointer's moves while a button is held
// count only once it is released.
void BoardView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        pointAt(shownCellAt(event->position()));
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        pointAt(shownCellAt(event->position()));
    }
}

void BoardView::enterEvent(QEnterEvent* event) {
    pointAt(shownCellAt(event->position()));
}

void BoardView::leaveEvent(QEvent*) {
    pointAt(std::nullopt);
}

void BoardView::pointAt(std::optional<int> index) {
    if (index == pointed_) {
        return;
    }
    if (pointed_) {
        onHover_(*pointed_, false);
    }
    pointed_ = index;
    if (pointed_) {
        onHover_(*pointed_, true);
    }
}

}  // namespace sorarito
