/*
 * Tracks whether the focus reached a button by Tab, from the focus events of the watched buttons.
 * FocusOut notes whether the button left behind was still usable, and the next FocusIn uses that
 * note once to tell a real Tab from Qt moving the focus on.
 */
#include "game_window/tab_focus.h"

#include <QAbstractButton>
#include <QFocusEvent>

namespace sorarito {

void TabFocus::watch(QAbstractButton& button) {
    button.installEventFilter(this);
}

QAbstractButton* TabFocus::button() const {
    // The focus may have gone to a widget that is not watched, so it is asked for again here.
    return tabbed_ && tabbed_->hasFocus() ? tabbed_.data() : nullptr;
}

void TabFocus::forget() {
    tabbed_ = nullptr;
}

bool TabFocus::eventFilter(QObject* watched, QEvent* event) {
    const auto& button = static_cast<const QAbstractButton&>(*watched);
    if (event->type() == QEvent::FocusOut) {
        leftUnusable_ = !button.isVisible() || !button.isEnabled();
    } else if (event->type() == QEvent::FocusIn) {
        switch (static_cast<const QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
                tabbed_ = leftUnusable_ ? nullptr : static_cast<QAbstractButton*>(watched);
                break;
            // The focus comes back from another window, a menu or the menu bar.
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                tabbed_ = nullptr;
                break;
        }
        leftUnusable_ = false;
    }
    // The events are only observed; the button still handles them.
    return false;
}

}  // namespace sorarito
