#include "app/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "files/regular_file.h"
#include "local_paths/local_path.h"
#include "saved_games/game_file_suffix.h"

namespace sorarito {

namespace {

// The status of a command line that cannot be followed, as getopt's programs use.
constexpr int kUsageError = 2;

// The options QApplication takes from the command line itself.
constexpr const char* kQtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                               "platformtheme",   "plugin",
                                               "qwindowgeometry", "qwindowicon",
                                               "qwindowtitle",    "display",
                                               "geometry",        "style",
                                               "stylesheet",      "session"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// Those of them whose value Qt reads as a file before any window shows, and
// the most it may hold: a FIFO, a device or a huge file there would hang the
// start or fill the memory.
constexpr const char* kQtOptionsReadingAFile[] = {"stylesheet", "qwindowicon"};
constexpr off_t kLargestQtOptionFile = 1 << 20;

CommandLine endingWith(int status, const QString& output, bool isError) {
    CommandLine ending;
    ending.exitStatus = status;
    ending.output = output;
    ending.outputIsError = isError;
    return ending;
}

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why Qt must not read the file at `path`; none when it may. It is opened
// without blocking, and only looked at, never read.
std::optional<QString> refusalOfQtFile(const QString& path) {
    const std::string bytes = localPath(path);
    // Qt decodes the name itself and keeps only UTF-8: it would open another file.
    if (QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(bytes))).toStdString() !=
        bytes) {
        return QStringLiteral("not a UTF-8 file name");
    }
    const int descriptor = ::open(bytes.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return systemErrorText(errno);
    }
    struct stat status {};
    const int statResult = ::fstat(descriptor, &status);
    const int statError = errno;
    ::close(descriptor);
    if (statResult != 0) {
        return systemErrorText(statError);
    }
    if (S_ISDIR(status.st_mode)) {
        return systemErrorText(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("not a regular file");
    }
    if (status.st_size > kLargestQtOptionFile) {
        return QStringLiteral("larger than 1 MiB");
    }
    return std::nullopt;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    // The help is in English, like the texts of Qt's own options beside it: it is
    // printed before the user's translation can be loaded.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sorarito, a logic puzzle of mirrors."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOptions({help, version});
    // Qt's own options ("-style fusion", "-reverse") pass to the application
    // object, which reads them itself.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("ID | FILE"),
        QStringLiteral("Start the puzzle of this puzzle ID, or open this saved game (*.%1).")
            .arg(QLatin1String(kGameFileSuffix)),
        QStringLiteral("[ID | FILE]"));
    const QString tryHelp =
        QStringLiteral("Try '%1 --help'.\n").arg(QCoreApplication::applicationName());

    if (!parser.parse(arguments)) {
        return endingWith(kUsageError, parser.errorText() + QLatin1Char('\n') + tryHelp, true);
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program.
        return endingWith(0,
                          parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                    QCoreApplication::applicationName()),
                          false);
    }
    if (parser.isSet(version)) {
        return endingWith(0,
                          QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                        QCoreApplication::applicationVersion()),
                          false);
    }
    for (const char* name : kQtOptionsReadingAFile) {
        for (const QString& file : parser.values(QString::fromLatin1(name))) {
            if (const std::optional<QString> refusal = refusalOfQtFile(file)) {
                return endingWith(kUsageError,
                                  QStringLiteral("%1: -%2: %3: %4\n")
                                      .arg(QCoreApplication::applicationName(),
                                           QString::fromLatin1(name), file, *refusal),
                                  true);
            }
        }
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return endingWith(kUsageError,
                          QStringLiteral("Only one puzzle ID or file can be given.\n") + tryHelp,
                          true);
    }
    CommandLine commandLine;
    if (!positional.isEmpty()) {
        const QString& given = positional.first();
        if (given.endsWith(QLatin1Char('.') + QLatin1String(kGameFileSuffix)) ||
            standingAt(localPath(given)) != PathStanding::Missing) {
            commandLine.gameFile = given;
        } else {
            commandLine.puzzleId = given;
        }
    }
    return commandLine;
}

}  // namespace sorarito
