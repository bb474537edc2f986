#pragma once

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace sorarito::test {

// What a modal message box showed while it was open.
struct ShownMessageBox {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QFont font;
};

// Waits for the next modal message box, records it, runs `whileShown` while it
// is still open, then closes it by pressing `key` in it. Checks belong after the
// box has closed: a failed check inside the box's own event loop would leave
// it open for ever.
class MessageBoxWatcher final : public QObject {
  public:
    explicit MessageBoxWatcher(int key, std::function<void()> whileShown = {})
        : key_(key), whileShown_(std::move(whileShown)) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &MessageBoxWatcher::answerIfShown);
        poll_.start();
    }

    const ShownMessageBox& box() const { return box_; }

  private:
    void answerIfShown() {
        QPointer<QMessageBox> open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!open || !open->isVisible()) {
            return;
        }
        poll_.stop();
        box_.shown = true;
        box_.icon = open->icon();
        box_.title = open->windowTitle();
        box_.text = open->text();
        box_.textFormat = open->textFormat();
        box_.buttons = open->standardButtons();
        box_.defaultButton = open->standardButton(open->defaultButton());
        box_.font = open->font();
        if (whileShown_) {
            whileShown_();
        }
        QTest::keyClick(open, static_cast<Qt::Key>(key_));
    }

    int key_;
    std::function<void()> whileShown_;
    QTimer poll_;
    ShownMessageBox box_;
};

// A watcher's `whileShown` for a question whose default is Cancel: the player
// clicks OK.
inline void clickOk() {
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
}

}  // namespace sorarito::test
