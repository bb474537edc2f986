#include "board_view/board_view.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "board_view/board_accessibility.h"
#include "board_view/board_keys.h"

namespace sorarito {

namespace {

constexpr int kFrameWidth = 2;
// The outline stands this many pixels inside the cell's edge, inside two
// frames, and is one pixel wide.
constexpr int kOutlineInset = 6;
// The mark's arms reach this many pixels from the cell's middle pixel.
constexpr int kMarkReach = 4;
const QColor kMarkGrey(96, 96, 96);
// The mark a press would make is this much of the mark's grey over the cell's fill.
constexpr float kPreviewStrength = 0.35F;
constexpr int kLastRow = kBoardSize - 1;

// The cells' indexes in the order of the elements: the template, then every
// cell that is not a corner, by index.
constexpr std::array<int, BoardView::kCellElementCount> kListedIndexes = [] {
    std::array<int, BoardView::kCellElementCount> indexes{};
    std::size_t position = 1;
    for (int index = 1; index < kCellCount; ++index) {
        if (!isCorner(cellAt(index))) {
            indexes[position++] = index;
        }
    }
    return indexes;
}();

int listPosition(int index) {
    for (std::size_t position = 0; position < kListedIndexes.size(); ++position) {
        if (kListedIndexes[position] == index) {
            return static_cast<int>(position);
        }
    }
    return -1;
}

// The frame, `w` pixels wide, lies along the inside of the cell's edge.
void drawFrame(QPainter& painter, const QRect& cell, const QColor& colour, int w) {
    const int left = cell.left();
    const int top = cell.top();
    const int width = cell.width();
    const int height = cell.height();
    painter.fillRect(QRect(left, top, width, w), colour);
    painter.fillRect(QRect(left, top + height - w, width, w), colour);
    painter.fillRect(QRect(left, top + w, w, height - 2 * w), colour);
    painter.fillRect(QRect(left + width - w, top + w, w, height - 2 * w), colour);
}

// The faint mark's colour on a cell of `fill`: opaque, so that the strokes'
// crossing is no darker than the rest.
QColor previewColour(const QColor& fill) {
    const auto mix = [](float mark, float cell) {
        return kPreviewStrength * mark + (1 - kPreviewStrength) * cell;
    };
    return QColor::fromRgbF(mix(kMarkGrey.redF(), fill.redF()),
                            mix(kMarkGrey.greenF(), fill.greenF()),
                            mix(kMarkGrey.blueF(), fill.blueF()));
}

// The "nobody here" mark: a "×" centred on the cell in `colour`, its arms
// reaching `reach` pixels from the middle pixel. Each stroke is `stroke`
// pixels of the window wide, drawn as that many parallel lines of one device
// pixel without antialiasing, so that it is as sharp at two device pixels a
// pixel as at one.
void drawMark(QPainter& painter, const QRect& cell, const QColor& colour, int reach, int stroke) {
    const qreal ratio = painter.combinedTransform().m11();
    const int width = std::max(1, qRound(stroke * ratio));  // in device pixels
    const QRect box(cell.center() - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
    // The box in device pixels: its corner and its side.
    const QPoint corner = (QPointF(box.topLeft()) * ratio).toPoint();
    const int last = qRound(box.width() * ratio) - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.setPen(QPen(colour, 0));  // one device pixel, whatever the scale
    // Line `shift` runs `shift` device pixels right of the diagonal, or left
    // of it where negative; together the lines make the stroke's width.
    for (int shift = -(width - 1) / 2; shift <= width / 2; ++shift) {
        const int right = std::max(shift, 0);
        const int left = std::max(-shift, 0);
        const QPoint from(right, left);
        const QPoint to(last - left, last - right);
        painter.drawLine(corner + from, corner + to);  // "＼"
        painter.drawLine(corner + QPoint(last - from.x(), from.y()),
                         corner + QPoint(last - to.x(), to.y()));  // "／"
    }
    painter.restore();
}

// A label's size for its text: the text's box with the centring left out,
// which only rounds it.
QSize labelSize(const QFontMetrics& metrics, const QString& text) {
    return metrics.boundingRect(0, 0, 2000, 2000, 0, text).size();
}

// A filled box with its caption centred, as a label draws it: in the
// painter's font and pen, clipped to the box where the caption is larger.
void drawLabel(QPainter& painter, const QRect& box, const QColor& fill, const QString& caption) {
    painter.fillRect(box, fill);
    if (!caption.isEmpty()) {
        painter.drawText(box, Qt::AlignCenter, caption);
    }
}

}  // namespace

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Other;
    }
}

BoardView::BoardView(QWidget& parent, PressHandler onPress, HoverHandler onHover, KeyHandler onKey)
    : QWidget(&parent),
      onPress_(std::move(onPress)),
      onHover_(std::move(onHover)),
      onKey_(std::move(onKey)) {
    installBoardAccessibility();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QRect BoardView::cellInParent(int index) const {
    const Cell place = cellAt(index);
    return {cellsOrigin_ + QPoint(place.x * pitch_.width(), (kLastRow - place.y) * pitch_.height()),
            cellSize_};
}

QRect BoardView::cellRect(int index) const {
    return cellInParent(index).translated(-pos());
}

const std::array<int, BoardView::kCellElementCount>& BoardView::cellIndexes() {
    return kListedIndexes;
}

void BoardView::setNumbers(const NumberArray& rows, const NumberArray& columns, const QColor& text,
                           const std::array<QString, kNumberCount>& captions) {
    numberText_ = text;
    rows_.fill = rows.fill;
    rows_.name = rows.name;
    columns_.fill = columns.fill;
    columns_.name = columns.name;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        rows_.elements[i].caption = captions[i];
        columns_.elements[i].caption = captions[i];
    }
    update();
}

void BoardView::place(const Places& places) {
    cellSize_ = places.cellTemplate.size();
    pitch_ = cellSize_ + QSize(places.gap, places.gap);
    // Row 0 is at the bottom: the template's corner (0, 0) is the bottom left.
    cellsOrigin_ = {places.cellTemplate.left(),
                    places.cellTemplate.top() - kLastRow * pitch_.height()};
    numberFont_ = places.numberFont;
    zoom_ = places.zoom;
    const QFontMetrics metrics(numberFont_);
    for (std::size_t i = 0; i < kNumberCount; ++i) {
        const int step = static_cast<int>(i);
        Number& row = rows_.elements[i];
        Number& column = columns_.elements[i];
        row.place = {places.firstRowNumber - QPoint(0, step * pitch_.height()),
                     labelSize(metrics, row.caption)};
        column.place = {places.firstColumnNumber + QPoint(step * pitch_.width(), 0),
                        labelSize(metrics, column.caption)};
    }
    fitGeometry();
    update();
}

void BoardView::fitGeometry() {
    QRect spanned(cellsOrigin_, QSize(kLastRow * pitch_.width() + cellSize_.width(),
                                      kLastRow * pitch_.height() + cellSize_.height()));
    for (const Numbers* numbers : {&rows_, &columns_}) {
        for (const Number& number : numbers->elements) {
            if (!number.place.isEmpty()) {
                spanned |= number.place;
            }
        }
    }
    setGeometry(spanned);
}

const BoardView::Numbers& BoardView::numbersAt(int position) const {
    return position < kCellElementCount + kNumberCount ? rows_ : columns_;
}

const BoardView::Number& BoardView::numberAt(int position) const {
    const int i = (position - kCellElementCount) % kNumberCount;
    return numbersAt(position).elements[static_cast<std::size_t>(i)];
}

QString BoardView::elementName(int position) const {
    if (position < kCellElementCount) {
        return objectName() + QString::number(kListedIndexes[slot(position)]);
    }
    return numbersAt(position).name +
           QString::number((position - kCellElementCount) % kNumberCount);
}

const QString& BoardView::elementCaption(int position) const {
    return position < kCellElementCount ? caption(kListedIndexes[slot(position)])
                                        : numberAt(position).caption;
}

QColor BoardView::elementFill(int position) const {
    return position < kCellElementCount ? fill(kListedIndexes[slot(position)])
                                        : numbersAt(position).fill;
}

QFont BoardView::elementFont(int position) const {
    return position < kCellElementCount ? font() : numberFont_;
}

QColor BoardView::elementTextColour(int position) const {
    return position < kCellElementCount ? palette().color(foregroundRole()) : numberText_;
}

QRect BoardView::elementRect(int position) const {
    return position < kCellElementCount ? cellRect(kListedIndexes[slot(position)])
                                        : numberAt(position).place.translated(-pos());
}

bool BoardView::isElementShown(int position) {
    return position >= kCellElementCount || isShown(kListedIndexes[slot(position)]);
}

std::optional<int> BoardView::shownElementAt(QPointF point) const {
    if (const std::optional<int> index = shownCellAt(point)) {
        return listPosition(*index);
    }
    for (int position = kCellElementCount; position < kElementCount; ++position) {
        if (elementRect(position).contains(point.toPoint())) {
            return position;
        }
    }
    return std::nullopt;
}

void BoardView::setCaption(int index, const QString& caption) {
    CellLook& cell = cells_[slot(index)];
    if (cell.caption != caption) {
        cell.caption = caption;
        update(cellRect(index));
        // A label tells accessibility tools when its caption changes; so does
        // each cell, whose name says its caption.
        announceNameChange(*this, index);
        focusedCellChanged_ = focusedCellChanged_ || index == focused_;
    }
}

void BoardView::setFill(int index, const QColor& fill) {
    CellLook& cell = cells_[slot(index)];
    if (cell.fill != fill) {
        cell.fill = fill;
        update(cellRect(index));
    }
}

void BoardView::setFrames(int index, const std::vector<QColor>& frames) {
    CellLook& cell = cells_[slot(index)];
    if (cell.frames != frames) {
        cell.frames = frames;
        update(cellRect(index));
    }
}

void BoardView::setMarked(int index, bool marked) {
    CellLook& cell = cells_[slot(index)];
    if (cell.marked != marked) {
        cell.marked = marked;
        update(cellRect(index));
        announceNameChange(*this, index);  // the name tells the mark
        focusedCellChanged_ = focusedCellChanged_ || index == focused_;
    }
}

void BoardView::setOutline(int index, std::optional<QColor> outline) {
    CellLook& cell = cells_[slot(index)];
    if (cell.outline != outline) {
        cell.outline = outline;
        update(cellRect(index));
    }
}

void BoardView::setMarkPreview(std::optional<int> index) {
    if (index == markPreview_) {
        return;
    }
    for (const std::optional<int> changed : {std::exchange(markPreview_, index), index}) {
        if (changed) {
            update(cellRect(*changed));
        }
    }
}

void BoardView::setMarkPointer(bool on) {
    if (on == testAttribute(Qt::WA_SetCursor)) {
        return;
    }
    if (on) {
        setCursor(Qt::CrossCursor);
    } else {
        unsetCursor();
    }
}

void BoardView::setFocusedCell(std::optional<int> index) {
    const bool changed = std::exchange(focusedCellChanged_, false);
    if (index == focused_) {
        if (index && changed) {
            announceFocusedCellChange(*this, *index);
        }
        return;
    }
    const std::optional<int> left = std::exchange(focused_, index);
    if (index) {
        announceFocus(*this, *index);
    } else {
        announceFocusLeft(*this, *left);
    }
}

void BoardView::sayFocusedCellAgain() {
    if (focused_) {
        announceFocusedCellChange(*this, *focused_);
    }
}

void BoardView::setLit(int index, bool lit) {
    CellLook& cell = cells_[slot(index)];
    if (cell.lit != lit) {
        cell.lit = lit;
        announceLighting(*this, index);
    }
}

// Each element is drawn as its label would be; a cell's frames go over it,
// from its edge inward.
void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const int index : kListedIndexes) {
        const QRect cell = cellRect(index);
        if (!isShown(index) || !event->region().intersects(cell)) {
            continue;
        }
        const CellLook& look = cells_[slot(index)];
        drawLabel(painter, cell, look.fill, look.caption);
        if (look.marked || index == markPreview_) {
            drawMark(painter, cell, look.marked ? kMarkGrey : previewColour(look.fill),
                     zoom_.pixels(kMarkReach), zoom_.pixels(1));
        }
        if (look.outline) {
            const int inset = zoom_.pixels(kOutlineInset);
            drawFrame(painter, cell.adjusted(inset, inset, -inset, -inset), *look.outline,
                      zoom_.pixels(1));
        }
        const int frameWidth = zoom_.pixels(kFrameWidth);
        QRect framed = cell;
        for (const QColor& frame : look.frames) {
            drawFrame(painter, framed, frame, frameWidth);
            framed.adjust(frameWidth, frameWidth, -frameWidth, -frameWidth);
        }
    }
    painter.setFont(numberFont_);
    painter.setPen(numberText_);
    for (const Numbers* numbers : {&rows_, &columns_}) {
        for (const Number& number : numbers->elements) {
            const QRect box = number.place.translated(-pos());
            if (event->region().intersects(box)) {
                drawLabel(painter, box, numbers->fill, number.caption);
            }
        }
    }
}

std::optional<int> BoardView::shownCellAt(QPointF point) const {
    const QPoint pixel = point.toPoint() + pos() - cellsOrigin_;
    const int x = pixel.x() / pitch_.width();
    const int y = kLastRow - pixel.y() / pitch_.height();
    if (pixel.x() < 0 || pixel.y() < 0 || !onBoard({x, y}) || isCorner({x, y})) {
        return std::nullopt;
    }
    const int index = cellIndex({x, y});
    if (!cellRect(index).contains(point.toPoint())) {
        return std::nullopt;
    }
    return index;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> index = shownCellAt(event->position());
    if (!index) {
        event->ignore();  // a gap, a corner or a number: the window's background takes it
        return;
    }
    event->accept();
    onPress_(*index, mouseButton(event->button()));
}

// As with one widget per cell, the pointer's moves while a button is held
// count only once it is released.
void BoardView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        pointAt(shownCellAt(event->position()));
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        pointAt(shownCellAt(event->position()));
    }
}

void BoardView::enterEvent(QEnterEvent* event) {
    pointAt(shownCellAt(event->position()));
}

void BoardView::leaveEvent(QEvent*) {
    pointAt(std::nullopt);
}

// The arrows move the cursor and never the focus.
void BoardView::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<Key> key = boardKey(*event)) {
        event->accept();
        onKey_(*key);
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusChanged();
    // Qt tells accessibility tools of the board's own focus after this
    // handler, and a screen reader keeps the last focus it hears: the
    // cursor's cell is told again once the board's has been.
    QMetaObject::invokeMethod(this, &BoardView::sayFocusedCellAgain, Qt::QueuedConnection);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit focusChanged();
}

void BoardView::pointAt(std::optional<int> index) {
    if (index != pointed_) {
        pointed_ = index;
        onHover_(index);
    }
}

}  // namespace sorarito
