#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace sorarito::test {

// Runs the Qt test `Test` as a program's main does, with the player's options
// in a configuration directory of the test's own.
template <typename Test>
int runWithOwnOptions(int argc, char* argv[]) {
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test
