#include "window_common/qt_message_boxes.h"

#include <QMessageBox>
#include <QString>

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

}  // namespace

MessageAnswer QtMessageBoxes::show(const MessageBoxRequest& request) {
    // The requests join their lines with CR LF; a label breaks lines at LF alone
    // and would draw the CR.
    QString text = QString::fromStdString(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QMessageBox box(qtIcon(request.icon), QString::fromStdString(request.title), text,
                    QMessageBox::NoButton, &parent_);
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
