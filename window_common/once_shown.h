#pragma once

#include <functional>

class QWidget;

namespace sorarito {

// Shows the top-level `window` and runs `command` from the event loop once the
// window stands painted on the screen, so that a box the command opens has a
// visible window to stand over.
void showThenRun(QWidget& window, std::function<void()> command);

}  // namespace sorarito
