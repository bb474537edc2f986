/*
 * Checks how readCommandLine() turns arguments into an exit status with text to print, a puzzle ID
 * or a game file, and which files it accepts for Qt's own options. Two tests run from tables: a
 * slot ending in _data fills the rows, and Qt Test runs the slot of the same name once for each
 * row. The application's name and the working directory are shared by the whole process, so a test
 * that changes them puts them back before it checks what was read. File names that are not UTF-8
 * travel in a QString made by pathFromLocal(), and localPath() gives their bytes back.
 */
#include "app/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "local_paths/local_path.h"
#include "saved_games/game_file.h"
#include "tests/app/test_suites.h"
#include "tests/files/scratch_directory.h"
#include "tests/saved_games/sample_games.h"

namespace sorarito::test {
namespace {

// Through the path's own bytes: QFile would not reach a name that is not UTF-8.
void writeFileOfSize(const QString& path, off_t size) {
    const int descriptor = ::open(localPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(descriptor >= 0);
    // Sets the length without writing data: the file reads as that many zero bytes, so 2 << 20
    // gives one of 2,097,152 bytes.
    QCOMPARE(::ftruncate(descriptor, size), 0);
    ::close(descriptor);
}

// Qt Test finds the tests through the meta-object and runs the private slots, which is why the
// class needs Q_OBJECT and the .moc file included at the end.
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
        // The arguments still hold Qt's options here, so the parser has to pass over -style with
        // its value and -reverse, which takes none. Were "fusion" taken for an ID, SAbc would be
        // the second one and the line an error.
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
        // An ID follows the bad option, yet the row expects none: a line refused with status 2
        // gives no puzzle.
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
        // Set for the one call and put back before the first check, since a failing QCOMPARE
        // returns at once and would leave the name changed for later tests.
        QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
        const CommandLine read = readCommandLine(arguments);
        QCoreApplication::setApplicationName(name);
        QCOMPARE(read.exitStatus.value_or(-1), exitStatus);
        QCOMPARE(read.outputIsError, toStandardError);
        // Any text contains the empty string, so for a row that prints nothing this check cannot
        // fail; the comparison of the two isEmpty() below catches unexpected output.
        QVERIFY2(read.output.contains(printed), qPrintable(read.output));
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
        // No file is made for the first two names, so their suffix has to decide. The third has no
        // suffix but exists, and although it is empty and holds no game, the parser still takes it
        // for one: the contents are not its concern.
        for (const QString& given :
             {QStringLiteral("kept.sorarito"), directory.filePath(QStringLiteral("a.sorarito")),
              unsuffixed}) {
            const CommandLine read = readCommandLine({QStringLiteral("sorarito"), given});
            QVERIFY(!read.exitStatus.has_value());
            QCOMPARE(read.gameFile.value_or(QString()), given);
            QVERIFY(!read.puzzleId.has_value());
        }
    }

    // A file name that is not UTF-8, as main() passes it on, names that file.
    void aFileWhoseNameIsNotUtf8OpensItsGame() {
        // QTemporaryDir could not remove a name that is not UTF-8.
        const ScratchDirectory directory;
        // The byte FF never occurs in UTF-8, so the name cannot be decoded as such. It also lacks
        // the suffix, so the parser must find the file itself by these exact bytes.
        const std::string name = directory.path("kept-caf\xE9\xFF");
        const SavedGame game = testing::gameInPlay(12);
        QVERIFY(saveGameFile(pathFromLocal(name), game).done);
        struct stat status {};
        // Asks the system by the raw bytes; saving and loading alone would also agree if both
        // altered the name in the same way.
        QCOMPARE(::stat(name.c_str(), &status), 0);

        const CommandLine read = readCommandLine({QStringLiteral("sorarito"), pathFromLocal(name)});
        QVERIFY(!read.exitStatus.has_value());
        QVERIFY(read.gameFile.has_value());
        QCOMPARE(localPath(*read.gameFile), name);
        const GameFileRead loaded = loadGameFile(*read.gameFile);
        QVERIFY2(loaded.game.has_value(), ::testing::PrintToString(loaded.fault).c_str());
        QVERIFY(*loaded.game == game);
        // Shown to the player, the bytes that are not UTF-8 draw as replacement characters.
        QLabel shown(*read.gameFile);
        QVERIFY(!shown.grab().isNull());
    }

    // Qt reads the file of -stylesheet and -qwindowicon before any window:
    // only a regular file of at most 1 MiB passes, in every form of the option.
    void qtReadsOnlyASmallRegularFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");  // empty: accepted
        QTest::newRow("a small file") << QStringLiteral("small.qss") << QString();
        // The limit itself still passes: 1 << 20 is 1,048,576 bytes.
        QTest::newRow("exactly 1 MiB") << QStringLiteral("1MiB") << QString();
        QTest::newRow("2 MiB") << QStringLiteral("2MiB") << QStringLiteral("larger than 1 MiB");
        // The device reports a size of 0 but never ends, so a check of the size alone would let it
        // through.
        QTest::newRow("/dev/zero")
            << QStringLiteral("/dev/zero") << QStringLiteral("not a regular file");
        // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("a directory") << QStringLiteral(".") << QStringLiteral("Is a directory");
        QTest::newRow("a missing file")
            << QStringLiteral("missing.qss") << QStringLiteral("No such file or directory");
        // The file exists and is only 20 bytes long, so its name alone is the reason for refusing
        // it.
        QTest::newRow("a name that is not UTF-8")
            << pathFromLocal("caf\xE9.qss") << QStringLiteral("not a UTF-8 file name");
    }

    void qtReadsOnlyASmallRegularFile() {
        QFETCH(QString, file);
        QFETCH(QString, why);
        const QString sorarito = QStringLiteral("sorarito");
        // One or two dashes, the value apart or after "=", and an ID behind it. The last form
        // gives the option twice, an acceptable file first, so a parser that checked only the
        // first occurrence would fail here.
        const QList<QStringList> forms = {
            {sorarito, QStringLiteral("-stylesheet"), file},
            {sorarito, QStringLiteral("-stylesheet=") + file},
            {sorarito, QStringLiteral("--stylesheet"), file, QStringLiteral("SAbc")},
            {sorarito, QStringLiteral("--stylesheet=") + file},
            {sorarito, QStringLiteral("-qwindowicon"), file},
            {sorarito, QStringLiteral("-stylesheet"), QStringLiteral("small.qss"),
             QStringLiteral("-stylesheet"), file},
        };
        const ScratchDirectory directory;
        const QString workingDirectory = QDir::currentPath();
        // The rows use relative names, which the message must repeat as given, so the test moves
        // to where the files are; the row "." then means this directory.
        QCOMPARE(::chdir(directory.path(".").c_str()), 0);
        writeFileOfSize(QStringLiteral("small.qss"), 20);
        writeFileOfSize(QStringLiteral("1MiB"), 1 << 20);
        writeFileOfSize(QStringLiteral("2MiB"), 2 << 20);
        writeFileOfSize(pathFromLocal("caf\xE9.qss"), 20);
        QCOMPARE(::mkfifo("fifo", 0600), 0);
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(sorarito);
        // Every form is read before any result is checked, so that the name and the directory are
        // restored by then.
        QList<CommandLine> reads;
        for (const QStringList& arguments : forms) {
            reads.append(readCommandLine(arguments));
        }
        QCoreApplication::setApplicationName(name);
        QVERIFY(QDir::setCurrent(workingDirectory));

        for (qsizetype i = 0; i < forms.size(); ++i) {
            // The message names the option with a single dash, also where it was typed with two.
            const QString option = forms[i].contains(QStringLiteral("-qwindowicon"))
                                       ? QStringLiteral("qwindowicon")
                                       : QStringLiteral("stylesheet");
            QCOMPARE(reads[i].exitStatus.value_or(-1), why.isEmpty() ? -1 : 2);
            // For the 2 MiB row and the first form this is "sorarito: -stylesheet: 2MiB: larger
            // than 1 MiB" and a line break.
            QCOMPARE(reads[i].output,
                     why.isEmpty()
                         ? QString()
                         : QStringLiteral("sorarito: -%1: %2: %3\n").arg(option, file, why));
            QCOMPARE(reads[i].outputIsError, !why.isEmpty());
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
