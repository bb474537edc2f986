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

int Zoom::pixels(int design) const {
    // The 100 % pixels · percent / 100, a half rounded up, in whole numbers so
    // that no value lands a hair below a half.
    const int numerator = design * percent() + 50;
    const int quotient = numerator / 100;
    return numerator % 100 < 0 ? quotient - 1 : quotient;
}

QPoint Zoom::pixels(QPoint design) const {
    return {pixels(design.x()), pixels(design.y())};
}

QSize Zoom::pixels(QSize design) const {
    return {pixels(design.width()), pixels(design.height())};
}

// The place and the size are each rounded: the size stays its 100 % value times
// the zoom wherever the control stands.
QRect Zoom::pixels(const QRect& design) const {
    return {pixels(design.topLeft()), pixels(design.size())};
}

qreal Zoom::points(qreal designPoints) const {
    if (isSmallest()) {
        return designPoints;
    }
    // 72 points to the inch; the margin keeps a whole number of pixels whole.
    const qreal pixelSize = std::floor(designPoints * 96 / 72 * percent() / 100 + 1e-9);
    return pixelSize * 72 / 96;
}

QFont Zoom::font(QFont design) const {
    if (design.pointSizeF() > 0) {
        design.setPointSizeF(points(design.pointSizeF()));
    } else {
        design.setPixelSize(design.pixelSize() * percent() / 100);
    }
    return design;
}

}  // namespace sorarito
