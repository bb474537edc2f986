/*
 * Answers the command line before any application object exists, so a run that only prints help,
 * the version or an error returns early. Otherwise the home is settled, the application object is
 * made, and the window gets the puzzle ID or file before the event loop starts.
 */
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/lazy_icon_style.h"
#include "app/platform_failure.h"
#include "app/user_home.h"
#include "engine/random_source.h"
#include "game_window/game_window.h"
#include "local_paths/local_path.h"
#include "rules/game_clock.h"
#include "translations/user_language.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORARITO_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(sorarito::pathFromLocal(argv[i]));
    }
    const sorarito::CommandLine commandLine = sorarito::readCommandLine(arguments);
    if (commandLine.exitStatus) {
        // A file name in the output comes back as the bytes it was given as.
        std::fputs(sorarito::localPath(commandLine.output).c_str(),
                   commandLine.outputIsError ? stderr : stdout);
        return *commandLine.exitStatus;
    }

    sorarito::settleUserHome();
    sorarito::exitOnPlatformFailure(arguments);
    // Qt takes its own options out of argc and argv here; `arguments`, copied earlier, still has
    // them.
    QApplication app(argc, argv);
    sorarito::abortOnPlatformFailureAgain();
    QApplication::setStyle(new sorarito::LazyIconStyle);
    sorarito::identifyToDesktop();
    sorarito::installUserLanguage(app);
    // Declared before the window, so both are destroyed after it.
    sorarito::SteadyClock clock;
    sorarito::StandardRandom random;
    sorarito::GameWindow window(random, clock);
    window.showAndStart(commandLine.puzzleId, commandLine.gameFile);
    return QApplication::exec();
}
