#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "engine/board.h"
#include "rules/game.h"

namespace sorarito {

// The rules' name of a mouse button: left, right, or any other.
MouseButton mouseButton(Qt::MouseButton button);

// The board display, the design's label array `bo`: one widget that draws the
// 96 cells as labels would, each a filled square with its caption centred and
// maybe the keyboard cursor's frame, and reports a press on a cell with its
// button and the pointer's coming to and going from each cell. Element 0, the
// design's template, keeps a look but is never shown. Accessibility tools see
// every element as a label of its own (see board_accessibility.h).
class BoardView final : public QWidget {
    Q_OBJECT

  public:
    using PressHandler = std::function<void(int index, MouseButton button)>;
    // Told true when the pointer comes onto cell `index`, false when it leaves.
    using HoverHandler = std::function<void(int index, bool pointed)>;

    // The elements accessibility lists: the template, then the 96 cells.
    static constexpr int kElementCount = kCellCount - 3;

    // `cellTemplate` is the template's place and size in the parent; cell
    // (x, y) stands x pitches to its right and y pitches above it, a pitch
    // being the cell's size and `gap` more.
    BoardView(QWidget& parent, const QRect& cellTemplate, int gap, PressHandler onPress,
              HoverHandler onHover);

    QSize pitch() const { return pitch_; }

    // The element's caption, its fill and whether it carries the cursor frame;
    // a change repaints that cell alone.
    void setCaption(int index, const QString& caption);
    void setFill(int index, const QColor& fill);
    void setCursorFrame(int index, bool shown);

    const QString& caption(int index) const { return elements_[slot(index)].caption; }
    QColor fill(int index) const { return elements_[slot(index)].fill; }
    bool hasCursorFrame(int index) const { return elements_[slot(index)].cursorFrame; }
    // Every cell but the template is shown.
    static bool isShown(int index) { return index != 0; }
    // The element's place in this widget.
    QRect cellRect(int index) const;
    // The shown cell at `point`, if any: the gaps and corners belong to none.
    std::optional<int> shownCellAt(QPointF point) const;

    // The elements' indexes in the order accessibility lists them, and the
    // place of `index` in that list.
    static const std::array<int, kElementCount>& elementIndexes();
    static int elementPosition(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A double click reaches here too, as the second press it is.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Element {
        QString caption;
        QColor fill;
        bool cursorFrame = false;
    };

    static std::size_t slot(int index) { return static_cast<std::size_t>(index); }
    // The pointer is now on `index`, or on no cell.
    void pointAt(std::optional<int> index);
    void announceCaption(int index);

    QSize cellSize_;
    QSize pitch_;
    PressHandler onPress_;
    HoverHandler onHover_;
    std::array<Element, kCellCount> elements_{};  // by cell index; the corners stay unused
    std::optional<int> pointed_;
};

}  // namespace sorarito
