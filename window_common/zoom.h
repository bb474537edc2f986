#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sorarito {

// How large the windows are drawn against their 100 % layout: one of six
// sizes, 100 % first. Every place, size, line and font of a window is its
// value at 100 % times the zoom, in whole pixels, so that each size is drawn
// afresh, as sharp as at 100 %, on the 100 % layout's grid.
class Zoom {
  public:
    static constexpr std::array<int, 6> kPercents = {100, 125, 150, 200, 250, 300};

    Zoom() = default;  // 100 %
    // The size written as its percentage, "150"; any other text is 100 %.
    static Zoom fromText(std::string_view text);

    int percent() const { return kPercents[step_]; }
    std::string text() const { return std::to_string(percent()); }
    bool isSmallest() const { return step_ == 0; }
    bool isLargest() const { return step_ == kPercents.size() - 1; }
    // The next size up or down; the largest and the smallest stay as they are.
    Zoom larger() const;
    Zoom smaller() const;

    // `normal` pixels of the 100 % layout at this size: to the nearest
    // pixel, a half rounded up.
    int pixels(int normal) const;
    QPoint pixels(QPoint normal) const;
    QSize pixels(QSize normal) const;
    QRect pixels(const QRect& normal) const;
    // A font's size at this zoom: its 100 % size in pixels at 96 DPI times
    // the zoom, rounded down to whole pixels, as the toolkit draws only whole
    // pixel sizes; a text that fits its box at 100 % then fits it at every
    // size. At 100 %, the points themselves.
    qreal points(qreal normalPoints) const;
    // The font at this size, by points or by pixels as the 100 % font gives it.
    QFont font(QFont normal) const;

    friend bool operator==(const Zoom&, const Zoom&) = default;

  private:
    explicit Zoom(std::size_t step) : step_(step) {}

    std::size_t step_ = 0;  // into kPercents
};

}  // namespace sorarito
