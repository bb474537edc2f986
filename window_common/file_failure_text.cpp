/*
 * Words a file failure for the player: four kinds have translatable texts of their own, and a
 * system error takes the system's description of its number.
 */
#include "window_common/file_failure_text.h"

#include <QCoreApplication>
#include <QFile>

namespace sorarito {

QString fileFailureText(const FileFailure& failure) {
    switch (failure.kind) {
        case FileFailure::Kind::SymbolicLink:
            return QCoreApplication::translate("FileFailure", "シンボリックリンクです");
        case FileFailure::Kind::NotRegularFile:
            return QCoreApplication::translate("FileFailure", "通常のファイルではありません");
        case FileFailure::Kind::ReadOnly:
            return QCoreApplication::translate("FileFailure", "書き込みが禁止されています");
        case FileFailure::Kind::Unreadable:
            return QCoreApplication::translate("FileFailure", "読み取りが禁止されています");
        // Leaves the switch for the return below, the one place that reads `systemError`.
        case FileFailure::Kind::SystemError:
            break;
    }
    return qt_error_string(failure.systemError);
}

}  // namespace sorarito
