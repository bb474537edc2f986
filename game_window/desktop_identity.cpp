/*
 * Names the application's desktop entry and its window icon from one id.
 */
#include "game_window/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace sorarito {

void identifyToDesktop() {
    QGuiApplication::setDesktopFileName(QStringLiteral(SORARITO_APP_ID));
    // The id must be a string literal to join the path here.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/48x48/" SORARITO_APP_ID ".png")));
}

}  // namespace sorarito
