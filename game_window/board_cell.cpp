#include "game_window/board_cell.h"

#include <QMouseEvent>
#include <utility>

namespace sorarito {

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

BoardCell::BoardCell(QWidget* parent, PressHandler onPress)
    : QLabel(parent), onPress_(std::move(onPress)) {}

void BoardCell::mousePressEvent(QMouseEvent* event) {
    event->accept();
    onPress_(mouseButton(event->button()));
}

}  // namespace sorarito
