#pragma once

#include <QLabel>
#include <functional>

#include "rules/game.h"

namespace sorarito {

// The rules' name of a mouse button: left, right, or any other.
MouseButton mouseButton(Qt::MouseButton button);

// One cell of the board display: a label that reports every mouse press with
// its button.
class BoardCell final : public QLabel {
    Q_OBJECT

  public:
    using PressHandler = std::function<void(MouseButton button)>;

    BoardCell(QWidget* parent, PressHandler onPress);

  protected:
    // A double click reaches here too, as the second press it is.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    PressHandler onPress_;
};

}  // namespace sorarito
