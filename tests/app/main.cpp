/*
 * Runs the three suites one after another under one shared QApplication, exiting with 0 only when
 * their results sum to 0.
 */
#include <QApplication>

#include "tests/app/test_suites.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int failures = sorarito::test::runCommandLineTests(argc, argv);
    failures += sorarito::test::runDesktopIdentityTests(argc, argv);
    failures += sorarito::test::runLazyIconStyleTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
