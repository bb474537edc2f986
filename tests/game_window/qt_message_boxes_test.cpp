/*
 * Checks how a message request becomes a QMessageBox, and where a box goes when it must not cover
 * a given area. The box tests open a modal box through QtMessageBoxes while a MessageBoxWatcher,
 * set up beforehand, presses a key and keeps what it saw; the answer and that record are then
 * compared. The placement tests open nothing and only calculate with rectangles.
 */
#include "window_common/qt_message_boxes.h"

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <optional>

#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"
#include "window_common/japanese_font.h"

namespace sorarito::test {

namespace {

// Qt Test runs each private slot as a test and takes a slot named with the suffix _data as the
// source of its rows.
class QtMessageBoxesTest final : public QObject {
    Q_OBJECT

  private slots:
    void drawsTheRequest_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<QMessageBox::Icon>("qtIcon");
        QTest::addColumn<QMessageBox::StandardButtons>("qtButtons");
        QTest::addColumn<QMessageBox::StandardButton>("qtDefault");
        QTest::addColumn<MessageAnswer>("answer");

        // Qt Test compares the type of each streamed value with its column's, so the flags have a
        // typed constant here, and the keys and single buttons are converted explicitly below.
        const QMessageBox::StandardButtons okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        QTest::newRow("exclamation, OK, Enter")
            << MessageIcon::Exclamation << MessageButtons::Ok << int(Qt::Key_Return)
            << QMessageBox::Warning << QMessageBox::StandardButtons(QMessageBox::Ok)
            << QMessageBox::Ok << MessageAnswer::Ok;
        // With OK as the only button, QMessageBox takes it as the escape button too, so Escape
        // still answers Ok.
        QTest::newRow("question, OK, Escape")
            << MessageIcon::Question << MessageButtons::Ok << int(Qt::Key_Escape)
            << QMessageBox::Question << QMessageBox::StandardButtons(QMessageBox::Ok)
            << QMessageBox::Ok << MessageAnswer::Ok;
        QTest::newRow("OK and Cancel, Enter takes the default Cancel")
            << MessageIcon::Question << MessageButtons::OkCancelDefaultCancel << int(Qt::Key_Return)
            << QMessageBox::Question << okCancel << QMessageBox::Cancel << MessageAnswer::Cancel;
        QTest::newRow("OK and Cancel, Escape")
            << MessageIcon::Exclamation << MessageButtons::OkCancelDefaultCancel
            << int(Qt::Key_Escape) << QMessageBox::Warning << okCancel << QMessageBox::Cancel
            << MessageAnswer::Cancel;
    }

    void drawsTheRequest() {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, key);
        QWidget parent;
        parent.setFont(japaneseFont(9));
        QtMessageBoxes boxes(parent);

        // The watcher has to exist before show, which returns only once the box has been answered.
        MessageBoxWatcher watcher(key);
        const MessageAnswer answer = boxes.show({icon, buttons, "作成", "一行目\r\n二行目"});

        const ShownMessageBox& box = watcher.box();
        // Checked first, as the other recorded fields describe a box only if one was seen.
        QVERIFY(box.shown);
        QTEST(box.icon, "qtIcon");
        QTEST(box.buttons, "qtButtons");
        QTEST(box.defaultButton, "qtDefault");
        QTEST(answer, "answer");
        QCOMPARE(box.title, QStringLiteral("作成"));
        // The request separates its lines with "\r\n"; the box is expected to hold a plain "\n".
        QCOMPARE(box.text, QStringLiteral("一行目\n二行目"));
        QCOMPARE(box.font, windowTextFont(Zoom()));
    }

    void pressingOkInAnOkCancelBoxAnswersOk() {
        QWidget parent;
        QtMessageBoxes boxes(parent);
        // Return alone would take the default Cancel, so the callback first moves the focus to OK.
        MessageBoxWatcher watcher(Qt::Key_Return, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The focus moves only within an active window; on a busy machine the
            // box may not be active yet when it is first seen.
            QVERIFY(QTest::qWaitForWindowActive(box));
            box->button(QMessageBox::Ok)->setFocus();
        });
        QCOMPARE(boxes.show(
                     {MessageIcon::Question, MessageButtons::OkCancelDefaultCancel, "t", "Clear?"}),
                 MessageAnswer::Ok);
    }

    void showsMarkupAsPlainText() {
        QWidget parent;
        QtMessageBoxes boxes(parent);
        MessageBoxWatcher watcher(Qt::Key_Return);
        boxes.show({MessageIcon::Exclamation, MessageButtons::Ok, "t", "<b>[OK]</b>"});
        // The text reads back the same even if drawn as rich text, so only the format shows that
        // the tags are not interpreted.
        QCOMPARE(watcher.box().textFormat, Qt::PlainText);
        QCOMPARE(watcher.box().text, QStringLiteral("<b>[OK]</b>"));
    }

    // A box of 200 by 100 on a screen of 1000 by 800, for a window of 400 by
    // 300: where it stands clear of the area, none for its usual place.
    void placesABoxClearOfAnArea_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<std::optional<QPoint>>("place");
        const QRect middle(300, 250, 400, 300);
        QTest::newRow("usual place already clear")
            << middle << QRect(310, 260, 20, 20) << std::optional<QPoint>();
        // Right of the window is 300 + 400 + 8 = 708. The window's middle row is 399, and half the
        // box's height less gives 349.
        QTest::newRow("beside the window, right")
            << middle << QRect(480, 380, 40, 40) << std::optional(QPoint(708, 349));
        // On the right the box would start at 998 and leave the screen, so it goes left: 590 - 8 -
        // 200 = 382.
        QTest::newRow("beside the window, left, at the screen's right edge")
            << QRect(590, 250, 400, 300) << QRect(770, 380, 40, 40)
            << std::optional(QPoint(382, 349));
        // The window fills the screen's width: within it, right of the area.
        QTest::newRow("within the window, beside the area")
            << QRect(0, 250, 1000, 300) << QRect(450, 380, 40, 40)
            << std::optional(QPoint(498, 349));
        // Centred on the window, the box would start at row 724 and end past 800, so it moves up
        // to 800 - 100 = 700.
        QTest::newRow("moved up to stay on the screen")
            << QRect(300, 750, 400, 50) << QRect(480, 760, 40, 30)
            << std::optional(QPoint(708, 700));
    }

    void placesABoxClearOfAnArea() {
        QFETCH(QRect, window);
        QFETCH(QRect, area);
        const std::optional<QPoint> place =
            placeClearOf(QSize(200, 100), area, window, QRect(0, 0, 1000, 800));
        QTEST(place, "place");
        // No place means the usual one is kept, which leaves no rectangle to test here.
        if (place) {
            QVERIFY(!QRect(*place, QSize(200, 100)).intersects(area));
        }
    }
};

}  // namespace

// Needs a QApplication to exist already, since the tests create widgets.
int runQtMessageBoxesTests(int argc, char** argv) {
    QtMessageBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "qt_message_boxes_test.moc"
