/*
 * Draws one cell as a label and turns its mouse events into two callbacks given at construction,
 * one for presses and one for the pointer coming and going. The keyboard cursor's frame is kept
 * only as a flag: setCursorFrame() stores it and asks for a repaint, and paintEvent() later draws
 * from it.
 */
#include "game_window/board_cell.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace sorarito {

namespace {

const QColor kCursorOrange(255, 128, 0);
constexpr int kCursorFrameWidth = 2;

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

BoardCell::BoardCell(QWidget* parent, PressHandler onPress, HoverHandler onHover)
    : QLabel(parent), onPress_(std::move(onPress)), onHover_(std::move(onHover)) {}

void BoardCell::setCursorFrame(bool shown) {
    if (cursorFrame_ != shown) {
        cursorFrame_ = shown;
        update();
    }
}

void BoardCell::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from travelling on to the parent widget.
    event->accept();
    onPress_(mouseButton(event->button()));
}

void BoardCell::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    onHover_(true);
}

void BoardCell::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    onHover_(false);
}

void BoardCell::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!cursorFrame_) {
        return;
    }
    // The frame lies along the inside of the cell's edge, over the caption's
    // background but clear of the caption itself.
    QPainter painter(this);
    const QRect cell = rect();
    const int w = kCursorFrameWidth;
    painter.fillRect(QRect(0, 0, cell.width(), w), kCursorOrange);
    painter.fillRect(QRect(0, cell.height() - w, cell.width(), w), kCursorOrange);
    // The side strips leave out the w pixels at each end that the top and bottom strips fill: in a
    // cell 40 high they are 36 high, from y 2 to 37.
    painter.fillRect(QRect(0, w, w, cell.height() - 2 * w), kCursorOrange);
    painter.fillRect(QRect(cell.width() - w, w, w, cell.height() - 2 * w), kCursorOrange);
}

}  // namespace sorarito
