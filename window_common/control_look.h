#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace sorarito {

// Tests and tools find a control by its object name, `name`; screen
// readers read its caption and `description`, a short text in the player's
// language of what the control is for.
void nameControl(QWidget& control, const QString& name, const QString& description);

// One colour of the control's palette.
void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

// The control fills its background with `colour`.
void setBackground(QWidget& control, const QColor& colour);

void setTextColour(QWidget& control, const QColor& colour);

}  // namespace sorarito
