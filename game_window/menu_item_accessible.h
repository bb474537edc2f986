#pragma once

class QMenuBar;

namespace sorarito {

// Gives the items of the menu bar's menus an accessible interface of their
// own, because Qt's gives an item's key as a bare key binding, which screen
// readers take for the item's path and do not say; and keeps a screen
// reader on the open menu when the arrow keys move to the next one. Other
// menus (a text field's, for one) keep Qt's interface.
void makeMenusAccessible(QMenuBar& bar);

}  // namespace sorarito
