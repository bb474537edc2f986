#pragma once

#include <QString>
#include <string>

#include "files/regular_file.h"

namespace sorarito {

// The Qt side of files/: why a file could not be read or written, as the
// system says it, and paths as files/ takes them.

// Why a file could not be read or written, as the system says it.
QString fileFailureText(const FileFailure& failure);

// A path as files/ takes it: in the file system's own encoding.
std::string localPath(const QString& path);

}  // namespace sorarito
