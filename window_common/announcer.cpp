/*
 * Turns a message into accessibility events on an empty, unfocusable widget. The events carry no
 * text: a tool that receives one asks the widget's accessible interface for its name, which is
 * read live from the Announcer.
 */
#include "window_common/announcer.h"

#include <QAccessibleWidget>

namespace sorarito {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer& announcer)
        : QAccessibleWidget(&announcer, QAccessible::Notification), announcer_(announcer) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_.message() : QString();
    }

  private:
    Announcer& announcer_;
};

// Qt offers every class name to its factories; null leaves the object to another one, and the name
// check is what makes the cast valid.
QAccessibleInterface* announcerInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(*static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& parent) : QWidget(&parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Announcer::announce(const QString& message) {
    // Stored before the events go out, as a listener may ask for the name while handling them.
    message_ = message;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace sorarito
