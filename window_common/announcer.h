#pragma once

#include <QString>
#include <QWidget>

namespace sorarito {

// How long a screen reader is given to say what has just come (a window, a
// menu, a focus) before something told after it, measured with Orca.
inline constexpr int kScreenReaderPauseMs = 300;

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
