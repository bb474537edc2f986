#pragma once

#include "help_window/help_look.h"
#include "window_common/zoom.h"

class QScrollArea;

namespace sorarito {

// Shows the one window of aids, as showHelpWindow shows the help window.
void showAidsWindow(const Zoom& zoom = {}, const QWidget* over = nullptr);
// Lays the window of aids out again at `zoom`, as zoomHelpWindow does.
void zoomAidsWindow(const Zoom& zoom);

// The window of aids ("便利な機能"): what the game offers beyond the rules
// that the help window explains, a short paragraph for each, in the help
// window's look and size; the paragraphs scroll below the heading.
class AidsWindow : public HelpLookWindow {
    Q_OBJECT

  public:
    explicit AidsWindow(const Zoom& zoom = {});

    // Lays the controls out again at `zoom`: each place, size and font is its
    // 100 % value times the zoom.
    void setZoom(const Zoom& zoom);

  private:
    QScrollArea* scroll_ = nullptr;
};

}  // namespace sorarito
