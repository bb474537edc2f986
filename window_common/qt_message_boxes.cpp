#include "window_common/qt_message_boxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <array>

#include "window_common/japanese_font.h"
#include "window_common/screen_room.h"

namespace sorarito {

namespace {

// QMessageBox wraps a text wider than this, whatever the font.
constexpr int kWrapWidth = 500;

// The space between a box and what it stands beside.
constexpr int kClearance = 8;

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            break;
    }
    return QMessageBox::Warning;
}

// A message box at a zoom, over the window `over` and inside its screen, or
// clear of an area where one is given. QMessageBox sizes itself as it is
// shown and whenever its layout changes; each time, the box is sized and
// placed again here.
class ZoomedMessageBox final : public QMessageBox {
  public:
    ZoomedMessageBox(Icon icon, const QString& title, const QString& text, const Zoom& zoom,
                     QWidget& over, std::optional<QRect> clearOf)
        : QMessageBox(icon, title, text, NoButton, &over),
          zoom_(zoom),
          over_(over),
          clearOf_(clearOf) {
        setFont(windowTextFont(zoom));
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        fit();
    }
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            fit();
        }
        return handled;
    }

  private:
    void fit();
    // The box's size with its text wrapped at `wrapWidth`, if it is wider.
    QSize sizeWrappedAt(QLabel& label, int wrapWidth);

    Zoom zoom_;
    QWidget& over_;
    std::optional<QRect> clearOf_;
};

void ZoomedMessageBox::fit() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || layout() == nullptr) {
        return;  // QMessageBox's own size and place, then
    }
    const ScreenRoom room = screenRoom(over_);
    const int roomWidth = room.available.width() - room.frame.left() - room.frame.right();
    QSize size;
    for (Zoom zoom = zoom_;; zoom = zoom.smaller()) {
        setFont(windowTextFont(zoom));
        size = sizeWrappedAt(*label, std::min(zoom.pixels(kWrapWidth), roomWidth));
        if (room.fits(size) || zoom.isSmallest()) {
            break;
        }
    }
    setFixedSize(size);
    const QRect window = over_.window()->frameGeometry();
    std::optional<QPoint> place;
    if (clearOf_) {
        place = placeClearOf(size.grownBy(room.frame), *clearOf_, window, room.available);
    }
    move(place.value_or(room.placeOver(window, size)));
    // What was changed here asks for a layout again, which would size the box anew.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

QSize ZoomedMessageBox::sizeWrappedAt(QLabel& label, int wrapWidth) {
    label.setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > wrapWidth) {
        label.setWordWrap(true);
        layout()->activate();
        width = std::max(wrapWidth, std::min(layout()->totalMinimumSize().width(), width));
    }
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    return {width, height};
}

}  // namespace

std::optional<QPoint> placeClearOf(QSize size, const QRect& area, const QRect& window,
                                   const QRect& screen) {
    const auto at = [size](int left, int top) { return QRect(QPoint(left, top), size); };
    const int besideTop = window.center().y() - size.height() / 2;
    const int areaMiddle = area.center().y() - size.height() / 2;
    const QRect centred = at(window.center().x() - size.width() / 2, besideTop);
    if (!centred.intersects(area)) {
        return std::nullopt;
    }
    const std::array<QRect, 6> places = {
        at(window.right() + 1 + kClearance, besideTop),
        at(window.left() - kClearance - size.width(), besideTop),
        at(area.right() + 1 + kClearance, areaMiddle),
        at(area.left() - kClearance - size.width(), areaMiddle),
        at(window.center().x() - size.width() / 2, area.bottom() + 1 + kClearance),
        at(window.center().x() - size.width() / 2, area.top() - kClearance - size.height()),
    };
    for (QRect place : places) {
        // Up or down the screen, the box may move to find room.
        place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - size.height()));
        if (screen.contains(place) && !place.intersects(area)) {
            return place.topLeft();
        }
    }
    return std::nullopt;  // no room anywhere: the usual place
}

MessageAnswer QtMessageBoxes::show(const MessageBoxRequest& request) {
    return showAt(request, std::nullopt);
}

MessageAnswer QtMessageBoxes::showClearOf(const MessageBoxRequest& request, const QRect& area) {
    return showAt(request, area);
}

MessageAnswer QtMessageBoxes::showAt(const MessageBoxRequest& request,
                                     const std::optional<QRect>& clearOf) {
    // The requests join their lines with CR LF; a label breaks lines at LF alone
    // and would draw the CR.
    QString text = QString::fromStdString(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    ZoomedMessageBox box(qtIcon(request.icon), QString::fromStdString(request.title), text, zoom_,
                         parent_, clearOf);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QMessageBox::Ok);
    if (request.buttons == MessageButtons::OkCancelDefaultCancel) {
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
    } else {
        box.setDefaultButton(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace sorarito
