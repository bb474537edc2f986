// The window of aids: the help window's look and size at every zoom, its
// paragraphs in a column that scrolls, and the one window that "戻る" hides.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "help_window/aids_window.h"
#include "help_window/help_window.h"
#include "window_common/zoom.h"

namespace sorarito {
namespace {

const QColor kYellow(255, 255, 0);

QList<AidsWindow*> aidsWindows() {
    QList<AidsWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* aids = qobject_cast<AidsWindow*>(widget)) {
            found.append(aids);
        }
    }
    return found;
}

// The paragraphs, in the order they are read.
const QStringList kParagraphs = {"marksText",     "sightText",     "conflictsText", "hintsText",
                                 "answersText",   "oneAnswerText", "undoText",      "keptGamesText",
                                 "puzzleIdsText", "zoomText",      "byEarText"};

}  // namespace

class AidsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        qDeleteAll(aidsWindows());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void looksAndStandsAsTheHelpWindowAtEverySize_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : Zoom::kPercents) {
            QTest::newRow(qPrintable(QString::number(percent))) << percent;
        }
    }

    // The title, the heading's box and font, "戻る" and the window's size and
    // colours are the help window's; the paragraphs scroll between the heading
    // and "戻る", yellow on the window's navy.
    void looksAndStandsAsTheHelpWindowAtEverySize() {
        QFETCH(int, percent);
        const Zoom zoom = Zoom::fromText(std::to_string(percent));
        const AidsWindow aids(zoom);
        const HelpWindow help(zoom);
        QCOMPARE(aids.size(), help.size());
        QCOMPARE(aids.minimumSize(), aids.maximumSize());
        QCOMPARE(aids.palette().color(QPalette::Window), help.palette().color(QPalette::Window));
        for (const char* name : {"Label1", "Label2", "Command1"}) {
            const auto* ours = aids.findChild<QWidget*>(QLatin1String(name));
            const auto* theirs = help.findChild<QWidget*>(QLatin1String(name));
            QCOMPARE(ours->geometry(), theirs->geometry());
            QCOMPARE(ours->font().pointSizeF(), theirs->font().pointSizeF());
        }
        QCOMPARE(aids.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("ソラリト1a"));
        QCOMPARE(aids.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("便利な機能"));
        QCOMPARE(aids.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("戻る"));

        const auto* scroll = aids.findChild<QScrollArea*>(QStringLiteral("aidsScroll"));
        QCOMPARE(scroll->geometry(), zoom.pixels(QRect(16, 40, 313, 280)));
        for (const QString& name : kParagraphs) {
            const auto* paragraph = scroll->findChild<QLabel*>(name);
            QVERIFY2(paragraph != nullptr, qPrintable(name));
            QCOMPARE(paragraph->font().pointSizeF(), zoom.points(9));
            QCOMPARE(paragraph->palette().color(QPalette::WindowText), kYellow);
            QVERIFY(!paragraph->accessibleDescription().isEmpty());
        }
    }

    // Each paragraph opens with what it tells of, in the order above, and is
    // drawn whole; the last is reached by scrolling to the end.
    void theParagraphsScrollInTheirOrder() {
        AidsWindow aids;
        aids.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aids));
        auto* scroll = aids.findChild<QScrollArea*>(QStringLiteral("aidsScroll"));
        int top = -1;
        for (const QString& name : kParagraphs) {
            const auto* paragraph = scroll->findChild<QLabel*>(name);
            QVERIFY2(paragraph->y() > top, qPrintable(name));
            QVERIFY2(paragraph->height() >= paragraph->heightForWidth(paragraph->width()),
                     qPrintable(name));
            QVERIFY(paragraph->text().indexOf(QStringLiteral("：")) > 0);
            top = paragraph->y();
        }
        QScrollBar& bar = *scroll->verticalScrollBar();
        QVERIFY(bar.maximum() > 0);
        bar.setValue(bar.maximum());
        const auto* last = scroll->findChild<QLabel*>(kParagraphs.constLast());
        const QRect shown(last->mapTo(scroll->viewport(), QPoint()), last->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
    }

    // One window: shown again, the same; "戻る" and Escape only hide it.
    void theOneWindowIsHiddenByBackAndEscape() {
        showAidsWindow();
        showAidsWindow();
        QCOMPARE(aidsWindows().size(), 1);
        const QPointer<AidsWindow> shown = aidsWindows().front();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_Escape);
        QVERIFY(shown && !shown->isVisible());
        showAidsWindow(Zoom::fromText("150"));
        QCOMPARE(aidsWindows(), QList<AidsWindow*>{shown});
        QCOMPARE(shown->size(), HelpLookWindow::sizeAt(Zoom::fromText("150")));
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QVERIFY(!shown->isVisible());
        zoomAidsWindow(Zoom());
        QCOMPARE(shown->size(), HelpLookWindow::sizeAt(Zoom()));
    }
};

}  // namespace sorarito

QTEST_MAIN(sorarito::AidsWindowTest)
#include "aids_window_test.moc"
