#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "records/ranking_file.h"
#include "records/ranking_table.h"
#include "rules/message_box.h"
#include "rules/shared_state.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sorarito {

// Form3, "結果一覧": the level's five best from the ranking file, the run's
// three best and the time just solved, with the name box when that time
// entered the five best. Reads the ranking file when built; the caller runs
// exec(). Leaving it, through a button or the frame, resets `newTime`.
class ResultsWindow : public QDialog {
    Q_OBJECT

  public:
    ResultsWindow(SharedState& shared, const QString& rankingPath, MessageBoxes& messages,
                  QWidget* parent = nullptr);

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
    QString rankingPath_;
    MessageBoxes& messages_;
    std::optional<int> entryRow_;  // the row the new time entered, if it did

    std::array<QLabel*, kRanksPerLevel> nameLabels_{};  // the ranking's names, rank 1 first
    QLineEdit* nameBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

}  // namespace sorarito
