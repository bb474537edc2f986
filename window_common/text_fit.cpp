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

bool allFit(const QFont& font, const QStringList& texts, int room) {
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
        return metrics.horizontalAdvance(text) <= room;
    });
}

}  // namespace

int textRoom(const QWidget& control) {
    return qobject_cast<const QAbstractButton*>(&control) ? control.width() - 2 * kButtonFrame
                                                          : control.width();
}

void shrinkFontToFit(QWidget& control, const QStringList& texts) {
    const int room = textRoom(control);
    QFont font = control.font();
    while (!allFit(font, texts, room) && font.pointSizeF() - 0.5 >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    if (font != control.font()) {
        control.setFont(font);
    }
}

void shrinkFontToFit(QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        shrinkFontToFit(control, {label->text()});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        shrinkFontToFit(control, {button->text()});
    }
}

}  // namespace sorarito
