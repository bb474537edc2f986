/*
 * Checks where the game finds the user's home, data and configuration directories, how it makes
 * them, and how it tells an installed program. The fixture saves three environment variables
 * before each of its tests and puts them back afterwards, since they belong to the whole process
 * and the functions under test read and change them. A test sets all three at once with
 * setEnvironment, asks for the directories and may then call settleHomeEnvironment, which rewrites
 * the variables, so questions about the unsettled state come first. Changing the user cannot be
 * undone and therefore happens in a child process.
 */
#include "files/user_directories.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scratch_directory.h"
#include "tests/support/child_process.h"
#include "unknown_user.h"

namespace sorarito {
namespace {

constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

// A variable's value, none for unset.
using Value = std::optional<std::string>;

void setVariable(const char* name, const Value& value) {
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

// Copies the text, because a later setenv or unsetenv may overwrite or free what getenv points to.
Value variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? Value(value) : std::nullopt;
}

// Gives 0 for a path that stat cannot reach, which callers here use as the sign that nothing is
// there. Unlike lstat, stat follows links.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The password database's home of whoever runs the tests; empty when it
// names no directory.
std::string passwordDatabaseHome() {
    const passwd* entry = ::getpwuid(::getuid());
    // The test of the first character turns away an empty home as well, whose first character is
    // the terminating null.
    if (entry == nullptr || entry->pw_dir[0] != '/' || modeOf(entry->pw_dir) == 0) {
        return {};
    }
    return entry->pw_dir;
}

// Each test sets the variables it needs; they are as before afterwards.
class UserDirectories : public testing::Test {
  protected:
    ScratchDirectory scratch_;
    std::string home_ = scratch_.path("h\xE9me\xFF");  // not UTF-8

    // Saves first and asserts after: gtest runs TearDown even when an ASSERT in SetUp fails, and
    // the variables are then already in saved_, in the order of kVariables.
    void SetUp() override {
        for (const char* name : kVariables) {
            saved_.push_back(variable(name));
        }
        ASSERT_EQ(::mkdir(home_.c_str(), 0700), 0);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            setVariable(kVariables[i], saved_[i]);
        }
    }

    void setEnvironment(const Value& home, const Value& dataHome, const Value& configHome) {
        setVariable("HOME", home);
        setVariable("XDG_DATA_HOME", dataHome);
        setVariable("XDG_CONFIG_HOME", configHome);
    }

  private:
    std::vector<Value> saved_;
};

TEST_F(UserDirectories, AreUnderTheHomeOrTheAbsoluteXdgDirectories) {
    struct Case {
        const char* what;
        Value dataHome, configHome;
        std::string data, config;
    };
    // An unset or empty value and a relative path fall back to the home. A trailing slash must not
    // be doubled: "/x/config/" gives "/x/config/sorarito", and the inner loop asks the same of a
    // home ending in "//", which userHome itself returns unchanged.
    const Case cases[] = {
        {"no XDG variables", {}, {}, home_ + "/.local/share/sorarito", home_ + "/.config/sorarito"},
        {"absolute ones", "/x/data", "/x/config/", "/x/data/sorarito", "/x/config/sorarito"},
        {"relative ones, which do not count", "data", "./config", home_ + "/.local/share/sorarito",
         home_ + "/.config/sorarito"},
        {"empty ones", "", "", home_ + "/.local/share/sorarito", home_ + "/.config/sorarito"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& home : {home_, home_ + "//"}) {
            setEnvironment(home, c.dataHome, c.configHome);
            EXPECT_EQ(userHome(), home);
            EXPECT_EQ(gameDataDirectory(), c.data);
            EXPECT_EQ(gameConfigDirectory(), c.config);
        }
    }
}

TEST_F(UserDirectories, TakeTheHomeFromThePasswordDatabaseWhenHomeNamesNone) {
    const std::string databaseHome = passwordDatabaseHome();
    if (databaseHome.empty()) {
        GTEST_SKIP() << "the password database names no home directory here";
    }
    ScratchDirectory::write(scratch_.path("file"), "");
    const Value homes[] = {std::nullopt, "", "relative", scratch_.path("missing"),
                           scratch_.path("file")};
    for (const Value& home : homes) {
        SCOPED_TRACE(home.value_or("(unset)"));
        setEnvironment(home, {}, {});
        EXPECT_EQ(userHome(), databaseHome);
        EXPECT_EQ(gameDataDirectory(), databaseHome + "/.local/share/sorarito");

        // Last in the round, because it puts the found home into HOME; the next round sets an
        // unusable value again.
        settleHomeEnvironment();
        EXPECT_EQ(variable("HOME"), databaseHome);
    }
}

TEST_F(UserDirectories, SettlingKeepsAGoodHomeAndTakesRelativeXdgDirectoriesAway) {
    setEnvironment(home_, "relative", "/absolute");
    settleHomeEnvironment();
    EXPECT_EQ(variable("HOME"), home_);
    EXPECT_EQ(variable("XDG_DATA_HOME"), std::nullopt);
    EXPECT_EQ(variable("XDG_CONFIG_HOME"), "/absolute");
}

// A user the password database does not know, with no usable HOME, has no
// home: nothing lands in "/.local/share" or in the working directory.
TEST_F(UserDirectories, AreNoneWithoutAHome) {
    inChildProcess([&] {
        if (!becomeUnknownUser()) {
            GTEST_SKIP() << "only root can become a user the password database does not know";
        }
        for (const Value& home : {Value(), Value(""), Value("relative")}) {
            SCOPED_TRACE(home.value_or("(unset)"));
            // A relative XDG directory counts for nothing and there is no home to fall back on, so
            // the result is none.
            setEnvironment(home, {}, "relative");
            EXPECT_EQ(userHome(), std::nullopt);
            EXPECT_EQ(gameDataDirectory(), std::nullopt);
            EXPECT_EQ(gameConfigDirectory(), std::nullopt);

            // An absolute XDG directory is still the user's own choice.
            setEnvironment(home, "/x/data", {});
            EXPECT_EQ(gameDataDirectory(), "/x/data/sorarito");
            EXPECT_EQ(gameConfigDirectory(), std::nullopt);

            settleHomeEnvironment();
            EXPECT_EQ(variable("HOME"), std::nullopt);
        }
    });
}

TEST_F(UserDirectories, AreMadeForTheirOwnerOnlyKeepingThoseThatStand) {
    // With umask 022 a plain mkdir of 0777 would give 0755, so 0700 below shows that the mode was
    // chosen. The umask belongs to the whole process and is put back at the end.
    const mode_t oldMask = ::umask(022);
    // Differs from 0700, so that a change to a directory already standing would show.
    ASSERT_EQ(::chmod(home_.c_str(), 0755), 0);
    const std::string data = home_ + "/.local/share/sorarito";
    EXPECT_TRUE(makeDirectories(data));
    EXPECT_EQ(modeOf(home_), 0755u);
    for (const std::string& made : {home_ + "/.local", home_ + "/.local/share", data}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    EXPECT_TRUE(makeDirectories(data + "/"));

    ScratchDirectory::write(scratch_.path("file"), "");
    EXPECT_FALSE(makeDirectories(scratch_.path("file")));
    EXPECT_FALSE(makeDirectories(scratch_.path("file/below")));
    ::umask(oldMask);
}

TEST(ProgramDirectory, HoldsTheRunningProgram) {
    const std::optional<std::string> directory = programDirectory();
    ASSERT_TRUE(directory.has_value());
    EXPECT_NE(modeOf(pathWithin(*directory, "files_tests")), 0u);
}

// The desktop entry where an install puts it from the program's directory,
// and nothing else, tells an installed program.
TEST(InstalledProgram, IsTheOneWithItsDesktopEntryWhereAnInstallPutsIt) {
    const ScratchDirectory scratch;
    const std::string program = scratch.path("prefix/games");
    const std::string entry = pathWithin(program, kInstalledDesktopEntry);
    ASSERT_TRUE(makeDirectories(program));
    ASSERT_TRUE(makeDirectories(std::filesystem::path(entry).parent_path().lexically_normal()));
    EXPECT_FALSE(isInstalledProgram(program));

    ASSERT_TRUE(makeDirectories(entry));  // a directory in the entry's place
    EXPECT_FALSE(isInstalledProgram(program));
    // The directory has to go before a file can be written under the same name.
    ASSERT_EQ(::rmdir(entry.c_str()), 0);

    ScratchDirectory::write(entry, "[Desktop Entry]\n");
    EXPECT_TRUE(isInstalledProgram(program));
    EXPECT_TRUE(isInstalledProgram(program + "/"));
    EXPECT_FALSE(isInstalledProgram(scratch.path("prefix")));
}

}  // namespace
}  // namespace sorarito
