#include "game_window/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QtTest>

#include "tests/game_window/test_suites.h"

namespace sorarito::test {
namespace {

class DesktopIdentityTest : public QObject {
    Q_OBJECT

  private slots:
    // Without the game installed, the window icon is the built-in one, at
    // every size the icon theme gets.
    void namesTheDesktopEntryAndGivesTheWindowsAnIcon() {
        identifyToDesktop();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.sorarito.Sorarito"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        for (int size : {48, 128, 256}) {
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        }
    }
};

}  // namespace

int runDesktopIdentityTests(int argc, char** argv) {
    DesktopIdentityTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "desktop_identity_test.moc"
