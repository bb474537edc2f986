#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "window_common/message_box.h"

class QWidget;

namespace sorarito {

// Where a box of `size` stands clear of `area` on a screen whose free part is
// `screen`, for a parent whose window spans `window`, all on the screen:
// none where the box's usual place, centred on the window, is clear already;
// else beside the window, right or left, where the screen has room; else
// within it, on the side of `area` that has room.
std::optional<QPoint> placeClearOf(QSize size, const QRect& area, const QRect& window,
                                   const QRect& screen);

// Modal message boxes drawn with QMessageBox over `parent`, in the parent's font.
class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget& parent) : parent_(parent) {}

    MessageAnswer show(const MessageBoxRequest& request) override;
    // As show(), the box standing clear of `area`, a rectangle on the screen.
    MessageAnswer showClearOf(const MessageBoxRequest& request, const QRect& area);

  private:
    MessageAnswer showAt(const MessageBoxRequest& request, const std::optional<QRect>& clearOf);

    QWidget& parent_;
};

}  // namespace sorarito
