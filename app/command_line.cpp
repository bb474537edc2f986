#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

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

CommandLine endingWith(int status, const QString& output, bool isError) {
    CommandLine ending;
    ending.exitStatus = status;
    ending.output = output;
    ending.outputIsError = isError;
    return ending;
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
        QStringLiteral("Start the puzzle of this puzzle ID, or open this saved game (*.sorarito)."),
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
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        return endingWith(kUsageError,
                          QStringLiteral("Only one puzzle ID or file can be given.\n") + tryHelp,
                          true);
    }
    CommandLine commandLine;
    if (!positional.isEmpty()) {
        const QString& given = positional.first();
        if (given.endsWith(QLatin1String(".sorarito")) || QFileInfo::exists(given)) {
            commandLine.gameFile = given;
        } else {
            commandLine.puzzleId = given;
        }
    }
    return commandLine;
}

}  // namespace sorarito
