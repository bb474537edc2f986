/*
 * Asks Qt's accessibility layer about the game window's menu items and compares the answers with
 * the QAction objects behind them: place in the menu, role, name, check state, key binding and
 * focus. Each test gets its own window, opened in init and destroyed in cleanup, so picks made in
 * one test do not carry over in the window. The last test builds a plain menu outside the window
 * as the contrast. The runner at the end hands the test object to QTest, which calls the slots.
 */
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

// The item must have an action interface: the result is dereferenced unchecked.
QStringList keyBinding(QAccessibleInterface& item) {
    return item.actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
}

// The menu items as screen readers know them.
class MenuItemAccessibleTest final : public GameWindowFixture {
    Q_OBJECT

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    // The item is its menu's child, checkable and checked as its action,
    // before and after the player picks another item of its group.
    void checkableItemsAreCheckedAsTheirActions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("other");
        QTest::newRow("a level") << "m2a"
                                 << "m2b";
        QTest::newRow("another level") << "m2c"
                                       << "m2a";
        // With the same item in both columns, the pick toggles the item itself, so the second
        // round sees the opposite state.
        QTest::newRow("the one-answer option") << "oneAnswerItem"
                                               << "oneAnswerItem";
        QTest::newRow("a band") << "easyBandItem"
                                << "anyBandItem";
        QTest::newRow("the conflicts option") << "showConflictsItem"
                                              << "showConflictsItem";
    }
    void checkableItemsAreCheckedAsTheirActions() {
        QFETCH(QString, name);
        QFETCH(QString, other);
        QAction& action = item(name);
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&action);
        QVERIFY(interface != nullptr);
        // Relies on the menu being the first object the action was added to; with another widget
        // first, the cast gives null.
        auto* menu = qobject_cast<QMenu*>(action.associatedObjects().constFirst());
        QVERIFY(menu != nullptr);
        QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
        // The child index is the action's position in the menu, separators counted. QAccessible
        // caches one interface per object, so comparing pointers is enough.
        QCOMPARE(menuInterface->child(static_cast<int>(menu->actions().indexOf(&action))),
                 interface);
        QCOMPARE(interface->parent(), menuInterface);
        QCOMPARE(interface->role(), QAccessible::MenuItem);
        QCOMPARE(interface->text(QAccessible::Name), action.text());
        // The same interface is read in both rounds, so its state has to follow the action and not
        // the moment of the query.
        for (const bool pickOther : {false, true}) {
            if (pickOther) {
                item(other).trigger();
            }
            QVERIFY(interface->state().checkable);
            // The state is a bit field; the conversion gives QCOMPARE two bools.
            QCOMPARE(bool(interface->state().checked), action.isChecked());
        }
    }

    // Screen readers read "mnemonic;full path;accelerator" and say the
    // accelerator, in GTK's names for the keys, with the item.
    void eachItemGivesTheKeyItShows() {
        // Items missing here are expected to give no binding at all. "m1a" must give {"", "",
        // "F2"}: mnemonic and path stay empty.
        const QMap<QString, QString> accelerators = {
            {"m1a", "F2"},
            {"openItem", "<Control>o"},
            {"saveItem", "<Control>s"},
            {"m1d", "<Control>q"},
            {"m3a", "<Control>Return"},
            {"undoItem", "<Control>z"},
            {"redoItem", "<Control><Shift>z"},
            {"hintItem", "h"},
            {"copyPuzzleItem", "<Control>c"},
            {"pastePuzzleItem", "<Control>v"},
            {"markModeItem", "m"},
            {"zoomInItem", "<Control>plus"},
            {"zoomOutItem", "<Control>minus"},
            {"normalSizeItem", "<Control>0"},
            {"m4a", "F1"},
        };
        for (QAction* action : window_->menuBar()->findChildren<QAction*>()) {
            if (action->objectName().isEmpty() || action->isSeparator()) {
                continue;
            }
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(action);
            QVERIFY2(interface != nullptr, qPrintable(action->objectName()));
            const QString accelerator = accelerators.value(action->objectName());
            QCOMPARE(keyBinding(*interface),
                     accelerator.isEmpty() ? QStringList() : QStringList({"", "", accelerator}));
        }
        // The loop above goes by the actions, so a name here that it never met would pass
        // unnoticed. Each one must belong to an action placed in some widget.
        for (const QString& name : accelerators.keys()) {
            QVERIFY2(!item(name).associatedObjects().isEmpty(), qPrintable(name));
        }
    }

    // The active item of the menu bar, then of the open menu, has the focus.
    void theActiveItemIsFocused() {
        QMenuBar& bar = *window_->menuBar();
        QAction* gameMenu = bar.actions().constFirst();
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(gameMenu);
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(&item("m1a"));
        QVERIFY(!entry->state().focused);
        bar.setActiveAction(gameMenu);
        QVERIFY(entry->state().focused);
        QCOMPARE(entry->child(0)->object(), gameMenu->menu());
        // Activating the menu's entry in the bar must not mark its first item as focused too.
        QVERIFY(!start->state().focused);
        gameMenu->menu()->setActiveAction(&item("m1a"));
        QVERIFY(start->state().focused);
        // Leaves no popup open when cleanup destroys the window.
        gameMenu->menu()->hide();
    }

    // A menu outside the menu bar, as a text field's context menu, keeps
    // Qt's items, which give no key binding.
    void otherMenusKeepQtsItems() {
        QLineEdit field;
        // Declared after its parent, the menu is destroyed first and leaves the field's children;
        // in the other order the field would delete a stack object.
        QMenu menu(&field);
        QAction* action = menu.addAction(QStringLiteral("item"));
        // With a shortcut set, the empty binding below comes from the kind of item and not from a
        // missing key.
        action->setShortcut(Qt::Key_F2);
        QAccessibleInterface* child = QAccessible::queryAccessibleInterface(&menu)->child(0);
        QCOMPARE(child->object(), action);
        QCOMPARE(keyBinding(*child), QStringList());
    }
};

}  // namespace

// Needs a running QApplication, as the tests open widgets. The result is 0 when every test passed.
int runMenuItemAccessibleTests(int argc, char** argv) {
    MenuItemAccessibleTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "menu_item_accessible_test.moc"
