#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sorarito {

// The room the game's windows have on a screen: its available geometry (the
// screen less the desktop's panels), and the frame the window system draws
// around each window.
struct ScreenRoom {
    QRect available;
    QMargins frame;

    // Whether a window of `size`, its frame left out, fits with its frame.
    bool fits(QSize size) const;
    // Where the frame of a window of `size` (its frame left out) stands: its
    // middle on the middle of `over`, then moved inside the room as far as
    // needed, its top left kept inside where the window is larger than the room.
    QPoint placeOver(const QRect& over, QSize size) const;
};

// The room of the screen `window` is on, with the frame the window system
// has drawn around `window` (none before it is first shown).
ScreenRoom screenRoom(const QWidget& window);

// Moves the window `window` so that its frame stands over the window `over`,
// inside the screen of `over` (ScreenRoom::placeOver). A window that is not
// shown yet is taken to get the frame of `over`.
void placeOver(QWidget& window, const QWidget& over);

// Moves the window `window`, as little as needed, to stand inside its screen.
void keepOnScreen(QWidget& window);

}  // namespace sorarito
