#pragma once

#include <QString>
#include <QWidget>

namespace sorarito {

// Says a message to accessibility tools, which a screen reader speaks at
// once: a widget that is never drawn, known to them as a notification named
// by its last message, which shows anew for each message.
class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget& parent);

    void announce(const QString& message);
    const QString& message() const { return message_; }

  private:
    QString message_;
};

}  // namespace sorarito
