#include "game_window/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "window_common/announcer.h"

namespace sorarito {

namespace {

// The menu or menu bar the action stands in, where that is a menu bar or a
// menu opened from one; none for other menus, such as a text field's.
QWidget* ownerOf(const QAction& action) {
    for (QObject* associated : action.associatedObjects()) {
        auto* owner = qobject_cast<QWidget*>(associated);
        QWidget* widget = owner;
        while (qobject_cast<QMenu*>(widget) != nullptr) {
            widget = widget->parentWidget();
        }
        if (owner != nullptr && qobject_cast<QMenuBar*>(widget) != nullptr) {
            return owner;
        }
    }
    return nullptr;
}

// The key's name as an accessibility key binding spells it, in GTK's key
// names: "o", "F2", "Return", "plus".
QString keyName(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    }
    switch (key) {
        case Qt::Key_Plus:
            return QStringLiteral("plus");
        case Qt::Key_Minus:
            return QStringLiteral("minus");
        case Qt::Key_Equal:
            return QStringLiteral("equal");
        case Qt::Key_Enter:
            return QStringLiteral("KP_Enter");
        default:
            return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

// The key as the accelerator of a key binding: "<Control>o".
QString acceleratorText(const QKeySequence& sequence) {
    const QKeyCombination key = sequence[0];
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    QString text;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        text += QStringLiteral("<Control>");
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        text += QStringLiteral("<Shift>");
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        text += QStringLiteral("<Alt>");
    }
    if (modifiers.testFlag(Qt::MetaModifier)) {
        text += QStringLiteral("<Super>");
    }
    return text + keyName(key.key());
}

// The caption without its mnemonic's "&".
QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

// A menu item: its caption, checkable and checked as its action, focused
// while it is its menu's active item, its key, and its submenu as its child.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit MenuItemAccessible(QAction& action) : action_(&action) {}

    bool isValid() const override { return action_ != nullptr && owner() != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* menu = owner();
        return menu != nullptr ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner());
    }
    int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu()
                   ? 0
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* submenu = child(0);
        return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return withoutMnemonic(action_->text());
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* menu = owner();
        const QRect local = qobject_cast<QMenuBar*>(menu) != nullptr
                                ? static_cast<QMenuBar*>(menu)->actionGeometry(action_)
                                : static_cast<QMenu*>(menu)->actionGeometry(action_);
        return local.translated(menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QWidget* menu = owner();
        QAccessible::State state;
        state.invisible = !menu->isVisible() || !action_->isVisible();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.focused = activeAction(*menu) == action_;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator()) {
            return {};
        }
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            QWidget* menu = owner();
            if (auto* bar = qobject_cast<QMenuBar*>(menu)) {
                bar->setActiveAction(action_);
            } else {
                static_cast<QMenu*>(menu)->setActiveAction(action_);
            }
        }
    }
    // Screen readers read a binding as "mnemonic;full path;accelerator" and
    // say the accelerator with the item.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || action_->shortcut().isEmpty()) {
            return {};
        }
        return {QString(), QString(), acceleratorText(action_->shortcut())};
    }

  private:
    static QAction* activeAction(QWidget& menu) {
        if (auto* bar = qobject_cast<QMenuBar*>(&menu)) {
            return bar->activeAction();
        }
        return static_cast<QMenu&>(menu).activeAction();
    }
    QWidget* owner() const { return action_ != nullptr ? ownerOf(*action_) : nullptr; }

    QPointer<QAction> action_;
};

QAccessibleInterface* menuItemInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(QAction::staticMetaObject.className())) {
        return nullptr;
    }
    auto* action = static_cast<QAction*>(object);
    return ownerOf(*action) != nullptr ? new MenuItemAccessible(*action) : nullptr;
}

// Tells screen readers that the item has the focus.
void sayFocused(QWidget& menu, QAction* item) {
    const int index = static_cast<int>(menu.actions().indexOf(item));
    if (index < 0) {
        return;
    }
    QAccessibleEvent event(&menu, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void makeMenusAccessible(QMenuBar& bar) {
    static const bool installed = [] {
        QAccessible::installFactory(menuItemInterface);
        return true;
    }();
    (void)installed;
    // When the arrow keys move from an open menu to the next, Qt tells of
    // the bar's item and of the menu's first item at once, so that a screen
    // reader skips the first, then gives the window's focus widget the focus
    // again, which the screen reader takes for the focus. So, after Qt, the
    // bar's item has the focus again, and a moment later the active item.
    for (QAction* entry : bar.actions()) {
        QMenu* menu = entry->menu();
        if (menu == nullptr) {
            continue;
        }
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&bar, menu] {
            QTimer::singleShot(0, menu, [&bar, menu] {
                sayFocused(bar, bar.activeAction());
                QTimer::singleShot(kScreenReaderPauseMs, menu, [menu] {
                    if (menu->isVisible()) {
                        sayFocused(*menu, menu->activeAction());
                    }
                });
            });
        });
    }
}

}  // namespace sorarito
