/*
 * Swaps in a message handler that turns a fatal Qt message into an explanation and an exit, then
 * puts the former handler back. The first call saves that handler, which both the forwarding of
 * other messages and the second call rely on. The state is global because a Qt message handler is
 * a plain function.
 */
#include "app/platform_failure.h"

#include <unistd.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sorarito {
namespace {

QtMessageHandler qtHandler = nullptr;
bool platformChosen = false;  // by "-platform" on the command line

// A variable set to an empty string counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    // With "-platform" given or one of these variables set, a display was at least named, so the
    // message blames reaching it rather than its absence.
    const char* what =
        platformChosen || isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")
            ? "the window system could not be reached"
            : "no display, as neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::fprintf(stderr,
                 "sorarito: cannot open its window: %s. To play without a display, run "
                 "tools/play from the game's sources, which serves the game over VNC.\n",
                 what);
    std::fflush(stderr);
    // Qt is half started: nothing of it may run any more, its exit handlers included.
    _exit(1);
}

}  // namespace

void exitOnPlatformFailure(const QStringList& arguments) {
    platformChosen = std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == QLatin1String("-platform") ||
               argument.startsWith(QLatin1String("-platform="));
    });
    qtHandler = qInstallMessageHandler(handleMessage);
}

void abortOnPlatformFailureAgain() {
    qInstallMessageHandler(qtHandler);
}

}  // namespace sorarito
