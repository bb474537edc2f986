#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace sorarito {

// Which of the watched buttons holds the focus because the player moved it
// there with Tab or Shift+Tab; while one does, Space and Return press it
// instead of the board's cell. A mouse click, the window's arrow keys or a
// hidden button hand them back to the board.
class TabFocus final : public QObject {
  public:
    void watch(QAbstractButton& button);
    // The button that holds the focus reached with Tab, if any.
    QAbstractButton* button() const;
    // The board takes Space and Return again.
    void forget();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QAbstractButton> tabbed_;
    // The button that lost the focus last can no longer take it: Qt then
    // moves the focus on as Tab does, though the player pressed no Tab.
    bool leftUnusable_ = false;
};

}  // namespace sorarito
