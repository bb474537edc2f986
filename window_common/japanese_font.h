#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "window_common/zoom.h"

namespace sorarito {

// The face every window draws its texts with: "ＭＳ Ｐゴシック"
// where it is installed, otherwise the first installed of its stand-ins, led by
// the metric-compatible IPAPGothic. Chosen once, at the first call.
const QString& japaneseFace();

// The face to use among the installed font families: "ＭＳ Ｐゴシック" or its
// first installed stand-in, by the name the list gives it; "ＭＳ Ｐゴシック"
// again when none is installed, so the toolkit still finds some face with the
// Japanese glyphs.
QString chooseJapaneseFace(const QStringList& installedFamilies);

// japaneseFace() at `points`, regular weight.
QFont japaneseFont(qreal points);

// Whether the windows' texts are the Japanese of the sources rather than a
// translation's; a translation tells its language.
bool textsAreJapanese();

// The face with Latin glyphs that draws a translation's texts: the first
// installed of a few common ones, by the name the list gives it; none where
// none is installed.
QString chooseLatinFace(const QStringList& installedFamilies);

// The font of the menus', the message boxes' and the help's texts at `points`:
// japaneseFont() for the Japanese texts. A translation's are drawn in a face
// with Latin glyphs ahead of the Japanese face, since the Japanese faces draw
// a backslash as a yen sign and their quotes as full-width ones; the Japanese
// face after it draws the full-width symbols.
QFont textFont(qreal points);

// The size of the menus', the message boxes', the file dialogs' and the key
// list's texts at 100 %: the customary size of a Japanese window's texts.
inline constexpr qreal kWindowTextPoints = 9.0;

// textFont() at kWindowTextPoints, at `zoom`.
QFont windowTextFont(const Zoom& zoom);

}  // namespace sorarito
