/*
 * Checks the help window in two ways. Tests of layout, text, fonts, colours and focus build a
 * window on the stack and read its child widgets by object name, while tests of its lifetime go
 * through showHelpWindow and zoomHelpWindow and then look for the result among the application's
 * top-level widgets. Those lifetime tests leave a heap window behind, which cleanup deletes so
 * that the next test starts with none. Where a close has queued a deletion, the test must run the
 * deferred deletions itself before it asks whether the window is gone.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "help_window/help_window.h"
#include "window_common/japanese_font.h"
#include "window_common/zoom.h"

namespace sorarito {
namespace {

const QColor kNavy(0, 0, 128);
// Compared exactly, both with palette entries and with grabbed pixels.
const QColor kYellow(255, 255, 0);

// Searches the window's descendants by object name and gives null when no label has it. Callers
// dereference the result at once, so a renamed label crashes the test instead of failing it.
QLabel* labelOf(const QWidget& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name));
}

QPushButton* backButtonOf(const QWidget& window) {
    return window.findChild<QPushButton*>(QStringLiteral("Command1"));
}

// Looks through the application's top-level widgets, hidden ones included, so a window that "戻る"
// has hidden still counts and one that is destroyed does not. That is how the tests tell hiding
// from destroying without access to the pointer behind showHelpWindow.
QList<HelpWindow*> helpWindows() {
    QList<HelpWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(widget)) {
            found.append(help);
        }
    }
    return found;
}

// Runs the deletions a window closed with WA_DeleteOnClose has queued, as the event
// loop would before the next user action.
void runDeferredDeletions() {
    // A null receiver means every object, and the event type limits the call to queued deletions.
    // A test function does not return to the event loop between its steps, so without this call a
    // closed window would still exist when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the window the way the frame's close button does: a close request from the
// window system, not a call on the widget.
void closeThroughFrame(HelpWindow& window) {
    // The window handle exists only once the native window has been created, so the window must
    // have been shown first; callers wait for it to be exposed.
    window.windowHandle()->close();
}

// Counts pixels that are exactly yellow. The blended pixels at the smoothed edges of a glyph are
// not counted, so the result shows that text was drawn, not how much of the area it covers.
int yellowPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == kYellow ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test of the same name, and cleanup runs after every test and every row.
class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Windows built on the stack are gone by now; what remains came from showHelpWindow, hidden or
    // visible. Tests that take the front of helpWindows() or expect it to be empty depend on this.
    void cleanup() { qDeleteAll(helpWindows()); }

    void isATopLevelWindowTitledFromItsFirstShowing() {
        HelpWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("ソラリト2"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asks the native window too, since the widget's own title does not prove what the frame
        // was given.
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("ソラリト2"));
        // The four katakana take indices 0 to 3, so index 4 is the digit, which must be the
        // half-width U+0032.
        QCOMPARE(window.windowTitle().at(4), QChar(u'2'));

        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), nullptr);
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QCOMPARE(window.size(), QSize(339, 377));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    // Boxes at 100 %. Neighbouring paragraphs share one row of pixels: Label3 starts at 40 and is
    // 73 high, so its last row is 112, where Label4 begins. Label7 has no row because its size
    // follows its text; the credit line's test checks it.
    void controlsStandAtTheirBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::newRow("title") << "Label1" << QRect(0, 0, 209, 33);
        QTest::newRow("heading") << "Label2" << QRect(216, 8, 121, 25);
        QTest::newRow("puzzle") << "Label3" << QRect(16, 40, 313, 73);
        QTest::newRow("game") << "Label4" << QRect(16, 112, 313, 97);
        QTest::newRow("mouse") << "Label6" << QRect(16, 272, 313, 57);
        QTest::newRow("back") << "Command1" << QRect(256, 328, 65, 25);
    }
    void controlsStandAtTheirBoxes() {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        HelpWindow window;
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), box);
    }

    // Opened at the game window's 200 %, every place, size and font is twice
    // its size at 100 %.
    void standsTwiceAsLargeAtTwoHundredPercent() {
        HelpWindow window(Zoom::fromText("200"));
        QCOMPARE(window.size(), QSize(678, 754));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // Each entry is double its value at 100 %: Label2's box (216, 8, 121, 25) becomes (432,
        // 16, 242, 50), and its 13.5 points become 27.
        const struct {
            const char* name;
            QRect box;
            qreal points;
        } controls[] = {
            {"Label1", {0, 0, 418, 66}, 45},       {"Label2", {432, 16, 242, 50}, 27},
            {"Label3", {32, 80, 626, 146}, 18},    {"Label4", {32, 224, 626, 194}, 18},
            {"Label5", {32, 416, 626, 130}, 18},   {"Label6", {32, 544, 626, 114}, 18},
            {"Command1", {512, 656, 130, 50}, 24},
        };
        for (const auto& expected : controls) {
            const QWidget* control = window.findChild<QWidget*>(QLatin1String(expected.name));
            QCOMPARE(control->geometry(), expected.box);
            QCOMPARE(control->font().pointSizeF(), expected.points);
        }
        // Only the credit line's position and font scale by a fixed factor; its size is whatever
        // the text needs at 21 points.
        QLabel* credit = labelOf(window, "Label7");
        QCOMPARE(credit->pos(), QPoint(208, 672));
        QCOMPARE(credit->font().pointSizeF(), 21.0);
        QCOMPARE(credit->size(), credit->sizeHint());
    }

    // Shown again at another size, the one window takes that size.
    void showingAtAnotherSizeLaysTheWindowOutAgain() {
        showHelpWindow(Zoom::fromText("150"));
        HelpWindow* shown = helpWindows().front();
        // Halves round up: 339 × 1.5 = 508.5 gives 509, and 377 × 1.5 = 565.5 gives 566.
        QCOMPARE(shown->size(), QSize(509, 566));
        showHelpWindow();
        // Comparing pointers proves that the window was laid out again and not replaced by a new
        // one of the right size.
        QCOMPARE(helpWindows(), QList<HelpWindow*>{shown});
        QCOMPARE(shown->size(), QSize(339, 377));
        QCOMPARE(labelOf(*shown, "Label3")->geometry(), QRect(16, 40, 313, 73));
        QCOMPARE(backButtonOf(*shown)->font().pointSizeF(), 12.0);
    }

    // An open window follows a new size of the game window; none is opened.
    void anOpenWindowFollowsANewSize() {
        zoomHelpWindow(Zoom::fromText("150"));
        // Zooming with no window open must not create one, not even a hidden one, since
        // helpWindows() would find it.
        QVERIFY(helpWindows().isEmpty());
        showHelpWindow();
        HelpWindow* shown = helpWindows().front();
        zoomHelpWindow(Zoom::fromText("150"));
        QCOMPARE(shown->size(), QSize(509, 566));
        QVERIFY(shown->isVisible());
    }

    // Screen readers hear what each control is for, never its object name.
    void controlsDescribeThemselvesInWords() {
        HelpWindow window;
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            // An empty description and one that merely repeats the object name both fail; the
            // message names the control at fault.
            QVERIFY2(!control->accessibleDescription().isEmpty() &&
                         control->accessibleDescription() != control->objectName(),
                     qPrintable(control->objectName()));
        }
        QCOMPARE(
            window.findChild<QPushButton*>(QStringLiteral("Command1"))->accessibleDescription(),
            QStringLiteral("説明を閉じます"));
    }

    void creditLineNamesTheProgramAndVersionOnOneLineBesideTheButton() {
        HelpWindow window;
        QLabel* credit = labelOf(window, "Label7");
        QVERIFY(credit->text().contains(QStringLiteral("ソラリト")));
        // QStringLiteral joins a prefix to its argument, so SORARITO_VERSION has to be defined as
        // a quoted string literal, not as a bare number.
        QVERIFY(credit->text().contains(QStringLiteral(SORARITO_VERSION)));
        QCOMPARE(credit->pos(), QPoint(104, 336));
        QCOMPARE(credit->font().pointSizeF(), 10.5);

        // Its box follows its text: one line, wholly visible, clear of "戻る".
        const QFontMetrics metrics(credit->font());
        QCOMPARE(credit->size(), credit->sizeHint());
        QVERIFY(credit->width() >= metrics.horizontalAdvance(credit->text()));
        // Less than two line spacings high means the text has not wrapped.
        QVERIFY(credit->height() < 2 * metrics.lineSpacing());
        QVERIFY(window.rect().contains(credit->geometry()));
        // The line starts at x = 104 and shares rows with the button, which starts at x = 256, so
        // the text has 152 pixels before the two collide. A longer version string or a wider font
        // can break this.
        QVERIFY(!credit->geometry().intersects(backButtonOf(window)->geometry()));
    }

    void headingsAndButtonCarryTheirCaptionsAndSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("points");
        QTest::newRow("title") << "Label1" << QStringLiteral("ソラリト1a") << 22.5;
        QTest::newRow("heading") << "Label2" << QStringLiteral("ゲームの説明") << 13.5;
        QTest::newRow("back") << "Command1" << QStringLiteral("戻る") << 12.0;
    }
    void headingsAndButtonCarryTheirCaptionsAndSizes() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(qreal, points);
        HelpWindow window;
        auto* control = window.findChild<QWidget*>(name);
        // QWidget has no text(), so the control is cast to its real class, chosen by its name.
        const QString text = name == QStringLiteral("Command1")
                                 ? qobject_cast<QPushButton*>(control)->text()
                                 : qobject_cast<QLabel*>(control)->text();
        QCOMPARE(text, caption);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().family(), japaneseFace());
    }

    void titleKeepsItsHalfWidthSuffix() {
        HelpWindow window;
        const QString title = labelOf(window, "Label1")->text();
        // Four katakana plus "1" and "a" make six UTF-16 units. The two code points below are the
        // ASCII forms; their full-width lookalikes would fail.
        QCOMPARE(title.size(), 6);
        QCOMPARE(title.at(4), QChar(0x0031));
        QCOMPARE(title.at(5), QChar(0x0061));
    }

    // Each row holds the object name, the length in UTF-16 units, how the text opens, a fragment
    // found inside it, and the number of full-width commas (U+FF0C) and ideographic full stops
    // (U+3002). Editing a paragraph means updating its counts here. Unusual characters are written
    // as escapes because they are hard to tell apart on screen.
    void paragraphsKeepTheirPeculiarCodePoints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<int>("commas");
        QTest::addColumn<int>("stops");
        // Two half-width spaces, and the half-width "(" closed by a full-width "）".
        QTest::newRow("puzzle") << "Label3" << 129 << QString::fromUtf16(u"\u0020\u0020水")
                                << QString::fromUtf16(u"\u0028初級は両面鏡３枚") << 4 << 5;
        // "「一覧｣" closes with the half-width bracket U+FF63.
        QTest::newRow("game") << "Label4" << 195 << QString::fromUtf16(u"\u3000\u300c開始")
                              << QString::fromUtf16(u"\u300c一覧\uff63が") << 4 << 10;
        QTest::newRow("judging") << "Label5" << 103 << QString::fromUtf16(u"\u3000評価")
                                 << QString::fromUtf16(u"１ヶ所") << 5 << 2;
        // Three katakana middle dots, and two ideographic spaces before "鏡は".
        QTest::newRow("mouse") << "Label6" << 108
                               << QString::fromUtf16(u"\u3000操作方法\u30fb\u30fb\u30fbＡ")
                               << QString::fromUtf16(u"\u3002\u3000\u3000鏡は") << 6 << 4;
    }
    void paragraphsKeepTheirPeculiarCodePoints() {
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(QString, opening);
        QFETCH(QString, inside);
        QFETCH(int, commas);
        QFETCH(int, stops);
        HelpWindow window;
        QLabel* paragraph = window.findChild<QLabel*>(name);
        const QString text = paragraph->text();
        // Plain text keeps the leading and doubled spaces, which rich text would collapse.
        QCOMPARE(paragraph->textFormat(), Qt::PlainText);
        QCOMPARE(text.size(), length);
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(8)));
        QVERIFY(text.contains(inside));
        QCOMPARE(text.count(QChar(0xFF0C)), commas);
        QCOMPARE(text.count(QChar(0x3002)), stops);
        // No other comma or full stop slipped in.
        for (const QChar other : {QChar(u','), QChar(0x3001), QChar(u'.'), QChar(0xFF0E)}) {
            QVERIFY2(!text.contains(other), qPrintable(QString::number(other.unicode(), 16)));
        }
    }

    // At every size of the game window.
    void paragraphsUseTheWindowFontAndFitTheirBoxes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        // Pairs every zoom the program offers with each of the four paragraphs, so a percentage
        // added to Zoom::kPercents is tested without a change here.
        for (const int percent : Zoom::kPercents) {
            for (const char* name : {"Label3", "Label4", "Label5", "Label6"}) {
                QTest::addRow("%s at %d %%", name, percent) << QString::fromLatin1(name) << percent;
            }
        }
    }
    void paragraphsUseTheWindowFontAndFitTheirBoxes() {
        QFETCH(QString, name);
        QFETCH(int, percent);
        HelpWindow window(Zoom::fromText(std::to_string(percent)));
        QLabel* paragraph = window.findChild<QLabel*>(name);
        // The attribute is set when a widget is given a font of its own. Its absence shows that
        // the paragraph inherits the window's font, so scaling that one font scales all four
        // paragraphs.
        QVERIFY(!paragraph->testAttribute(Qt::WA_SetFont));
        QCOMPARE(paragraph->font(), window.font());
        QVERIFY(paragraph->wordWrap());
        // The mask drops the vertical alignment bits, which are not under test.
        QCOMPARE(paragraph->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        // Every character is drawn with a real glyph of the face that stands in.
        const QFontMetrics metrics(paragraph->font());
        for (const QChar character : paragraph->text()) {
            QVERIFY2(metrics.inFont(character),
                     qPrintable(QString::number(character.unicode(), 16)));
        }

        // Wrapped within the width of its box, the text needs no more than its height.
        const QRect box = paragraph->geometry();
        // The rectangle is as wide as the box but ten times as high, for example 313 by 730 for
        // Label3 at 100 %, so the text wraps at the real width and has ample height to be measured
        // in. The width is checked as well, because a run that cannot be broken may stick out past
        // it.
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                  paragraph->text());
        QVERIFY2(needed.width() <= box.width(), qPrintable(QString::number(needed.width())));
        QVERIFY2(needed.height() <= box.height(), qPrintable(QString::number(needed.height())));
        // Asks the label itself as well, since its own layout may need more room than the bare
        // font metrics report.
        QVERIFY(paragraph->heightForWidth(box.width()) <= box.height());
    }

    void drawsYellowTextOnNavyAndLeavesTheButtonItsDefaultColours() {
        HelpWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // Two pixels in from the bottom right corner no control's box reaches, so this is the
        // window's own background.
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), kNavy);

        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
            QLabel* label = labelOf(window, name);
            QCOMPARE(label->palette().color(QPalette::WindowText), kYellow);
            QCOMPARE(label->palette().color(QPalette::Window), kNavy);
            // The palette only says which colours are asked for; drawing the label by itself shows
            // that yellow text really appears on navy.
            const QImage drawn = label->grab().toImage();
            QVERIFY2(yellowPixels(drawn) > 0, name);
            QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), kNavy);
        }

        // The default palette for this kind of widget. Comparing with it shows that the window's
        // navy and yellow have not passed down to the button.
        const QPalette defaults = QApplication::palette(backButtonOf(window));
        QCOMPARE(backButtonOf(window)->palette().color(QPalette::Button),
                 defaults.color(QPalette::Button));
        QCOMPARE(backButtonOf(window)->palette().color(QPalette::ButtonText),
                 defaults.color(QPalette::ButtonText));
    }

    void onlyTheBackButtonTakesTheFocus() {
        HelpWindow window;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child != backButtonOf(window)) {
                QCOMPARE(child->focusPolicy(), Qt::NoFocus);
            }
        }
        QCOMPARE(window.focusPolicy(), Qt::NoFocus);
        // Tests the Tab bit alone, since the policy may also accept clicks.
        QVERIFY(backButtonOf(window)->focusPolicy() & Qt::TabFocus);
        // The window is never shown here: focusWidget() reports the child that will take the focus
        // once the window becomes active.
        QCOMPARE(window.focusWidget(), backButtonOf(window));
    }

    void backHidesAndTheNextShowingBringsTheSameWindowBack() {
        showHelpWindow();
        QCOMPARE(helpWindows().size(), 1);
        // A QPointer turns null when its object is destroyed, so it can be tested safely even if
        // "戻る" were to delete the window.
        const QPointer<HelpWindow> first = helpWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        const QString puzzle = labelOf(*first, "Label3")->text();

        QTest::mouseClick(backButtonOf(*first), Qt::LeftButton);
        // Without this step a window that was only waiting to be deleted would still pass the next
        // check.
        runDeferredDeletions();
        QVERIFY(first);
        QVERIFY(!first->isVisible());

        showHelpWindow();
        QCOMPARE(helpWindows(), QList<HelpWindow*>{first});
        QVERIFY(first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("ソラリト2"));
        QCOMPARE(labelOf(*first, "Label3")->text(), puzzle);
    }

    void showingAgainWhileShownKeepsTheOneWindow() {
        showHelpWindow();
        showHelpWindow();
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(helpWindows().front()->isVisible());
    }

    // The frame's close button differs from "戻る": it destroys the window, so the next showing has
    // to build another with the same title and text.
    void closingThroughTheFrameDestroysItAndTheNextShowingCreatesItAnew() {
        showHelpWindow();
        const QPointer<HelpWindow> first = helpWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Kept as a string of its own, since the label goes with the first window.
        const QString game = labelOf(*first, "Label4")->text();

        closeThroughFrame(*first);
        runDeferredDeletions();
        QVERIFY(first.isNull());
        QVERIFY(helpWindows().isEmpty());

        showHelpWindow();
        QCOMPARE(helpWindows().size(), 1);
        HelpWindow* second = helpWindows().front();
        QVERIFY(second->isVisible());
        QCOMPARE(second->windowTitle(), QStringLiteral("ソラリト2"));
        QCOMPARE(labelOf(*second, "Label4")->text(), game);
    }

    // Between the close and the deletion the old window is still a live object. If the showing
    // reused it, the queued deletion would then destroy it and leave no window at all; a new one
    // must be made, and it is the single window left at the end.
    void showingRightAfterAFrameCloseNeverRevivesTheDyingWindow() {
        showHelpWindow();
        const QPointer<HelpWindow> first = helpWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(first));

        closeThroughFrame(*first);
        showHelpWindow();  // before the closed window's deletion has run
        runDeferredDeletions();

        QVERIFY(first.isNull());
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(helpWindows().front()->isVisible());
    }
};

}  // namespace sorarito

// Supplies main(), which creates the QApplication that widgets need and runs the tests. The class
// with Q_OBJECT is declared in a source file, not a header, so its generated moc code must be
// included after it.
QTEST_MAIN(sorarito::HelpWindowTest)
#include "help_window_test.moc"
