#pragma once

#include <QString>
#include <string>

#include "files/regular_file.h"

namespace sorarito {

// The Qt side of files/: why a file could not be read or written, as the
// system says it, and paths as files/ takes them.

// Why a file could not be read or written, as the system says it.
QString fileFailureText(const FileFailure& failure);

// A path as files/ takes it: its bytes for the file system. Valid UTF-8
// decodes as usual; each byte that is not part of it stands as the lone
// surrogate U+DC00 + byte (U+DC80 to U+DCFF), so that a path read from the
// system comes back to exactly its bytes. Shown to the player, such a surrogate may appear as a
// replacement character.
std::string localPath(const QString& path);
QString pathFromLocal(const std::string& bytes);

}  // namespace sorarito
