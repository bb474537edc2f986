#pragma once

#include "rules/message_box.h"

namespace sorarito {

// What the rules ask of the game window beyond drawing its screen. Every call
// first brings the window up to date with the rules' screen.
class GameWindowShell : public MessageBoxes {
  public:
    virtual void showResults() = 0;  // the results window, modal; returns once it is closed
    virtual void showHelp() = 0;     // the help window, modeless
    virtual void quit() = 0;         // ends the program at once

  protected:
    ~GameWindowShell() = default;
};

}  // namespace sorarito
