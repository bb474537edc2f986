#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sorarito {

// What the program's command line asks for. Read before any window exists, so
// that --help and --version answer without a display.
struct CommandLine {
    // Set when the program ends at once, with this status.
    std::optional<int> exitStatus;
    // What to print before ending: the help, the version or what was wrong.
    QString output;
    bool outputIsError = false;
    // The puzzle ID to start with, when one was given.
    std::optional<QString> puzzleId;
};

// `arguments` as the program received them, its own name first.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace sorarito
