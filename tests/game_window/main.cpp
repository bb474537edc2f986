#include <QApplication>

#include "tests/game_window/test_suites.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = sorarito::test::runDesktopIdentityTests(argc, argv);
    failures += sorarito::test::runQtMessageBoxesTests(argc, argv);
    failures += sorarito::test::runGameWindowTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
