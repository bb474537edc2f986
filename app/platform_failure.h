#pragma once

#include <QStringList>

namespace sorarito {

// Qt aborts the program when its platform plugin cannot start: no display to
// connect to, or a plugin that fails. Between these two calls, around the
// making of the application object, such a failure instead prints Qt's
// message and one line that says what is missing and how to play without a
// display, and ends the program with status 1.
// `arguments` as the program received them.
void exitOnPlatformFailure(const QStringList& arguments);
void abortOnPlatformFailureAgain();

}  // namespace sorarito
