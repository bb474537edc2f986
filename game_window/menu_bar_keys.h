#pragma once

class QMenuBar;

namespace sorarito {

// While the menu bar holds the keyboard, as Alt gives it where the style
// allows, the keys it moves along its menus and opens them with are its own,
// not the window's shortcuts of the board.
void giveMenuBarItsKeys(QMenuBar& menuBar);

}  // namespace sorarito
