#pragma once

#include <vector>

#include "help_window/help_look.h"
#include "window_common/zoom.h"

class QLabel;

namespace sorarito {

// Shows the one help window without blocking the game window, laid out at `zoom`:
// created on first use, afterwards shown again (and raised); closed through its frame
// it is destroyed and the next call creates it anew. A window that was not shown
// opens over the window `over`, if given, moved inside the screen.
void showHelpWindow(const Zoom& zoom = {}, const QWidget* over = nullptr);
// Lays the help window out again at `zoom` if it is open, shown or hidden, so
// that it follows the game window's size, and keeps it inside the screen;
// opens nothing.
void zoomHelpWindow(const Zoom& zoom);

// The help window: a top-level window of its own that explains the puzzle and its controls.
class HelpWindow : public HelpLookWindow {
    Q_OBJECT

  public:
    explicit HelpWindow(const Zoom& zoom = {});

    // Lays the controls out again at `zoom`: each place, size and font is its
    // 100 % value times the zoom.
    void setZoom(const Zoom& zoom);

  private:
    std::vector<QLabel*> paragraphs_;
    QLabel* credit_ = nullptr;
};

}  // namespace sorarito
