#pragma once

#include <QString>

#include "files/regular_file.h"

namespace sorarito {

// Why a file could not be read or written, as the system says it, in the
// player's language.
QString fileFailureText(const FileFailure& failure);

}  // namespace sorarito
