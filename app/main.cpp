/*
 * Handles the command line first: when it sets an exit status, its text is printed and the program
 * ends before any QApplication exists. Otherwise the window is built and the event loop runs. The
 * arguments are copied out of argv beforehand because QApplication removes the options it
 * recognises from it.
 */
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/lazy_icon_style.h"
#include "app/platform_failure.h"
#include "engine/random_source.h"
#include "game_window/game_window.h"
#include "rules/game_clock.h"
#include "translations/user_language.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SORARITO_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const sorarito::CommandLine commandLine = sorarito::readCommandLine(arguments);
    if (commandLine.exitStatus) {
        std::fputs(commandLine.output.toLocal8Bit().constData(),
                   commandLine.outputIsError ? stderr : stdout);
        return *commandLine.exitStatus;
    }

    sorarito::exitOnPlatformFailure(arguments);
    QApplication app(argc, argv);
    sorarito::abortOnPlatformFailureAgain();
    QApplication::setStyle(new sorarito::LazyIconStyle);
    sorarito::identifyToDesktop();
    sorarito::installUserLanguage(app);
    // Locals are destroyed in reverse order, so the window goes before the clock and random source
    // it is given.
    sorarito::SteadyClock clock;
    sorarito::StandardRandom random;
    sorarito::GameWindow window(random, clock);
    window.showAndStart(commandLine.puzzleId, commandLine.gameFile);
    return QApplication::exec();
}
