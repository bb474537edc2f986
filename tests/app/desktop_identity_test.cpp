#include "app/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QtTest>

#include "tests/app/test_suites.h"

namespace sorarito::test {
namespace {

class DesktopIdentityTest : public QObject {
    Q_OBJECT

  private slots:
    // The window icon is the built-in one, whether the game is installed or not.
    void namesTheDesktopEntryAndGivesTheWindowsAnIcon() {
        identifyToDesktop();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.sorarito.Sorarito"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    }
};

}  // namespace

int runDesktopIdentityTests(int argc, char** argv) {
    DesktopIdentityTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "desktop_identity_test.moc"
