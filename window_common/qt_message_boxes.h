#pragma once

#include "window_common/message_box.h"

class QWidget;

namespace sorarito {

// Modal message boxes drawn with QMessageBox over `parent`, in the parent's font.
class QtMessageBoxes final : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget& parent) : parent_(parent) {}

    MessageAnswer show(const MessageBoxRequest& request) override;

  private:
    QWidget& parent_;
};

}  // namespace sorarito
