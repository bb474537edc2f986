#include "window_common/once_shown.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace sorarito {

namespace {

// Watches a window for its first exposure, then goes on with the command.
class FirstExposure final : public QObject {
  public:
    FirstExposure(QWindow& window, std::function<void()> command)
        : QObject(&window), command_(std::move(command)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // The window paints on this exposure; a box's event loop must not
            // run inside it.
            QTimer::singleShot(0, watched, std::move(command_));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> command_;
};

}  // namespace

void showThenRun(QWidget& window, std::function<void()> command) {
    window.show();
    QWindow& shown = *window.windowHandle();
    if (shown.isExposed()) {
        QTimer::singleShot(0, &shown, std::move(command));
    } else {
        new FirstExposure(shown, std::move(command));
    }
}

}  // namespace sorarito
