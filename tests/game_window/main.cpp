/*
 * Runs the game window's test suites one after another in a single process, under one
 * QApplication, and turns their summed results into the exit status.
 */
#include <QApplication>
#include <QTemporaryDir>

#include "tests/game_window/test_suites.h"

int main(int argc, char* argv[]) {
    // The player's options go to a configuration directory of the tests' own.
    const QTemporaryDir configuration;
    // Set before any suite opens a QSettings: KeyboardFocusTest's cleanup() clears the "sorarito"
    // settings, which would otherwise be the player's own.
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication app(argc, argv);
    int failures = sorarito::test::runQtMessageBoxesTests(argc, argv);
    failures += sorarito::test::runGameWindowTests(argc, argv);
    failures += sorarito::test::runPlayerAidsTests(argc, argv);
    failures += sorarito::test::runPuzzleSharingTests(argc, argv);
    failures += sorarito::test::runBoardViewTests(argc, argv);
    failures += sorarito::test::runCommandTableTests(argc, argv);
    failures += sorarito::test::runKeyboardFocusTests(argc, argv);
    failures += sorarito::test::runHintTests(argc, argv);
    failures += sorarito::test::runKeptGameTests(argc, argv);
    failures += sorarito::test::runConflictsTests(argc, argv);
    failures += sorarito::test::runMarksTests(argc, argv);
    failures += sorarito::test::runZoomTests(argc, argv);
    failures += sorarito::test::runGameFileDialogsTests(argc, argv);
    failures += sorarito::test::runMenuItemAccessibleTests(argc, argv);
    // The sum is not returned itself, as POSIX keeps only the low eight bits of an exit status:
    // 256 failures would read as 0.
    return failures == 0 ? 0 : 1;
}
