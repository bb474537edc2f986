/*
 * Finds how much of a screen a window may use and moves windows into it. Sizes come without the
 * frame, which is added before measuring or centring. The resulting point is the frame's corner,
 * which is what QWidget::move() expects.
 */
#include "window_common/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sorarito {

namespace {

// `start` moved as little as needed for `length` from it to end by `end`,
// but never before `first`.
int within(int start, int length, int first, int end) {
    // The max comes last, so an oversized length starts at `first`: 1200 within 0 to 1000 gives
    // max(0, -200) = 0.
    return std::max(first, std::min(start, end - length));
}

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

}  // namespace

bool ScreenRoom::fits(QSize size) const {
    const QSize framed = size.grownBy(frame);
    return framed.width() <= available.width() && framed.height() <= available.height();
}

QPoint ScreenRoom::placeOver(const QRect& over, QSize size) const {
    const QSize framed = size.grownBy(frame);
    const QPoint centred = over.topLeft() + QPoint((over.width() - framed.width()) / 2,
                                                   (over.height() - framed.height()) / 2);
    // QRect::right() is one less than left() + width(), the end needed here.
    return {
        within(centred.x(), framed.width(), available.left(), available.left() + available.width()),
        within(centred.y(), framed.height(), available.top(),
               available.top() + available.height())};
}

ScreenRoom screenRoom(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // Without a screen the room is empty, and placing falls to (0, 0).
    return {screen == nullptr ? QRect() : screen->availableGeometry(), frameOf(window)};
}

void placeOver(QWidget& window, const QWidget& over) {
    ScreenRoom room = screenRoom(over);
    if (window.isVisible()) {
        room.frame = frameOf(window);
    }
    window.move(room.placeOver(over.frameGeometry(), window.size()));
}

void keepOnScreen(QWidget& window) {
    // Centring a window on itself shifts nothing, so only the clamp to the screen moves it.
    placeOver(window, window);
}

}  // namespace sorarito
