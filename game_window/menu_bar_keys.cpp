#include "game_window/menu_bar_keys.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace sorarito {

namespace {

// Lets the menu bar, while it has the focus, take the keys it moves between
// and opens its menus with before the window's shortcuts do.
class MenuBarNavigation final : public QObject {
  public:
    explicit MenuBarNavigation(QMenuBar& menuBar) : QObject(&menuBar), menuBar_(menuBar) {
        menuBar.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && menuBar_.hasFocus()) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_Left:
                case Qt::Key_Right:
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Space:
                    event->accept();
                    return true;
                default:
                    break;
            }
        }
        return false;
    }

  private:
    QMenuBar& menuBar_;
};

}  // namespace

void giveMenuBarItsKeys(QMenuBar& menuBar) {
    new MenuBarNavigation(menuBar);
}

}  // namespace sorarito
