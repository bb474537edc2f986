// The game's windows on a screen of 1024 × 768 pixels: the sizes that do not
// fit it are not offered, and every window of every size offered opens inside
// it, over the game window where there is room.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <functional>

#include "game_window/user_options.h"
#include "help_window/aids_window.h"
#include "help_window/help_window.h"
#include "results_window/results_window.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/own_options_main.h"

namespace sorarito::test {

namespace {

class SmallScreenTest final : public GameWindowFixture {
    Q_OBJECT

    QRect available() { return window_->screen()->availableGeometry(); }

    // The modal window `Window` that `open` opens, as it stands once shown; it
    // is closed again.
    template <typename Window>
    QRect modalFrame(const std::function<void()>& open) {
        QRect frame;
        QTimer::singleShot(0, this, [&frame] {
            QTRY_VERIFY(qobject_cast<Window*>(QApplication::activeModalWidget()));
            QWidget* shown = QApplication::activeModalWidget();
            QCoreApplication::processEvents();
            frame = shown->frameGeometry();
            shown->close();
        });
        open();
        return frame;
    }

    // The help window or the window of aids, `Window`, that is shown.
    template <typename Window>
    Window* shown() {
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(topLevel); window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }

    // The frame of the help window or the window of aids, which `item`
    // opens; it is hidden again.
    template <typename Window>
    QRect helpFrame(const QString& item) {
        this->item(item).trigger();
        Window* window = shown<Window>();
        if (window == nullptr) {
            return {};
        }
        window->hide();
        return window->frameGeometry();
    }

    // Every window the game opens, at the size it is drawn at now: each
    // frame, with a name.
    std::vector<std::pair<QString, QRect>> everyWindow() {
        std::vector<std::pair<QString, QRect>> frames{{"game", window_->frameGeometry()}};
        frames.emplace_back("help", helpFrame<HelpWindow>(QStringLiteral("m4a")));
        frames.emplace_back("aids", helpFrame<AidsWindow>(QStringLiteral("aidsItem")));
        frames.emplace_back("results", modalFrame<ResultsWindow>([this] {
                                QTest::mouseClick(&button(QStringLiteral("itiran")),
                                                  Qt::LeftButton);
                            }));
        frames.emplace_back("key list", modalFrame<QMessageBox>([this] {
                                item(QStringLiteral("keyListItem")).trigger();
                            }));
        frames.emplace_back("file dialog", modalFrame<QFileDialog>([this] {
                                item(QStringLiteral("openItem")).trigger();
                            }));
        return frames;
    }

  private slots:
    void init() { openWindow(); }

    void cleanup() {
        item(QStringLiteral("normalSizeItem")).trigger();
        window_.reset();
    }

    // "拡大" goes up to 200 %, the largest size at which every window fits
    // (at 250 % the game window alone is 1100 pixels wide); at each size up
    // to it, each window opens inside the screen.
    void everyWindowOfEverySizeOfferedFitsTheScreen() {
        QCOMPARE(available().size(), QSize(1024, 768));
        QStringList sizes;
        for (;;) {
            sizes << QString::number(control<QWidget>(QStringLiteral("client")).width());
            for (const auto& [name, frame] : everyWindow()) {
                QVERIFY2(available().contains(frame),
                         qPrintable(QStringLiteral("%1 at %2: %3,%4 %5x%6")
                                        .arg(name, sizes.constLast())
                                        .arg(frame.x())
                                        .arg(frame.y())
                                        .arg(frame.width())
                                        .arg(frame.height())));
            }
            if (!item(QStringLiteral("zoomInItem")).isEnabled()) {
                break;
            }
            item(QStringLiteral("zoomInItem")).trigger();
        }
        QCOMPARE(sizes, QStringList({"440", "550", "660", "880"}));
        // Ctrl++ does nothing more.
        QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(control<QWidget>(QStringLiteral("client")).width(), 880);
    }

    // A size kept from a larger screen opens at the largest that fits this
    // one, and stays kept for the larger screen.
    void aKeptSizeTooLargeOpensAtTheLargestThatFits() {
        window_.reset();
        UserOptions().setText("zoomPercent", "300");
        openWindow();
        QCOMPARE(control<QWidget>(QStringLiteral("client")).width(), 880);
        QVERIFY(!item(QStringLiteral("zoomInItem")).isEnabled());
        QCOMPARE(UserOptions().text("zoomPercent"), "300");
    }

    // The help and results windows stand over the middle of the game window
    // where the screen has room, and moved inside it where it has not; a
    // larger size keeps the game window inside too.
    void theWindowsOpenOverTheGameWindowInsideTheScreen() {
        const auto middle = [](const QRect& frame) { return QRectF(frame).center(); };
        const auto over = [&](const QRect& frame) {
            return std::abs(middle(frame).x() - middle(window_->frameGeometry()).x()) <= 1 &&
                   std::abs(middle(frame).y() - middle(window_->frameGeometry()).y()) <= 1;
        };
        window_->move(200, 200);
        for (const auto& [name, frame] : everyWindow()) {
            QVERIFY2(over(frame), qPrintable(name));
        }

        // From the bottom right corner, 150 % keeps the game window there, and
        // each window stands as far over it as the screen lets it.
        window_->move(window_->pos() + available().bottomRight() -
                      window_->frameGeometry().bottomRight());
        item(QStringLiteral("zoomInItem")).trigger();
        item(QStringLiteral("zoomInItem")).trigger();
        QCOMPARE(window_->frameGeometry().bottomRight(), available().bottomRight());
        QVERIFY(available().contains(window_->frameGeometry()));
        const std::vector<std::pair<QString, QRect>> frames = everyWindow();
        for (const auto& [name, frame] : frames) {
            QVERIFY2(available().contains(frame), qPrintable(name));
        }
        const QRect help = frames[1].second;
        QCOMPARE(help.bottom(), available().bottom());
        QVERIFY(std::abs(middle(help).x() - middle(window_->frameGeometry()).x()) <= 1);
    }
};

}  // namespace

}  // namespace sorarito::test

int main(int argc, char* argv[]) {
    return sorarito::test::runWithOwnOptions<sorarito::test::SmallScreenTest>(argc, argv);
}

#include "small_screen_test.moc"
