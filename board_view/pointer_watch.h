#pragma once

#include <QObject>

class QMainWindow;

namespace sorarito {

class BoardView;

// Tells the board that the pointer is off its cells where Qt may send it no
// leave event: when a menu's popup or a modal box opens over it, when the
// window loses the activation, and when the pointer moves over another part
// of the window, which after a popup and a box Qt may not report to the board.
class PointerWatch final : public QObject {
  public:
    PointerWatch(QMainWindow& window, BoardView& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMainWindow& window_;
    BoardView& board_;
};

}  // namespace sorarito
