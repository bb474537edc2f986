#pragma once

#include <QString>

namespace sorarito {

// The name of level 0, 1 or 2 as every window shows it: "初級", "中級", "上級"
// in Japanese, translated in the context "Level".
QString levelName(int level);

}  // namespace sorarito
