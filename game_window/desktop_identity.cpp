#include "game_window/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace sorarito {

void identifyToDesktop() {
    QGuiApplication::setDesktopFileName(QStringLiteral(SORARITO_APP_ID));
    QIcon builtIn;
    for (const char* size : {"48x48", "128x128", "256x256"}) {
        builtIn.addFile(
            QStringLiteral(":/icons/%1/" SORARITO_APP_ID ".png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(SORARITO_APP_ID), builtIn));
}

}  // namespace sorarito
