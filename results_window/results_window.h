#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "ranking/ranking_table.h"
#include "results_window/results_labels.h"
#include "window_common/message_box.h"
#include "window_common/zoom.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace sorarito {

class Announcer;

// How the player left the results window.
struct ResultsChoice {
    enum class Kind {
        Back,       // "戻る", Enter in the name box, Escape or the frame's close box
        Clear,      // "初期化", confirmed
        Dismissed,  // "初期化", not confirmed: nothing is written
    };
    Kind kind = Kind::Back;
    std::string name;  // UTF-8: what the name box holds, when it was shown
};

// The results window, "結果一覧": the level's five best, the run's three best and the time
// just solved, with the name box when that time entered the five best. It
// shows `labels` and reads no file, laid out at `zoom`; the caller runs exec(). When the player
// leaves it, through a button or the frame, it emits left() while it is
// still shown, then closes.
class ResultsWindow : public QDialog {
    Q_OBJECT

  public:
    ResultsWindow(const ResultsLabels& labels, int level, MessageBoxes& messages,
                  const Zoom& zoom = {}, QWidget* parent = nullptr);

    // The window's size at `zoom`, its frame left out.
    static QSize sizeAt(const Zoom& zoom);

  signals:
    void left(const ResultsChoice& choice);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls(const ResultsLabels& labels, int level, const Zoom& zoom);
    void returnToGame();  // "戻る", Enter in the name box, Escape, the frame's close box
    void clearRecords();  // "初期化"
    void leave(ResultsChoice::Kind kind);
    void showTypedName(const QString& name);

    MessageBoxes& messages_;
    std::optional<int> entryRank_;  // 0-4: the rank whose name the window asks for

    std::array<QLabel*, kRanksPerLevel> nameLabels_{};  // the ranking's names, rank 1 first
    QLineEdit* nameBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
    // What a screen reader says as the window opens: the new time, and the
    // rank it entered.
    QString news_;
    Announcer* announcer_ = nullptr;
};

}  // namespace sorarito
