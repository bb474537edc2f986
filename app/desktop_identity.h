#pragma once

namespace sorarito {

// Tells the desktop which application the windows belong to: the desktop
// entry's name, by which a desktop matches a window to its entry (on Wayland the
// only way), and the window icon, the icon theme's when the game is installed,
// else the one built into the program.
void identifyToDesktop();

}  // namespace sorarito
