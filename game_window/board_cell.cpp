#include "game_window/board_cell.h"

#include <QMouseEvent>
#include <utility>

namespace sorarito {

std::int16_t mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

BoardCell::BoardCell(QWidget* parent, PressHandler onPress)
    : QLabel(parent), onPress_(std::move(onPress)) {}

void BoardCell::mousePressEvent(QMouseEvent* event) {
    event->accept();
    onPress_(mouseButtonCode(event->button()));
}

}  // namespace sorarito
