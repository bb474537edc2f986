#pragma once

#include <QLabel>
#include <cstdint>
#include <functional>

namespace sorarito {

// The rules' code of a mouse button: 1 left, 2 right, 4 middle, 0 any other.
std::int16_t mouseButtonCode(Qt::MouseButton button);

// One cell of the board display: a label that reports every mouse press with
// the button's code.
class BoardCell final : public QLabel {
    Q_OBJECT

  public:
    using PressHandler = std::function<void(std::int16_t button)>;

    BoardCell(QWidget* parent, PressHandler onPress);

  protected:
    // A double click reaches here too, as the second press it is.
    void mousePressEvent(QMouseEvent* event) override;

  private:
    PressHandler onPress_;
};

}  // namespace sorarito
