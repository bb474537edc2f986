// A screen of 1024 × 756 pixels, on which 200 % fits the windows only
// without their frames: the help window alone is 754 pixels high there. The
// frame a window gets counts once the window is on the screen.
#include <QTest>

#include "game_window/user_options.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/own_options_main.h"

namespace sorarito::test {

namespace {

class FramedScreenTest final : public GameWindowFixture {
    Q_OBJECT

    int clientWidth() { return control<QWidget>(QStringLiteral("client")).width(); }

  private slots:
    // Kept at 200 %, the window is laid out at it before it has a frame, and
    // at 150 % once it stands on the screen in its frame; the kept size stays.
    void aSizeThatFitsOnlyWithoutTheFrameGivesWayOnceShown() {
        UserOptions().setText("zoomPercent", "200");
        window_ = std::make_unique<GameWindow>(random_, clock_);
        QCOMPARE(clientWidth(), 880);
        window_->showAndStart(std::nullopt, std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(window_->frameGeometry() != window_->geometry());
        QTRY_COMPARE(clientWidth(), 660);
        QVERIFY(!item(QStringLiteral("zoomInItem")).isEnabled());
        QCOMPARE(UserOptions().text("zoomPercent"), "200");
    }
};

}  // namespace

}  // namespace sorarito::test

int main(int argc, char* argv[]) {
    return sorarito::test::runWithOwnOptions<sorarito::test::FramedScreenTest>(argc, argv);
}

#include "framed_screen_test.moc"
