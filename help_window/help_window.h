#pragma once

#include <QWidget>
#include <vector>

#include "window_common/zoom.h"

class QCloseEvent;
class QLabel;
class QPushButton;

namespace sorarito {

// Shows the one help window without blocking the game window, laid out at `zoom`:
// created on first use, afterwards shown again (and raised); closed through its frame
// it is destroyed and the next call creates it anew. A window that was not shown
// opens over the window `over`, if given, moved inside the screen.
void showHelpWindow(const Zoom& zoom = {}, const QWidget* over = nullptr);
// Lays the help window out again at `zoom` if it is open, shown or hidden, so
// that it follows the game window's size, and keeps it inside the screen;
// opens nothing.
void zoomHelpWindow(const Zoom& zoom);

// The help window: a top-level window of its own that explains the puzzle and its controls.
// "戻る" only hides it; closing it through its frame destroys it.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // The window's size at `zoom`, its frame left out.
    static QSize sizeAt(const Zoom& zoom);

    explicit HelpWindow(const Zoom& zoom = {});

    // Lays the controls out again at `zoom`: each place, size and font is its
    // 100 % value times the zoom.
    void setZoom(const Zoom& zoom);

  signals:
    // Emitted when the window is closed (through its frame or by close()), before its
    // deletion has run.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* addLabel(const QString& name, const QString& text, const QString& description);

    std::vector<QLabel*> labels_;  // the title, the heading and the paragraphs, in that order
    QLabel* credit_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace sorarito
