/*
 * Starts the game; the language is installed before the window is built, so that its texts can be
 * translated from the start.
 */
#include <QApplication>

#include "engine/random_source.h"
#include "game_window/desktop_identity.h"
#include "game_window/game_window.h"
#include "rules/game_clock.h"
#include "translations/user_language.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sorarito::identifyToDesktop();
    sorarito::installUserLanguage(app);
    // Declared before the window, so both are destroyed after it.
    sorarito::SteadyClock clock;
    sorarito::StandardRandom random;
    sorarito::GameWindow window(random, clock);
    window.show();
    return QApplication::exec();
}
