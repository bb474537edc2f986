#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "records/ranking_file.h"
#include "records/ranking_table.h"
#include "records/unsaved_times.h"
#include "rules/message_box.h"
#include "rules/shared_state.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sorarito {

// The box that tells that a save or a clear of the ranking file at
// `rankingPath` failed, and why; `timesKept` adds that the unsaved times are
// kept for the next save.
MessageBoxRequest saveFailureBox(const QString& rankingPath, const SaveResult& result,
                                 bool timesKept);

// Form3, "結果一覧": the level's five best from the ranking file, the run's
// three best and the time just solved, with the name box when that time
// entered the five best. Reads the ranking file when built, with the times
// that earlier saves could not write entered; the caller runs exec(). Leaving
// it, through a button or the frame, saves and resets `newTime`; while a save
// waits for another copy's lock, the windows go on painting.
class ResultsWindow : public QDialog {
    Q_OBJECT

  public:
    ResultsWindow(SharedState& shared, UnsavedTimes& unsaved, const QString& rankingPath,
                  MessageBoxes& messages, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls(const RankingTable& table);
    void returnToGame();  // "戻る", Enter in the name box, the frame's close box
    void clearRecords();  // "初期化"
    void showTypedName(const QString& name);
    // The one message besides the question of "初期化": the records could not
    // be written, and why.
    void tellIfNotSaved(const SaveResult& result);

    SharedState& shared_;
    UnsavedTimes& unsaved_;
    QString rankingPath_;
    MessageBoxes& messages_;
    std::optional<int> entryRow_;  // the row the new time entered, if it did

    std::array<QLabel*, kRanksPerLevel> nameLabels_{};  // the ranking's names, rank 1 first
    QLineEdit* nameBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

}  // namespace sorarito
