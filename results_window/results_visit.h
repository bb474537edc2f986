#pragma once

#include <QString>
#include <memory>

#include "ranking/ranking_file.h"
#include "ranking/run_records.h"
#include "ranking/unsaved_times.h"
#include "results_window/results_window.h"
#include "window_common/message_box.h"

class QWidget;

namespace sorarito {

// The box that tells that a save or a clear of the ranking file at
// `rankingPath` failed, and why; `timesKept` adds that the unsaved times are
// kept for the next save.
MessageBoxRequest saveFailureBox(const QString& rankingPath, const SaveResult& result,
                                 bool timesKept);

// One showing of the results: reads the ranking file at `rankingPath`, enters
// the run's new time, if any, into the run's list and the ranking, and builds
// the results window on that, laid out at `zoom`. Once the player leaves the
// window, the file is written as chosen (the name typed for the new time, or
// the cleared records), the new time is taken, and a failed save is told.
// While a save waits for another copy's lock, the windows go on painting. The
// caller shows the window, modally with exec().
std::unique_ptr<ResultsWindow> openResults(RunRecords& run, UnsavedTimes& unsaved,
                                           const QString& rankingPath, MessageBoxes& messages,
                                           const Zoom& zoom = {}, QWidget* parent = nullptr);

}  // namespace sorarito
