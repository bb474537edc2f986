#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "rules/game.h"
#include "window_common/zoom.h"

namespace sorarito {

// The rules' name of a mouse button: left, right, or any other.
MouseButton mouseButton(Qt::MouseButton button);

// The board display, the label array `bo`, with the row and column
// numbers beside it: one widget that draws each of them as a label would, a
// filled box with its caption centred, and reports a press on a cell with its
// button and the pointer's coming to and going from each cell. Element 0 of
// `bo`, the array's template, keeps a look but is never shown. Accessibility
// tools see the board as a table of its cells, headed by its numbers (see
// board_accessibility.h), whose focus is the keyboard cursor's cell. It
// takes the keyboard focus from a click or Tab and hands on its own keys
// (command_table.h); the commands' plain keys are its actions'.
class BoardView final : public QWidget {
    Q_OBJECT

  public:
    using PressHandler = std::function<void(int index, MouseButton button)>;
    // Told each time the pointer moves onto another shown cell, or off the cells.
    using HoverHandler = std::function<void(std::optional<int> index)>;
    using KeyHandler = std::function<void(Key key)>;

    static constexpr int kNumberCount = 8;  // rows 1-8 and columns 1-8
    // The template and the 96 cells, then the row numbers and the column numbers.
    static constexpr int kCellElementCount = kCellCount - 3;
    static constexpr int kElementCount = kCellElementCount + 2 * kNumberCount;

    // The cells are drawn in the widget's font and text colour; place() puts
    // them, and the numbers, where they stand.
    BoardView(QWidget& parent, PressHandler onPress, HoverHandler onHover, KeyHandler onKey);

    QSize pitch() const { return pitch_; }

    // The cell's caption, its fill and the colours of its frames: the first
    // along the inside of its edge, each further one inside the one before.
    // A change repaints that cell alone.
    void setCaption(int index, const QString& caption);
    void setFill(int index, const QColor& fill);
    void setFrames(int index, const std::vector<QColor>& frames);
    // The player's "nobody here" mark, a small grey "×" in the cell's middle.
    void setMarked(int index, bool marked);
    // A thin outline well inside the cell, smaller than its frames; none
    // without a colour.
    void setOutline(int index, std::optional<QColor> outline);
    // The cell a left press would mark, if any, drawn with a faint mark.
    void setMarkPreview(std::optional<int> index);
    // While on, the pointer over the board is a cross.
    void setMarkPointer(bool on);

    const QString& caption(int index) const { return cells_[slot(index)].caption; }
    QColor fill(int index) const { return cells_[slot(index)].fill; }
    const std::vector<QColor>& frames(int index) const { return cells_[slot(index)].frames; }
    bool marked(int index) const { return cells_[slot(index)].marked; }
    std::optional<QColor> outline(int index) const { return cells_[slot(index)].outline; }
    std::optional<int> markPreview() const { return markPreview_; }
    // The cell the keyboard cursor stands on while the board holds the
    // keyboard focus, drawn or not, which accessibility tools follow as the
    // focus; and whether a cell is lit along a line of sight, which they see
    // as selected. Neither changes what is drawn.
    // A change to the caption or mark of the cursor's cell is told once the
    // cursor is set again.
    void setFocusedCell(std::optional<int> index);
    void setLit(int index, bool lit);
    std::optional<int> focusedCell() const { return focused_; }
    // Gives the focused cell, if any, to assistive technology again, as a
    // new object, so that a screen reader says it once more.
    void sayFocusedCellAgain();
    bool isLit(int index) const { return cells_[slot(index)].lit; }
    // Every cell but the template is shown.
    static bool isShown(int index) { return index != 0; }
    // The cell's place in this widget.
    QRect cellRect(int index) const;
    // The shown cell at `point`, if any: the gaps, the corners and the numbers
    // belong to none.
    std::optional<int> shownCellAt(QPointF point) const;
    // The template's and the cells' indexes, in the order of the elements.
    static const std::array<int, kCellElementCount>& cellIndexes();
    // The pointer is off the cells though no leave event said so: something
    // has come over the board, or Qt has lost track of the pointer.
    void forgetPointer() { pointAt(std::nullopt); }

    // One of the arrays of numbers, `tsu` left of the rows or `ysu` below the
    // columns: its object name and the fill behind its captions.
    struct NumberArray {
        QString name;
        QColor fill;
    };
    // Element i of each array shows captions[i] in `text` colour; place()
    // sizes it to its caption.
    void setNumbers(const NumberArray& rows, const NumberArray& columns, const QColor& text,
                    const std::array<QString, kNumberCount>& captions);

    // Where the elements stand in the parent, in pixels at the window's zoom:
    // the template's place and size, cell (x, y) x pitches to its right and y
    // pitches above it, a pitch being the cell's size and `gap` more; element
    // i of the numbers i pitches from its element 0, up the rows or along the
    // columns, in `numberFont`, its size following its caption as a label's
    // does. Lines and frames are drawn `zoom` times as thick as at 100 %.
    struct Places {
        QRect cellTemplate;
        int gap = 0;
        QPoint firstRowNumber;
        QPoint firstColumnNumber;
        QFont numberFont;
        Zoom zoom;
    };
    void place(const Places& places);

    // Element `position` of the board, the template and the cells in the
    // order of cellIndexes(), then the row numbers, then the column numbers:
    // its object name ("bo37", "tsu0"), caption, look, place in this widget
    // and whether it is shown.
    QString elementName(int position) const;
    const QString& elementCaption(int position) const;
    QColor elementFill(int position) const;
    QFont elementFont(int position) const;
    QColor elementTextColour(int position) const;
    QRect elementRect(int position) const;
    static bool isElementShown(int position);
    // The shown element at `point`, if any.
    std::optional<int> shownElementAt(QPointF point) const;

  signals:
    // The board took the keyboard focus or lost it.
    void focusChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A double click reaches here too, as the second press it is.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct CellLook {
        QString caption;
        QColor fill;
        std::vector<QColor> frames;
        std::optional<QColor> outline;
        bool marked = false;
        bool lit = false;
    };
    struct Number {
        QString caption;
        QRect place;  // in the parent
    };
    struct Numbers {
        QColor fill;
        QString name;
        std::array<Number, kNumberCount> elements;
    };

    static std::size_t slot(int index) { return static_cast<std::size_t>(index); }
    // The number at accessibility's `position`, and its array.
    const Numbers& numbersAt(int position) const;
    const Number& numberAt(int position) const;
    // The cell's place in the parent.
    QRect cellInParent(int index) const;
    // Spans the cells and the numbers.
    void fitGeometry();
    // The pointer is now on `index`, or on no cell.
    void pointAt(std::optional<int> index);

    QPoint cellsOrigin_;  // the top left of the corner (0, 9) in the parent
    QSize cellSize_;
    QSize pitch_;
    PressHandler onPress_;
    HoverHandler onHover_;
    KeyHandler onKey_;
    std::array<CellLook, kCellCount> cells_{};  // by cell index; the corners stay unused
    QFont numberFont_;
    QColor numberText_;
    Zoom zoom_;  // the window's: lines, frames and marks are drawn this much larger
    Numbers rows_;
    Numbers columns_;
    std::optional<int> pointed_;  // the cell last told to the hover handler
    std::optional<int> focused_;
    bool focusedCellChanged_ = false;  // its caption or mark, since the cursor was last set
    std::optional<int> markPreview_;
};

}  // namespace sorarito
