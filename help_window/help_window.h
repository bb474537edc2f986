#pragma once

#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace sorarito {

// Shows the one help window without blocking the game window: created on first use,
// afterwards shown again (and raised); closed through its frame it is destroyed and
// the next call creates it anew.
void showHelpWindow();

// Form2: a top-level window of its own that explains the puzzle and its controls.
// "戻る" only hides it; closing it through its frame destroys it.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    HelpWindow();

  signals:
    // Emitted when the window is closed (through its frame or by close()), before its
    // deletion has run.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* addLabel(const QString& designName, const QRect& box, const QString& text,
                     const QString& description);
};

}  // namespace sorarito
