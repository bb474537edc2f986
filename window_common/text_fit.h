#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringList>

class QWidget;

namespace sorarito {

// The width a control gives a one-line text: a label its whole width, a push
// button what its frame leaves.
int textRoom(const QWidget& control);

// `font`, or the largest smaller size of it, half a point at a time down to 7
// points at the least, in which every one of `texts` fits `room` on one line:
// no wider than its width, its line no taller than its height.
QFont fittingFont(QFont font, const QStringList& texts, QSize room);

// Shrinks the control's font half a point at a time, down to 7 points at the
// least, until every one of `texts` (the captions it may show) fits on one line
// of its width and height.
// A translation may be longer than the Japanese text, but the controls keep
// their places and sizes; a control whose texts fit keeps its font.
void shrinkFontToFit(QWidget& control, const QStringList& texts);
// The same for controls of one size and font that share the size that fits:
// measured once, on the first of them.
void shrinkFontToFit(const QList<QWidget*>& controls, const QStringList& texts);
// The same for the text a label or a button shows now.
void shrinkFontToFit(QWidget& control);

}  // namespace sorarito
