// Prints how long the game window takes on its own thread to take a click on
// the board, and a move of the pointer over it, with the game in progress
// kept in a data directory under the current directory (on its disk, where a
// write waits for the disk): median, 99th percentile and maximum, in
// microseconds. Offscreen; every 40 clicks a new puzzle starts.
//   click_bench [clicks, default 2000]
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board_view/board_view.h"
#include "engine/random_source.h"
#include "game_window/game_window.h"
#include "rules/game_clock.h"
#include "timing.h"

namespace sorarito {
namespace {

void print(const char* what, const std::vector<double>& times) {
    const bench::Spread spread = bench::spreadOf(times);
    std::printf("%-8s %8zu %8.1f %8.1f %8.1f\n", what, times.size(), spread.median, spread.p99,
                spread.max);
}

// The middles of the inner cells that show nothing: no mirror stands there.
std::vector<QPoint> freeCells(const BoardView& board) {
    std::vector<QPoint> free;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int index = cellIndex({x, y});
            if (board.caption(index).isEmpty()) {
                free.push_back(board.cellRect(index).center());
            }
        }
    }
    return free;
}

}  // namespace
}  // namespace sorarito

int main(int argc, char* argv[]) {
    using namespace sorarito;
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 2000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir data(QDir::current().filePath(QStringLiteral("click_bench-XXXXXX")));
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    StandardRandom random(20261231);
    SteadyClock clock;
    GameWindow window(random, clock);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto& board = *window.findChild<BoardView*>(QStringLiteral("bo"));
    auto& start = *window.findChild<QPushButton*>(QStringLiteral("kaisi"));

    std::vector<double> clickTimes;
    std::vector<double> moveTimes;
    std::vector<QPoint> free;
    for (int click = 0; click < clicks; ++click) {
        if (click % 40 == 0) {
            QTest::mouseClick(&start, Qt::LeftButton);
            free = freeCells(board);
        }
        const QPoint cell = free[static_cast<std::size_t>(click) % free.size()];
        moveTimes.push_back(bench::microsecondsFor([&] { QTest::mouseMove(&board, cell); }));
        clickTimes.push_back(
            bench::microsecondsFor([&] { QTest::mousePress(&board, Qt::LeftButton, {}, cell); }));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, cell);
        QCoreApplication::processEvents();
    }
    std::printf("the game window's thread, in microseconds\n");
    std::printf("event       count   median      p99      max\n");
    print("click", clickTimes);
    print("move", moveTimes);
    return 0;
}
