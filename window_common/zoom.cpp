#include "window_common/zoom.h"

#include <cmath>

namespace sorarito {

Zoom Zoom::fromText(std::string_view text) {
    for (std::size_t step = 0; step < kPercents.size(); ++step) {
        if (text == std::to_string(kPercents[step])) {
            return Zoom(step);
        }
    }
    return Zoom();
}

Zoom Zoom::larger() const {
    return isLargest() ? *this : Zoom(step_ + 1);
}

Zoom Zoom::smaller() const {
    return isSmallest() ? *this : Zoom(step_ - 1);
}

int Zoom::pixels(int normal) const {
    // The 100 % pixels · percent / 100, a half rounded up, in whole numbers so
    // that no value lands a hair below a half.
    const int numerator = normal * percent() + 50;
    const int quotient = numerator / 100;
    return numerator % 100 < 0 ? quotient - 1 : quotient;
}

QPoint Zoom::pixels(QPoint normal) const {
    return {pixels(normal.x()), pixels(normal.y())};
}

QSize Zoom::pixels(QSize normal) const {
    return {pixels(normal.width()), pixels(normal.height())};
}

// The place and the size are each rounded: the size stays its 100 % value times
// the zoom wherever the control stands.
QRect Zoom::pixels(const QRect& normal) const {
    return {pixels(normal.topLeft()), pixels(normal.size())};
}

qreal Zoom::points(qreal normalPoints) const {
    if (isSmallest()) {
        return normalPoints;
    }
    // 72 points to the inch; the margin keeps a whole number of pixels whole.
    const qreal pixelSize = std::floor(normalPoints * 96 / 72 * percent() / 100 + 1e-9);
    return pixelSize * 72 / 96;
}

QFont Zoom::font(QFont normal) const {
    if (normal.pointSizeF() > 0) {
        normal.setPointSizeF(points(normal.pointSizeF()));
    } else {
        normal.setPixelSize(normal.pixelSize() * percent() / 100);
    }
    return normal;
}

}  // namespace sorarito
