#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace sorarito {

// Tests and accessibility tools find a control by its design name; a label's
// accessible name stays its caption, so the name goes into the description.
void nameControl(QWidget& control, const QString& designName);

// One colour of the control's palette.
void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

// The control fills its background with `colour`.
void setBackground(QWidget& control, const QColor& colour);

void setTextColour(QWidget& control, const QColor& colour);

}  // namespace sorarito
