#include "board_view/pointer_watch.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWindow>

#include "board_view/board_view.h"

namespace sorarito {

PointerWatch::PointerWatch(QMainWindow& window, BoardView& board) : window_(window), board_(board) {
    window.installEventFilter(this);
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] { board_.forgetPointer(); });
    }
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_.windowHandle();
    switch (event->type()) {
        case QEvent::Show:
            // Every move over the window reaches its handle, whichever
            // control Qt hands it to; the handle exists once the window shows.
            if (watched == &window_ && handle != nullptr) {
                handle->installEventFilter(this);
            }
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
            if (watched == &window_) {
                board_.forgetPointer();
            }
            break;
        case QEvent::MouseMove: {
            // Moves while a button is held count once it is released, as on
            // the board itself.
            const auto& move = static_cast<const QMouseEvent&>(*event);
            if (watched == handle && move.buttons() == Qt::NoButton &&
                !board_.rect().contains(board_.mapFromGlobal(move.globalPosition().toPoint()))) {
                board_.forgetPointer();
            }
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace sorarito
