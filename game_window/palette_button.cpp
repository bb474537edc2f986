/*
 * Lets accessibility tools see a palette button as a radio button that is checked while its symbol
 * is chosen. The first button constructed registers a factory with Qt; when a tool asks about a
 * button, the factory wraps it, and the wrapper reads the caption and the choice from the button
 * at that moment.
 */
#include "game_window/palette_button.h"

#include <QAccessibleWidget>

namespace sorarito {

namespace {

class PaletteButtonAccessible final : public QAccessibleWidget {
  public:
    explicit PaletteButtonAccessible(PaletteButton& button)
        : QAccessibleWidget(&button, QAccessible::RadioButton), button_(button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? button_.text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button_.chosen();
        return state;
    }

  private:
    PaletteButton& button_;
};

QAccessibleInterface* paletteButtonInterface(const QString& className, QObject* object) {
    // Qt asks with the names of other classes too; the null below leaves those to other factories.
    if (className == QLatin1String(PaletteButton::staticMetaObject.className())) {
        return new PaletteButtonAccessible(*static_cast<PaletteButton*>(object));
    }
    return nullptr;
}

}  // namespace

PaletteButton::PaletteButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(paletteButtonInterface);
        return true;
    }();
    (void)installed;
}

void PaletteButton::setChosen(bool chosen) {
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    // The event's state marks what has changed, not the new value, so checked is set here for a
    // button that loses the choice as well.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sorarito
