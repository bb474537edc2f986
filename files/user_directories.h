#pragma once

#include <optional>
#include <string>

namespace sorarito {

// Where the game keeps the user's files, found from the environment's bytes
// as they are: a path that is not UTF-8 stays exact.

// The user's home: HOME when it is an absolute path to a directory, else the
// home the password database gives the real user when that is one; none when
// neither is.
std::optional<std::string> userHome();

// The game's directories by the XDG base directory rules: $XDG_DATA_HOME/sorarito
// (by default ~/.local/share/sorarito) and $XDG_CONFIG_HOME/sorarito (by default
// ~/.config/sorarito). A variable counts only when it holds an absolute path;
// none when it does not and there is no home.
std::optional<std::string> gameDataDirectory();
std::optional<std::string> gameConfigDirectory();

// The directory of the running program, from /proc/self/exe; none without /proc.
std::optional<std::string> programDirectory();

// The path from the directory `cmake --install` puts the program in to the
// game's desktop entry it installs, as this build configured them
// ("../share/applications/org.sorarito.Sorarito.desktop" by default).
extern const char kInstalledDesktopEntry[];

// Whether the program in `programDir` is installed: the game's desktop entry
// stands at kInstalledDesktopEntry from there, as in any prefix it was
// installed into. A build tree or a folder holding the program alone has none.
bool isInstalledProgram(const std::string& programDir);

// Makes the environment agree with userHome() for whatever else reads it:
// HOME is set to the user's home when it does not name it, and taken away
// when there is none; an XDG_*_HOME that is no absolute path is taken away
// too. Call before any thread starts.
void settleHomeEnvironment();

// `name` within `directory`, joined by one slash whatever slashes end `directory`.
std::string pathWithin(std::string directory, const std::string& name);

// Makes the directory at `path` and each missing one above it, every new one
// for its owner only (mode 0700). True when a directory stands there at the end.
bool makeDirectories(const std::string& path);

}  // namespace sorarito
