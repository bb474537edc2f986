// The files the game keeps for the user (the settings, the game in progress,
// the ranking) in the directories the environment gives, each case in a child
// process with the environment changed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game_window/user_options.h"
#include "local_paths/local_path.h"
#include "ranking/ranking_location.h"
#include "saved_games/game_file.h"
#include "tests/files/scratch_directory.h"
#include "tests/files/unknown_user.h"
#include "tests/saved_games/sample_games.h"
#include "tests/support/child_process.h"

namespace sorarito {
namespace {

// Uses lstat(), so a symbolic link at the path does not count, even one to a regular file.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The XDG variables would take precedence over HOME, so they are removed first; a null `home`
// removes HOME as well. This changes the environment of the calling process, hence the use inside
// inChildProcess() only.
void useOnlyHome(const char* home) {
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    if (home) {
        ::setenv("HOME", home, 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST(UserFiles, AreKeptUnderAHomeThatIsNotUtf8) {
    const ScratchDirectory scratch;
    const std::string home = scratch.path("h\xE9me\xFF");
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    inChildProcess([&] {
        useOnlyHome(home.c_str());
        UserOptions().setFlag("onlyPuzzlesWithOneAnswer", true);
        // A new object with false as the default: true can only come from what the first one
        // stored.
        EXPECT_TRUE(UserOptions().flag("onlyPuzzlesWithOneAnswer", false));
        EXPECT_TRUE(isRegularFile(home + "/.config/sorarito/sorarito.conf"));

        const QString kept = currentGamePath();
        EXPECT_EQ(localPath(kept), home + "/.local/share/sorarito/current-game.sorarito");
        const SavedGame game = testing::gameInPlay(40);
        ASSERT_TRUE(saveGameFile(kept, game).done);
        // Asks for the path anew, as a later start of the game would, instead of reusing `kept`.
        const GameFileRead read = loadGameFile(currentGamePath());
        ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
        EXPECT_EQ(*read.game, game);

        // Neither directory exists, and the one for data is chosen; the test below gives no data
        // directory and gets the program's, though that is missing too.
        EXPECT_EQ(localPath(chooseRankingFilePath(pathFromLocal(scratch.path("missing")),
                                                  pathFromLocal(home + "/data"),
                                                  ProgramPlace::OwnFolder)),
                  home + "/data/73526.rnk");
    });
}

// A user the password database does not know, with no HOME: nothing is kept,
// and nothing lands in the working directory instead.
TEST(UserFiles, AreNotKeptWithoutAHome) {
    const ScratchDirectory scratch;
    // Open to everyone, so that the unknown user could create files here; otherwise the empty
    // directory at the end would prove nothing.
    ASSERT_EQ(::chmod(scratch.path(".").c_str(), 0777), 0);
    inChildProcess([&] {
        if (!becomeUnknownUser()) {
            GTEST_SKIP() << "only root can become a user the password database does not know";
        }
        ASSERT_EQ(::chdir(scratch.path(".").c_str()), 0);
        useOnlyHome(nullptr);

        UserOptions options;
        options.setFlag("onlyPuzzlesWithOneAnswer", true);
        // The object that was set remembers the flag, while a new one falls back to the default,
        // since nothing was stored.
        EXPECT_TRUE(options.flag("onlyPuzzlesWithOneAnswer", false));
        EXPECT_FALSE(UserOptions().flag("onlyPuzzlesWithOneAnswer", false));

        // An empty path means there is no place to keep the game; saving to it and loading from it
        // must then fail.
        EXPECT_TRUE(currentGamePath().isEmpty());
        EXPECT_FALSE(saveGameFile(currentGamePath(), testing::gameInPlay(40)).done);
        EXPECT_FALSE(loadGameFile(currentGamePath()).game.has_value());

        const QString programDir = pathFromLocal(scratch.path("program"));
        EXPECT_EQ(chooseRankingFilePath(programDir, QString(), ProgramPlace::OwnFolder),
                  pathFromLocal(scratch.path("program/73526.rnk")));
        // Being the working directory, this is where a file written under a relative name would
        // have appeared.
        EXPECT_TRUE(scratch.names().empty());
    });
}

}  // namespace
}  // namespace sorarito
