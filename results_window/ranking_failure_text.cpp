/*
 * Words a failed save or clear of the ranking file for the player: the two lock failures name the
 * lock file, and the rest is left to fileFailureText().
 */
#include "results_window/ranking_failure_text.h"

#include <QCoreApplication>

#include "window_common/file_failure_text.h"

namespace sorarito {

QString rankingFailureText(const RankingFailure& failure) {
    switch (failure.kind) {
        case RankingFailure::Kind::LockHeldElsewhere:
            return QCoreApplication::translate("RankingFile",
                                               "%1 は別に起動しているゲームが使っています")
                .arg(failure.lockPath);
        case RankingFailure::Kind::LockNotRegularFile:
            return QCoreApplication::translate("RankingFile",
                                               "ロックファイル %1 は通常のファイルではありません")
                .arg(failure.lockPath);
        // Carries its details in failure.file, so the shared file wording below serves it.
        case RankingFailure::Kind::File:
            break;
    }
    return fileFailureText(failure.file);
}

}  // namespace sorarito
