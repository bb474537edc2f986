/*
 * Checks how readCommandLine sorts arguments into an exit status, printed text, a puzzle ID or a
 * game file. One test runs over a table of argument lists, each row giving the results expected of
 * it; a second covers arguments that name a saved game. runCommandLineTests is the entry point
 * that main.cpp calls, and it runs under the application object made there. The .moc include at
 * the end is needed because the Q_OBJECT class is declared in a .cpp file.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/test_suites.h"

namespace sorarito::test {
namespace {

class CommandLineTest final : public QObject {
    Q_OBJECT

  private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");  // -1: the game starts
        QTest::addColumn<bool>("toStandardError");
        QTest::addColumn<QString>("printed");  // a part of what is printed
        QTest::addColumn<QString>("puzzleId");
        QTest::newRow("nothing") << QStringList{"sorarito"} << -1 << false << ""
                                 << "";
        QTest::newRow("an ID") << QStringList{"sorarito", "SAbc"} << -1 << false << ""
                               << "SAbc";
        // The value of -style and the bare -reverse are both skipped, so the ID after them is
        // still found.
        QTest::newRow("Qt's own options")
            << QStringList{"sorarito", "-style", "fusion", "-reverse", "SAbc"} << -1 << false << ""
            << "SAbc";
        QTest::newRow("--help") << QStringList{"sorarito", "--help"} << 0 << false
                                << "[options] [ID | FILE]"
                                << "";
        QTest::newRow("-h") << QStringList{"sorarito", "-h"} << 0 << false << "Show the version."
                            << "";
        QTest::newRow("--version")
            << QStringList{"sorarito", "--version"} << 0 << false << "sorarito "
            << "";
        QTest::newRow("an unknown option")
            << QStringList{"sorarito", "--bogus", "SAbc"} << 2 << true << "Unknown option 'bogus'."
            << "";
        QTest::newRow("two IDs") << QStringList{"sorarito", "SAbc", "SDef"} << 2 << true
                                 << "Only one puzzle ID"
                                 << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(bool, toStandardError);
        QFETCH(QString, printed);
        QFETCH(QString, puzzleId);
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
        const CommandLine read = readCommandLine(arguments);
        // Put back before the first QCOMPARE, which returns from the function when it fails; the
        // suites that follow run in the same process.
        QCoreApplication::setApplicationName(name);
        // A missing exit status is compared as -1, the table's mark for a game that starts.
        QCOMPARE(read.exitStatus.value_or(-1), exitStatus);
        QCOMPARE(read.outputIsError, toStandardError);
        QVERIFY2(read.output.contains(printed), qPrintable(read.output));
        // Any text contains an empty string, so the test above proves nothing for rows that expect
        // no output; this one does.
        QCOMPARE(read.output.isEmpty(), printed.isEmpty());
        QCOMPARE(read.puzzleId.value_or(QString()), puzzleId);
        QVERIFY(!read.gameFile.has_value());
    }

    // A saved game is told from a puzzle ID by its suffix, or by being a file.
    void aFileOpensASavedGame() {
        QTemporaryDir directory;
        const QString unsuffixed = directory.filePath(QStringLiteral("kept"));
        QFile file(unsuffixed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // a.sorarito is never created, so its suffix alone decides; `kept` has no suffix but
        // exists, and counts though it is empty.
        for (const QString& given :
             {QStringLiteral("kept.sorarito"), directory.filePath(QStringLiteral("a.sorarito")),
              unsuffixed}) {
            const CommandLine read = readCommandLine({QStringLiteral("sorarito"), given});
            QVERIFY(!read.exitStatus.has_value());
            QCOMPARE(read.gameFile.value_or(QString()), given);
            QVERIFY(!read.puzzleId.has_value());
        }
    }
};

}  // namespace

int runCommandLineTests(int argc, char** argv) {
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "command_line_test.moc"
