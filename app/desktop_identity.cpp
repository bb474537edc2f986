#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace sorarito {

void identifyToDesktop() {
    QGuiApplication::setDesktopFileName(QStringLiteral(SORARITO_APP_ID));
    // Naming the format spares Qt asking every image-format plugin whether it
    // reads the file, which would open each of them.
    QImageReader icon(QStringLiteral(":/icons/48x48/" SORARITO_APP_ID ".png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QPixmap::fromImage(icon.read()));
}

}  // namespace sorarito
