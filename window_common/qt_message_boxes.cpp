#include "window_common/qt_message_boxes.h"

#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <algorithm>
#include <array>

namespace sorarito {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            break;
    }
    return QMessageBox::Warning;
}

// The space between a box and what it stands beside.
constexpr int kClearance = 8;

// A message box that, once it knows its size, moves clear of an area.
class ClearBox final : public QMessageBox {
  public:
    ClearBox(Icon icon, const QString& title, const QString& text, QWidget& parent,
             std::optional<QRect> clearOf)
        : QMessageBox(icon, title, text, NoButton, &parent), clearOf_(clearOf) {}

  protected:
    // The box takes its size as it is shown, before it appears.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!clearOf_) {
            return;
        }
        const QRect window = parentWidget()->window()->frameGeometry();
        if (const std::optional<QPoint> place = placeClearOf(
                frameGeometry().size(), *clearOf_, window, screen()->availableGeometry())) {
            move(*place);
        }
    }

  private:
    std::optional<QRect> clearOf_;
};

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

    ClearBox box(qtIcon(request.icon), QString::fromStdString(request.title), text, parent_,
                 clearOf);
    box.setTextFormat(Qt::PlainText);
    box.setFont(parent_.font());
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
