#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "window_common/message_box.h"
#include "window_common/zoom.h"

class QWidget;

namespace sorarito {

// Where a box of `size` stands clear of `area` on a screen whose free part is
// `screen`, for a parent whose window spans `window`, all on the screen:
// none where the box's usual place, centred on the window, is clear already;
// else beside the window, right or left, where the screen has room; else
// within it, on the side of `area` that has room.
std::optional<QPoint> placeClearOf(QSize size, const QRect& area, const QRect& window,
                                   const QRect& screen);

// Modal message boxes drawn with QMessageBox over `parent`, in the windows'
// text font at the zoom (windowTextFont), inside the screen: a box's lines
// wrap where they would at 100 %, at that width times the zoom, or where the
// screen ends, and a box still taller than the screen takes the font of the
// next smaller size, down to 100 %.
class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget& parent) : parent_(parent) {}

    void setZoom(const Zoom& zoom) { zoom_ = zoom; }
    const Zoom& zoom() const { return zoom_; }

    MessageAnswer show(const MessageBoxRequest& request) override;
    // As show(), the box standing clear of `area`, a rectangle on the screen.
    MessageAnswer showClearOf(const MessageBoxRequest& request, const QRect& area);

  private:
    MessageAnswer showAt(const MessageBoxRequest& request, const std::optional<QRect>& clearOf);

    QWidget& parent_;
    Zoom zoom_;
};

}  // namespace sorarito
