#pragma once

#include <QString>

namespace sorarito {

// A length of time in the words a screen reader says: "6 分 37 秒".
QString spokenDuration(int seconds);

}  // namespace sorarito
