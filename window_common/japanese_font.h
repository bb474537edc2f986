#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace sorarito {

// The face every window draws its texts with: the design's "ＭＳ Ｐゴシック"
// where it is installed, otherwise the first installed of its stand-ins, led by
// the metric-compatible IPAPGothic. Chosen once, at the first call.
const QString& japaneseFace();

// The face to use among the installed font families: the design's face or its
// first installed stand-in, by the name the list gives it; the design's face
// again when none is installed, so the toolkit still finds some face with the
// Japanese glyphs.
QString chooseJapaneseFace(const QStringList& installedFamilies);

// japaneseFace() at `points`, regular weight.
QFont japaneseFont(qreal points);

}  // namespace sorarito
