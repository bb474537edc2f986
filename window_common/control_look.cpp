/*
 * Sets a control's names and colours through its own properties and palette, without a style
 * sheet.
 */
#include "window_common/control_look.h"

#include <QWidget>

namespace sorarito {

void nameControl(QWidget& control, const QString& name, const QString& description) {
    control.setObjectName(name);
    control.setAccessibleDescription(description);
}

void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    // Changes a copy and sets it back, so the palette's other roles keep their colours.
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

void setBackground(QWidget& control, const QColor& colour) {
    setColour(control, control.backgroundRole(), colour);
    // Without this, Qt would not fill a plain child widget with the palette's colour.
    control.setAutoFillBackground(true);
}

void setTextColour(QWidget& control, const QColor& colour) {
    setColour(control, control.foregroundRole(), colour);
}

}  // namespace sorarito
