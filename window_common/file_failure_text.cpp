/*
 * Turns a file failure into text to show and a Qt path into bytes, with no shared state.
 */
#include "window_common/file_failure_text.h"

#include <QCoreApplication>
#include <QFile>

namespace sorarito {

QString fileFailureText(const FileFailure& failure) {
    switch (failure.kind) {
        case FileFailure::Kind::SymbolicLink:
            return QCoreApplication::translate("FileFailure", "Is a symbolic link");
        case FileFailure::Kind::NotRegularFile:
            return QCoreApplication::translate("FileFailure", "Not a regular file");
        case FileFailure::Kind::SystemError:
            break;
    }
    // The other kinds return above, so systemError is read only for a system error.
    return qt_error_string(failure.systemError);
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace sorarito
