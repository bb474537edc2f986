#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "window_common/screen_room.h"
#include "window_common/zoom.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace sorarito {

// The help windows' background.
inline const QColor kHelpBackground(0, 0, 128);

// A top-level window with the help window's look, as large as it: yellow
// texts on navy under the title "ソラリト1a" and a heading, and a button
// "戻る" (or Escape) that only hides it; closing it through its frame
// destroys it.
class HelpLookWindow : public QWidget {
    Q_OBJECT

  public:
    // The window's size at `zoom`, its frame left out.
    static QSize sizeAt(const Zoom& zoom);

  signals:
    // Emitted when the window is closed (through its frame or by close()), before its
    // deletion has run.
    void closed();

  protected:
    // The title and the heading `heading`, which says what the window tells.
    HelpLookWindow(const QString& heading, const QString& headingDescription);

    void closeEvent(QCloseEvent* event) override;

    // A label on `parent`, drawn from the top left of its box and wrapping
    // within its width.
    static QLabel* addLabel(QWidget& parent, const QString& name, const QString& text,
                            const QString& description);
    // The button "戻る", with the focus, that hides the window; added after
    // the window's texts, so that it comes last to screen readers.
    void addBackButton(const QString& description);
    // Lays the window, its title, its heading and "戻る" out at `zoom`: each
    // place, size and font is its 100 % value times the zoom.
    void layOutLook(const Zoom& zoom);

  private:
    QLabel* title_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* back_ = nullptr;
};

// Shows the one window of a kind kept in `shown`, laid out at `zoom`: created
// on first use, afterwards shown again (and raised); destroyed once closed
// through its frame, the next call creates it anew. A window that was not
// shown opens over the window `over`, if given, moved inside the screen.
template <typename Window>
void showOneWindow(QPointer<Window>& shown, const Zoom& zoom, const QWidget* over) {
    if (!shown) {
        shown = new Window(zoom);
        // Cleared at once, so that a window on its way to deletion is never shown again.
        QObject::connect(shown, &HelpLookWindow::closed, [&shown] { shown = nullptr; });
    } else {
        shown->setZoom(zoom);
    }
    if (over != nullptr && !shown->isVisible()) {
        placeOver(*shown, *over);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

// Lays the window kept in `shown` out again at `zoom` if it is open, shown or
// hidden, and keeps it inside the screen; opens nothing.
template <typename Window>
void zoomOneWindow(const QPointer<Window>& shown, const Zoom& zoom) {
    if (shown) {
        shown->setZoom(zoom);
        keepOnScreen(*shown);
    }
}

}  // namespace sorarito
