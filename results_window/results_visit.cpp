/*
 * Carries one visit to the results: it loads the ranking, enters the run's new time and builds the
 * window from the two. The handler of the window's left() signal then saves or clears the file
 * according to the choice, takes the new time out of the run and reports a failure in a box.
 */
#include "results_window/results_visit.h"

#include <QDir>
#include <optional>

#include "ranking/new_time_entry.h"
#include "results_window/ranking_failure_text.h"
#include "results_window/results_labels.h"

namespace sorarito {

MessageBoxRequest saveFailureBox(const QString& rankingPath, const SaveResult& result,
                                 bool timesKept) {
    QString text = ResultsWindow::tr("成績を保存できませんでした。") + QStringLiteral("\r\n") +
                   QDir::toNativeSeparators(rankingPath) + QStringLiteral(": ") +
                   rankingFailureText(result.failure);
    if (timesKept) {
        text += ResultsWindow::tr(
            "（この記録は、次に保存するときと、ゲームを終えるときに、もう一度保存します。）");
    }
    return {MessageIcon::Exclamation, MessageButtons::Ok,
            ResultsWindow::tr("記録の保存").toStdString(), text.toStdString()};
}

std::unique_ptr<ResultsWindow> openResults(RunRecords& run, UnsavedTimes& unsaved,
                                           const QString& rankingPath, MessageBoxes& messages,
                                           const Zoom& zoom, QWidget* parent) {
    RankingTable table = unsaved.load(rankingPath);
    // Goes before the labels are built, so that they already show the new time in its place.
    const std::optional<int> entryRow = insertNewTime(run, table);
    auto window = std::make_unique<ResultsWindow>(resultsLabels(run, table, entryRow), run.level,
                                                  messages, zoom, parent);
    // run, unsaved and messages are captured by reference and have to outlive the window; the path
    // and the row are copied.
    QObject::connect(
        window.get(), &ResultsWindow::left, window.get(),
        [&run, &unsaved, rankingPath, &messages, entryRow](const ResultsChoice& choice) {
            SaveResult result;
            switch (choice.kind) {
                case ResultsChoice::Kind::Back:
                    // Times that an earlier save could not write go with this one.
                    if (run.newTime != 0 || !unsaved.empty()) {
                        std::optional<RankingEntry> entry;
                        // A new time that entered no ranking row has no name to store, but the
                        // save still runs.
                        if (entryRow) {
                            entry = RankingEntry{run.level, run.newTime, choice.name};
                        }
                        result = unsaved.save(rankingPath, entry, lockWaitKeepingWindowsPainted());
                    }
                    break;
                case ResultsChoice::Kind::Clear:
                    result = unsaved.clear(rankingPath, lockWaitKeepingWindowsPainted());
                    break;
                case ResultsChoice::Kind::Dismissed:
                    break;
            }
            // Reset whatever the choice, so that the next visit does not enter the same time
            // again.
            run.newTime = 0;
            if (!result.saved) {
                messages.show(saveFailureBox(rankingPath, result, !unsaved.empty()));
            }
        });
    return window;
}

}  // namespace sorarito
