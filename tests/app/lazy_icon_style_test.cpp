#include "app/lazy_icon_style.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "tests/app/test_suites.h"

namespace sorarito::test {
namespace {

// The images of `icon` at its every size, to compare icons by.
QList<QImage> images(const QIcon& icon) {
    QList<QImage> found;
    for (const QSize& size : icon.availableSizes()) {
        found << icon.pixmap(size).toImage();
    }
    return found;
}

class LazyIconStyleTest final : public QObject {
    Q_OBJECT

  private slots:
    // The extension button's icon, once used, is the platform style's; so is
    // every other icon, at once.
    void iconsAreThePlatformStyles_data() {
        QTest::addColumn<QStyle::StandardPixmap>("icon");
        QTest::newRow("menu bar extension") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical extension") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("warning") << QStyle::SP_MessageBoxWarning;
    }

    void iconsAreThePlatformStyles() {
        QFETCH(QStyle::StandardPixmap, icon);
        const LazyIconStyle style;
        const QIcon shown = style.standardIcon(icon, nullptr, nullptr);
        const QIcon platforms = style.baseStyle()->standardIcon(icon, nullptr, nullptr);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), platforms.availableSizes());
        QCOMPARE(images(shown), images(platforms));
        QCOMPARE(shown.pixmap(QSize(16, 16), 2.0).toImage(),
                 platforms.pixmap(QSize(16, 16), 2.0).toImage());
    }
};

}  // namespace

int runLazyIconStyleTests(int argc, char** argv) {
    LazyIconStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "lazy_icon_style_test.moc"
