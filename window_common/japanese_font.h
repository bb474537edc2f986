#pragma once

#include <QFont>

namespace sorarito {

// The face every window asks for, "ＭＳ Ｐゴシック", at `points`. Where that face
// is missing, the metric-compatible IPAPGothic or another installed Japanese
// face stands in, so every text is drawn with real Japanese glyphs.
QFont japaneseFont(qreal points);

}  // namespace sorarito
