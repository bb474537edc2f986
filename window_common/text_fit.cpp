/*
 * Lowers font sizes until captions fit their controls on one line. The single-control overloads
 * lead to the list one, which measures the first control, lets fittingFont find the size and gives
 * that font to the rest.
 */
#include "window_common/text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace sorarito {

namespace {

// What a push button's frame takes on either side of its caption.
constexpr int kButtonFrame = 3;
constexpr qreal kSmallestPoints = 7.0;

bool allFit(const QFont& font, const QStringList& texts, QSize room) {
    const QFontMetrics metrics(font);
    return metrics.height() <= room.height() &&
           std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
               return metrics.horizontalAdvance(text) <= room.width();
           });
}

}  // namespace

QFont fittingFont(QFont font, const QStringList& texts, QSize room) {
    // The next size is tested before the step: from 8 points the loop can reach 7.5 and 7.0 but
    // not 6.5, so the texts may still be too wide on return. A font sized in pixels reports -1
    // points and comes back unchanged.
    while (!allFit(font, texts, room) && font.pointSizeF() - 0.5 >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

int textRoom(const QWidget& control) {
    return qobject_cast<const QAbstractButton*>(&control) ? control.width() - 2 * kButtonFrame
                                                          : control.width();
}

void shrinkFontToFit(QWidget& control, const QStringList& texts) {
    shrinkFontToFit(QList<QWidget*>{&control}, texts);
}

void shrinkFontToFit(const QList<QWidget*>& controls, const QStringList& texts) {
    // Needs at least one control, since front() is undefined on an empty list.
    const QWidget& first = *controls.front();
    const QFont font = fittingFont(first.font(), texts, {textRoom(first), first.height()});
    for (QWidget* control : controls) {
        if (font != control->font()) {
            control->setFont(font);
        }
    }
}

// Widgets of other kinds keep their font.
void shrinkFontToFit(QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        shrinkFontToFit(control, {label->text()});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        shrinkFontToFit(control, {button->text()});
    }
}

}  // namespace sorarito
