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
    // The saved game to open, when a file was given instead.
    std::optional<QString> gameFile;
};

// `arguments` as the program received them, its own name first, each as
// pathFromLocal() makes it of its bytes, so that a file name that is not
// UTF-8 stays exact. The one argument is a saved game's file when it ends in
// ".sorarito" or names an existing file, else a puzzle ID. A file that Qt's
// own -stylesheet or -qwindowicon names is refused unless it is a regular
// file of at most 1 MiB, which Qt can read without hanging.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace sorarito
