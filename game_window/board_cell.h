#pragma once

#include <QLabel>
#include <functional>

#include "rules/game.h"

namespace sorarito {

// The rules' name of a mouse button: left, right, or any other.
MouseButton mouseButton(Qt::MouseButton button);

// One cell of the board display: a label that reports every mouse press with
// its button, and the pointer's coming and going; it can carry the keyboard
// cursor's frame.
class BoardCell final : public QLabel {
    Q_OBJECT

  public:
    using PressHandler = std::function<void(MouseButton button)>;
    // Told true when the mouse pointer enters the cell, false when it leaves.
    using HoverHandler = std::function<void(bool pointed)>;

    BoardCell(QWidget* parent, PressHandler onPress, HoverHandler onHover);

    void setCursorFrame(bool shown);
    bool hasCursorFrame() const { return cursorFrame_; }

  protected:
    // A double click reaches here too, as the second press it is.
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    PressHandler onPress_;
    HoverHandler onHover_;
    bool cursorFrame_ = false;
};

}  // namespace sorarito
