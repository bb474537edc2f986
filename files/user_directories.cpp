/*
 * Finds the user's home, the game's data and config directories and the program's own directory
 * from environment variables, the password database and /proc. The data and config lookups share
 * one helper, which takes the XDG variable first and asks for the home only when that variable is
 * no absolute path. No result is cached: a lookup reads the environment as it stands, so
 * settleHomeEnvironment changes what later calls see. It must run while there is one thread,
 * because setenv and unsetenv can race with a getenv elsewhere.
 */
#include "files/user_directories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace sorarito {
namespace {

constexpr const char* kBaseDirectoryVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                                   "XDG_CACHE_HOME", "XDG_STATE_HOME"};

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool isDirectory(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool isHome(const char* path) {
    return isAbsolute(path) && isDirectory(path);
}

std::optional<std::string> passwordDatabaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the entry's strings did not fit, so the call is repeated with twice the room:
    // 4096 bytes, then 8192, and so on.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
           ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || found == nullptr || !isHome(found->pw_dir)) {
        return std::nullopt;
    }
    // pw_dir points into the local buffer, so the path is copied before the buffer goes.
    return std::string(found->pw_dir);
}

// An XDG base directory need only be absolute and may not exist yet, while a home has to be an
// existing directory. An empty variable counts as unset, since its first character is no slash.
std::optional<std::string> gameDirectory(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    if (isAbsolute(base)) {
        return pathWithin(base, "sorarito");
    }
    const std::optional<std::string> home = userHome();
    if (!home) {
        return std::nullopt;
    }
    return pathWithin(*home, underHome);
}

}  // namespace

std::optional<std::string> userHome() {
    const char* home = std::getenv("HOME");
    if (isHome(home)) {
        return std::string(home);
    }
    return passwordDatabaseHome();
}

std::optional<std::string> gameDataDirectory() {
    return gameDirectory("XDG_DATA_HOME", ".local/share/sorarito");
}

std::optional<std::string> gameConfigDirectory() {
    return gameDirectory("XDG_CONFIG_HOME", ".config/sorarito");
}

std::optional<std::string> programDirectory() {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        // readlink adds no terminating zero and cuts a long target off silently. A length equal to
        // the buffer's size may therefore be a cut path: 256 bytes in a buffer of 256 leads to
        // another try with 512.
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    const std::size_t lastSlash = target.rfind('/');
    if (lastSlash == std::string::npos) {
        return std::nullopt;
    }
    // A program directly in the root, such as "/game", has its only slash at 0, where the
    // substring would be empty.
    return lastSlash == 0 ? "/" : target.substr(0, lastSlash);
}

const char kInstalledDesktopEntry[] = SORARITO_INSTALLED_DESKTOP_ENTRY;

bool isInstalledProgram(const std::string& programDir) {
    struct stat status {};
    return ::stat(pathWithin(programDir, kInstalledDesktopEntry).c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

std::string pathWithin(std::string directory, const std::string& name) {
    // "/data//" becomes "/data" before the name is added; "/" becomes empty, so the result is
    // "/name" with one slash.
    while (!directory.empty() && directory.back() == '/') {
        directory.pop_back();
    }
    return directory + '/' + name;
}

void settleHomeEnvironment() {
    if (!isHome(std::getenv("HOME"))) {
        if (const std::optional<std::string> home = passwordDatabaseHome()) {
            ::setenv("HOME", home->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    for (const char* variable : kBaseDirectoryVariables) {
        if (std::getenv(variable) != nullptr && !isAbsolute(std::getenv(variable))) {
            ::unsetenv(variable);
        }
    }
}

// The search starts at 1 to pass over the leading slash: "/a/b/c" makes "/a", "/a/b" and then
// "/a/b/c". The results of mkdir are not looked at, as a directory that exists already makes it
// fail too; the check at the end decides.
bool makeDirectories(const std::string& path) {
    // Each directory from the top down; one that stands already is kept as it is.
    for (std::size_t end = path.find('/', 1); end != std::string::npos;
         end = path.find('/', end + 1)) {
        ::mkdir(path.substr(0, end).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
    return isDirectory(path.c_str());
}

}  // namespace sorarito
