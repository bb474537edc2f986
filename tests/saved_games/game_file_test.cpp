/*
 * Saves, loads and removes game files on a real file system and checks both the result reported
 * and what is left on disk. Most tests work in a GameFilePlace, whose plain reads and writes
 * bypass the functions under test, so a file can be set up or inspected independently of them. The
 * failure tests share one pattern: put an old game in place, make the save fail, then compare the
 * bytes, and often the directory listing, with what was there before. Conditions that would touch
 * the whole process, such as a mount or the memory peak, are set up or measured in a child
 * process.
 */
#include "saved_games/game_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <random>

#include "sample_games.h"
#include "tests/files/files_beside.h"
#include "tests/support/child_process.h"
#include "tests/support/process_limits.h"
#include "tests/support/read_only_place.h"

namespace sorarito::testing {
namespace {

// The fault of a file that could not be read for `failure`.
GameFileFault fileFault(const FileFailure& failure) {
    // The members not named keep their defaults, so the result can be compared with a whole fault,
    // error number included.
    return {.kind = GameFileFault::Kind::File, .file = failure};
}

// A game file's place in a directory of its own that goes when the test ends.
class GameFilePlace {
  public:
    // Only names the place; there is no file until a test makes one.
    QString path() const { return dir_.filePath(QStringLiteral("game.sorarito")); }
    QString dirPath() const { return dir_.path(); }
    QString pathOf(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Replaces whatever the file held, as WriteOnly truncates. A failed open ends only this
    // function, not the calling test.
    static void write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // A file that cannot be opened reads as an empty string, which then differs from the game text
    // a test expects.
    static std::string read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }
    QStringList entries() const {
        // Hidden and System make the listing complete: temporary files with a leading dot, FIFOs
        // and dangling links would be missing without them.
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

  private:
    QTemporaryDir dir_;
};

TEST(GameFile, SavesAGameAndLoadsItBack) {
    const GameFilePlace place;
    const SavedGame first = gameInPlay(30, 5);
    ASSERT_TRUE(saveGameFile(place.path(), first).done);
    EXPECT_EQ(GameFilePlace::read(place.path()), gameFileText(first));
    const SavedGame second = gameInPlay(31);
    // This save meets an existing file, unlike the first. The listing at the end shows that
    // replacing it leaves no temporary file behind.
    ASSERT_TRUE(saveGameFile(place.path(), second).done);
    const GameFileRead read = loadGameFile(place.path());
    ASSERT_TRUE(read.game.has_value()) << ::testing::PrintToString(read.fault);
    EXPECT_EQ(*read.game, second);
    EXPECT_EQ(place.entries(), QStringList{QStringLiteral("game.sorarito")});
}

TEST(GameFile, RefusesAMissingFileAndABadOneWithTheirReasons) {
    const GameFilePlace place;
    EXPECT_EQ(loadGameFile(place.path()).fault,
              fileFault({FileFailure::Kind::SystemError, ENOENT}));
    GameFilePlace::write(place.path(), "");
    EXPECT_EQ(loadGameFile(place.path()).fault.kind, GameFileFault::Kind::NotJson);
    // The text has none of a game's fields, so the version has to be judged before they are looked
    // for.
    GameFilePlace::write(place.path(), R"({"format": "sorarito-game", "version": 7})");
    EXPECT_EQ(loadGameFile(place.path()).fault.kind, GameFileFault::Kind::NewerVersion);
}

// A game's text padded with spaces, which JSON allows, to `size` bytes.
std::string paddedTo(std::size_t size) {
    std::string text = gameFileText(gameInPlay(30));
    // The size must be no less than the text's own length, or resize would cut the game instead of
    // padding it.
    text.resize(size, ' ');
    return text;
}

// Both files hold the same valid game and differ by one space, so the length alone decides.
TEST(GameFile, ReadsUpTo64KibibytesAndRefusesALongerFile) {
    const GameFilePlace place;
    GameFilePlace::write(place.path(), paddedTo(kGameFileBytes));
    EXPECT_TRUE(loadGameFile(place.path()).game.has_value());
    GameFilePlace::write(place.path(), paddedTo(kGameFileBytes + 1));
    EXPECT_EQ(loadGameFile(place.path()).fault.kind, GameFileFault::Kind::TooLarge);
}

// The highest resident memory of this process so far, which Linux gives in KiB. It never goes
// down, so only the growth between two calls says anything.
long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 50 MiB of which only a game's text at the start takes disk space costs no
// more memory than a file of the most a game file holds.
TEST(GameFile, RefusesAHugeFileWithoutReadingItWhole) {
    const GameFilePlace longest;
    GameFilePlace::write(longest.path(), paddedTo(kGameFileBytes));
    const GameFilePlace huge;
    GameFilePlace::write(huge.path(), gameFileText(gameInPlay(30)));
    // Growing a file with truncate adds a hole that reads as zeros and takes no disk blocks.
    ASSERT_EQ(::truncate(QFile::encodeName(huge.path()).constData(), off_t{50} << 20), 0);
    // The child has a peak of its own, so memory used by earlier tests cannot hide what these
    // loads need.
    inChildProcess([&] {
        EXPECT_TRUE(loadGameFile(longest.path()).game.has_value());
        // The longest allowed file is loaded first, so the peak already includes the cost of a
        // normal load. Reading all 50 MiB would add about 51200 KiB, far over the 2048 allowed
        // below.
        const long withLongestFile = peakKibibytes();
        EXPECT_EQ(loadGameFile(huge.path()).fault.kind, GameFileFault::Kind::TooLarge);
        EXPECT_LE(peakKibibytes() - withLongestFile, 2048);
    });
}

// Nothing but a regular file is read, replaced or removed; a link is never
// followed, only removed itself.
TEST(GameFile, RefusesAtOnceWhatIsNoRegularFile) {
    // Each entry makes something other than a regular file at the game's path and returns whether
    // that worked. isLink selects the expected failure, and also whether removal succeeds.
    const struct {
        const char* what;
        bool (*make)(const GameFilePlace&);
        bool isLink;
    } stands[] = {
        {"a directory", [](const GameFilePlace& p) { return QDir().mkdir(p.path()); }, false},
        {"a FIFO",
         [](const GameFilePlace& p) { return ::mkfifo(QFile::encodeName(p.path()), 0666) == 0; },
         false},
        {"a link to a game",
         [](const GameFilePlace& p) {
             // The target is a good game, so the link itself is the only reason to refuse.
             GameFilePlace::write(p.pathOf("target"), gameFileText(gameInPlay(30)));
             return QFile::link(p.pathOf("target"), p.path());
         },
         true},
        {"a link to a FIFO",
         [](const GameFilePlace& p) {
             return ::mkfifo(QFile::encodeName(p.pathOf("target")), 0666) == 0 &&
                    QFile::link(p.pathOf("target"), p.path());
         },
         true},
    };
    for (const auto& stand : stands) {
        SCOPED_TRACE(stand.what);
        const GameFilePlace place;
        ASSERT_TRUE(stand.make(place));
        // A FIFO is not read here either: it would block.
        const auto targetBytes = [&place] {
            const QString target = place.pathOf("target");
            return QFileInfo(target).isFile() ? GameFilePlace::read(target) : std::string{};
        };
        const std::string targetBefore = targetBytes();
        const QStringList entriesBefore = place.entries();
        // Opening a FIFO to read normally waits for a writer, and none comes here. A load or save
        // that did so would hang, which is what the watchdog is for.
        const Watchdog watchdog(10);

        const GameFileRead read = loadGameFile(place.path());
        EXPECT_FALSE(read.game.has_value());
        const FileFailure expected{stand.isLink ? FileFailure::Kind::SymbolicLink
                                                : FileFailure::Kind::NotRegularFile};
        EXPECT_EQ(read.fault, fileFault(expected));
        const GameFileChange save = saveGameFile(place.path(), gameInPlay(99));
        EXPECT_FALSE(save.done);
        EXPECT_EQ(save.failure, expected);
        EXPECT_EQ(place.entries(), entriesBefore);  // no temporary file left either

        // A link can be removed, while a directory or a FIFO is refused and stays.
        EXPECT_EQ(removeGameFile(place.path()).done, stand.isLink);
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
        EXPECT_EQ(QFileInfo(place.path()).isSymLink() || QFileInfo::exists(place.path()),
                  !stand.isLink);
        // The link is gone by now, and its target must not have been touched by the load, the save
        // or the removal.
        EXPECT_EQ(targetBytes(), targetBefore);
    }
}

TEST(GameFile, RemovesAGameFileAndTakesAMissingOneAsRemoved) {
    const GameFilePlace place;
    ASSERT_TRUE(saveGameFile(place.path(), gameInPlay(30)).done);
    EXPECT_TRUE(removeGameFile(place.path()).done);
    EXPECT_FALSE(QFileInfo::exists(place.path()));
    EXPECT_TRUE(removeGameFile(place.path()).done);
}

// A save of a game, and of the game kept for later, removes the old
// leftovers of its own interrupted saves and no file of the player's.
TEST(GameFile, ASaveLeavesThePlayersFilesBesideIt) {
    // One name as a player might choose, and the one currentGamePath gives the game in progress.
    for (const char* name : {"mine.sorarito", "current-game.sorarito"}) {
        SCOPED_TRACE(name);
        const GameFilePlace place;
        const QString path = place.pathOf(name);
        ASSERT_TRUE(saveGameFile(path, gameInPlay(30)).done);
        // Made after the first save, so the second save is the only one that meets these files.
        const FilesBeside beside(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(saveGameFile(path, gameInPlay(31)).done);
        EXPECT_EQ(loadGameFile(path).game, std::optional<SavedGame>(gameInPlay(31)));
        beside.expectOnlyTheOldLeftoverRemoved();
    }
}

// A game file the player made read-only or unreadable is kept as it is, and
// the save says why.
TEST(GameFile, AProtectedFileIsNotReplaced) {
    const struct {
        QFile::Permissions permissions;
        FileFailure::Kind failure;
    } files[] = {
        {QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, FileFailure::Kind::ReadOnly},
        {{}, FileFailure::Kind::ReadOnly},
        {QFile::WriteOwner, FileFailure::Kind::Unreadable},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.permissions.toInt());
        const GameFilePlace place;
        const std::string old = gameFileText(gameInPlay(30));
        GameFilePlace::write(place.path(), old);
        ASSERT_TRUE(QFile::setPermissions(place.path(), file.permissions));
        const GameFileChange save = saveGameFile(place.path(), gameInPlay(31));
        EXPECT_FALSE(save.done);
        EXPECT_EQ(save.failure, FileFailure{file.failure});
        // Without this, two of the files could not be opened by an ordinary user to compare their
        // bytes.
        ASSERT_TRUE(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(GameFilePlace::read(place.path()), old);
        EXPECT_EQ(place.entries(), QStringList{QStringLiteral("game.sorarito")});
    }
}

TEST(GameFile, AFailedSaveLeavesTheOldFileWhole) {
    const GameFilePlace place;
    const std::string old = gameFileText(gameInPlay(30, 40));
    GameFilePlace::write(place.path(), old);
    {
        // The old file is in place before the limit is set. EFBIG is the error for a write that
        // goes past the process's file size limit.
        const FileSizeLimit limit(100);
        const GameFileChange save = saveGameFile(place.path(), gameInPlay(31, 40));
        EXPECT_FALSE(save.done);
        EXPECT_EQ(save.failure, (FileFailure{FileFailure::Kind::SystemError, EFBIG}));
    }
    EXPECT_EQ(GameFilePlace::read(place.path()), old);
    EXPECT_EQ(place.entries(), QStringList{QStringLiteral("game.sorarito")});
}

TEST(GameFile, ASaveIntoADirectoryThatCannotBeWrittenFailsAndLeavesTheOldFile) {
    const GameFilePlace place;
    const std::string old = gameFileText(gameInPlay(30));
    GameFilePlace::write(place.path(), old);
    inChildProcess([&] {
        makeReadOnly(place.dirPath());
        // A skip or failure inside the helper returns only from the helper, so it has to be
        // checked here before going on in a directory that may still be writable.
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFailure()) {
            return;
        }
        const GameFileChange save = saveGameFile(place.path(), gameInPlay(31));
        EXPECT_FALSE(save.done);
        // Permission bits do not stop root, so for root the refusal comes from a read-only file
        // system. Other users are stopped by the directory's permissions.
        EXPECT_EQ(save.failure,
                  (FileFailure{FileFailure::Kind::SystemError, geteuid() == 0 ? EROFS : EACCES}));
        EXPECT_EQ(GameFilePlace::read(place.path()), old);
    });
    // Runs in the parent, since a change of the directory's mode outlives the child and would keep
    // QTemporaryDir from deleting the file inside.
    makeWritableAgain(place.dirPath());
}

// A tmpfs of its own, filled up.
TEST(GameFile, ASaveOnAFullFileSystemFailsAndLeavesTheOldFile) {
    const QTemporaryDir mountPoint;
    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("game.sorarito"));
    inChildProcess([&] {
        mountSmallFileSystem(mountPoint.path());
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFailure()) {
            return;
        }
        const std::string old = gameFileText(gameInPlay(30));
        GameFilePlace::write(path, old);
        // The old game has to be written first, as there is no room for it afterwards.
        fillUp(mountPoint.path());

        const GameFileChange save = saveGameFile(path, gameInPlay(31, 40));
        EXPECT_FALSE(save.done);
        EXPECT_EQ(save.failure, (FileFailure{FileFailure::Kind::SystemError, ENOSPC}));
        EXPECT_EQ(GameFilePlace::read(path), old);
        // QDir sorts by name, so the filler comes first. A third name would be a partly written
        // file left by the save.
        EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("game.sorarito")}));
    });
}

// A child saves two games by turns, again and again, and is killed at a
// random moment: each time the file holds one of them, whole.
TEST(GameFile, AKilledSaveLeavesThePreviousOrTheNewGameWhole) {
    const GameFilePlace place;
    // Long histories make each save write most of 64 KiB.
    const SavedGame games[] = {gameInPlay(100, 1500), gameInPlay(200, 1400)};
    // Gives the first child a whole game to replace, so even a kill before its first save ends
    // leaves something to load.
    ASSERT_TRUE(saveGameFile(place.path(), games[0]).done);
    // The seed is fixed, so the delays are the same from run to run, though where in a save the
    // kill lands still varies.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    for (int kill = 0; kill < 50; ++kill) {
        // Empties the stdio buffers, so the child gets no copy of output not yet written.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never runs on into the parent's checks and only
            // the kill ends it. Counting from 1 makes the first save write games[1] over the
            // games[0] saved above.
            for (int save = 1;; ++save) {
                saveGameFile(place.path(), games[save % 2]);
            }
        }
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Once the child has been waited for, nothing can change the file while it is loaded.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // An interrupted save can leave its temporary file behind, so only the game file is
        // checked here and not the listing.
        const GameFileRead read = loadGameFile(place.path());
        ASSERT_TRUE(read.game.has_value())
            << "after kill " << kill << ": " << ::testing::PrintToString(read.fault);
        EXPECT_TRUE(*read.game == games[0] || *read.game == games[1]) << "after kill " << kill;
    }
}

TEST(GameFile, TheGameInProgressIsKeptInTheUsersDataDirectory) {
    const QTemporaryDir home;
    // Qt takes the data directory from this variable, so the player's real one is not touched. It
    // must be set before the path is asked for.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication::setApplicationName(QStringLiteral("sorarito"));
    const QString path = currentGamePath();
    EXPECT_EQ(path, home.path() + QStringLiteral("/sorarito/current-game.sorarito"));
    // The test makes no "sorarito" directory under the new home, so the save can succeed only if
    // the path lookup or the save itself creates it.
    EXPECT_TRUE(saveGameFile(path, gameInPlay(30)).done);
}

}  // namespace
}  // namespace sorarito::testing
