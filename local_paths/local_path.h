#pragma once

#include <QString>
#include <string>

namespace sorarito {

// Paths between Qt and files/: a QString as the file system's bytes and
// back. Valid UTF-8 decodes as usual; each byte that is not part of it stands
// as the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), so that a path read
// from the system comes back to exactly its bytes. Shown to the player, such a
// surrogate may appear as a replacement character.
std::string localPath(const QString& path);
QString pathFromLocal(const std::string& bytes);

}  // namespace sorarito
