#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <functional>

#include "ranking/ranking_file.h"
#include "ranking/unsaved_times.h"
#include "tests/files/files_beside.h"
#include "tests/ranking/lock_held_elsewhere.h"
#include "tests/ranking/temporary_ranking_file.h"
#include "tests/support/child_process.h"

namespace sorarito {
namespace {

using namespace std::chrono_literals;

const std::string kOld = fileOf(recordBytes("OLD       ", 500));

// A wait that counts its pauses and sleeps through them.
struct CountedWait {
    int pauses = 0;
    LockWait wait(std::chrono::milliseconds limit) {
        LockWait counted;
        counted.limit = limit;
        counted.pause = [this](std::chrono::milliseconds time) {
            ++pauses;
            std::this_thread::sleep_for(time);
        };
        return counted;
    }
};

// A lock file that names no live process is no other copy at work: the save
// takes the lock well within its wait and the new record is saved.
TEST(RankingLock, ALockFileThatNamesNoLiveProcessIsStale) {
    const struct {
        const char* what;
        std::function<void(const QString& lockPath)> make;
    } locks[] = {
        {"empty, left by a kill at its making",
         [](const QString& p) {
             TemporaryRankingFile::writeTo(p, "");
             makeOlder(QFile::encodeName(p).toStdString(), 5s);
         }},
        {"empty and just made", [](const QString& p) { TemporaryRankingFile::writeTo(p, ""); }},
        {"unreadable bytes",
         [](const QString& p) { TemporaryRankingFile::writeTo(p, "\x01\xff\n"); }},
        {"left by a copy killed while holding it",
         [](const QString& p) {
             std::fflush(nullptr);
             const pid_t child = fork();
             if (child == 0) {
                 QLockFile lock(p);
                 _exit(lock.tryLock(0) ? 0 : 1);  // gone without unlocking
             }
             int status = 0;
             waitpid(child, &status, 0);
             ASSERT_EQ(status, 0);
             ASSERT_TRUE(QFile::exists(p));
         }},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.what);
        TemporaryRankingFile file;
        file.write(kOld);
        lock.make(file.path() + ".lock");
        // The stale time of a nameless lock is one second; the game waits five.
        CountedWait counted;
        const SaveResult save =
            saveRanking(file.path(), {RankingEntry{0, 100, "NEW"}}, counted.wait(3s));
        EXPECT_TRUE(save.saved) << failureDescription(save.failure);
        EXPECT_EQ(file.read().substr(0, 12), recordBytes("NEW       ", 100));
        EXPECT_FALSE(QFile::exists(file.path() + ".lock"));
    }
}

RankingFailure notARegularFile(const QString& lockPath) {
    return {.kind = RankingFailure::Kind::LockNotRegularFile, .lockPath = lockPath};
}

// The lock file's place taken by something else than a regular file, which
// QLockFile would block on, read through or take for another copy's lock.
struct LockPlace {
    const char* what;
    std::function<void(const QString& dir, const std::string& lockPath)> make;
};

std::string inDirectory(const QString& dir, const char* name) {
    return QFile::encodeName(QDir(dir).filePath(QLatin1String(name))).toStdString();
}

const LockPlace kLockPlaces[] = {
    {"a FIFO",
     [](const QString&, const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
    {"a directory",
     [](const QString&, const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0777), 0); }},
    {"a socket",
     [](const QString&, const std::string& p) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof address.sun_path);
         p.copy(address.sun_path, p.size());
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(socket, 0);
         EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(socket);
     }},
    {"a link to a lock file",
     [](const QString& dir, const std::string& p) {
         const std::string target = inDirectory(dir, "elsewhere.lock");
         TemporaryRankingFile::writeTo(QFile::decodeName(target.c_str()), "");
         ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0);
     }},
    {"a link to a FIFO",
     [](const QString& dir, const std::string& p) {
         const std::string target = inDirectory(dir, "fifo");
         ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
         ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0);
     }},
    {"a dangling link",
     [](const QString& dir, const std::string& p) {
         ASSERT_EQ(::symlink(inDirectory(dir, "nowhere").c_str(), p.c_str()), 0);
     }},
};

// Each is refused at once, without a single pause of the wait, and says that
// the lock file is no regular file; the ranking file and what stands at the
// lock's place stay as they are. A save that blocks is killed and fails.
TEST(RankingLock, ALockPlaceThatIsNoRegularFileRefusesTheSaveAtOnce) {
    for (const LockPlace& place : kLockPlaces) {
        SCOPED_TRACE(place.what);
        TemporaryRankingFile file;
        file.write(kOld);
        const QString lockPath = file.path() + ".lock";
        const std::string lock = QFile::encodeName(lockPath).toStdString();
        place.make(file.dirPath(), lock);
        struct stat before {};
        ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
        const QStringList entriesBefore = file.entries();

        inChildProcess([&] {
            CountedWait counted;
            const SaveResult save =
                saveRanking(file.path(), {RankingEntry{0, 100, "NEW"}}, counted.wait(5s));
            EXPECT_FALSE(save.saved);
            EXPECT_EQ(save.failure, notARegularFile(lockPath));
            const SaveResult clear = clearRanking(file.path(), counted.wait(5s));
            EXPECT_FALSE(clear.saved);
            EXPECT_EQ(clear.failure, notARegularFile(lockPath));
            EXPECT_EQ(counted.pauses, 0);
        });
        EXPECT_EQ(file.read(), kOld);
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(file.entries(), entriesBefore);
    }
}

// A ranking file and the run's unsaved times.
class UnsavedTime : public testing::Test {
  protected:
    void SetUp() override { file.write(kOld); }

    TemporaryRankingFile file;
    UnsavedTimes unsaved;
    CountedWait counted;
};

// Another copy that holds the lock for longer than the wait: the save waits
// in short pauses, fails and says why; the time is kept and saved with the
// next save once the lock is free.
TEST_F(UnsavedTime, ATimeNotSavedForALockIsSavedWithTheNextSave) {
    {
        const LockHeldElsewhere otherCopy(file.path() + ".lock");
        ASSERT_TRUE(otherCopy.held());
        const SaveResult save =
            unsaved.save(file.path(), RankingEntry{1, 90, "FIRST"}, counted.wait(300ms));
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.failure, (RankingFailure{.kind = RankingFailure::Kind::LockHeldElsewhere,
                                                .lockPath = file.path() + ".lock"}));
        EXPECT_GE(counted.pauses, 2);
        EXPECT_FALSE(unsaved.empty());
        EXPECT_EQ(file.read(), kOld);
        // The list shows it as it will be saved.
        const RankingTable shown = unsaved.load(file.path());
        EXPECT_EQ(shown.rankTimes[5], 90);
        EXPECT_EQ(shown.rankTimes[6], 500);
    }
    EXPECT_TRUE(
        unsaved.save(file.path(), RankingEntry{1, 80, "SECOND"}, counted.wait(300ms)).saved);
    EXPECT_TRUE(unsaved.empty());
    const std::string saved = file.read();
    EXPECT_EQ(saved.substr(60, 24), recordBytes("SECOND    ", 80) + recordBytes("FIRST     ", 90));
    EXPECT_EQ(saved.substr(0, 60), kOld.substr(0, 60));
}

// A lock refused for what stands at its place keeps the time as any failed
// save does: once the place is free, the save made on quitting writes it.
TEST_F(UnsavedTime, ATimeRefusedForALockThatIsNoFileIsSavedOnceItIsGone) {
    const std::string lock = QFile::encodeName(file.path() + ".lock").toStdString();
    ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
    inChildProcess([&] {
        const SaveResult save =
            unsaved.save(file.path(), RankingEntry{2, 90, "FIRST"}, counted.wait(1s));
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.failure, notARegularFile(file.path() + ".lock"));
        EXPECT_FALSE(unsaved.clear(file.path(), counted.wait(1s)).saved);
        EXPECT_FALSE(unsaved.empty());
        EXPECT_EQ(file.read(), kOld);
        EXPECT_EQ(unsaved.load(file.path()).rankTimes[10], 90);

        ASSERT_EQ(::unlink(lock.c_str()), 0);
        EXPECT_TRUE(unsaved.save(file.path(), std::nullopt, counted.wait(1s)).saved);
        EXPECT_TRUE(unsaved.empty());
        EXPECT_EQ(file.read().substr(120, 12), recordBytes("FIRST     ", 90));
        EXPECT_EQ(file.read().substr(0, 120), kOld.substr(0, 120));
    });
}

TEST_F(UnsavedTime, AClearErasesTheUnsavedTimesWithTheFiles) {
    {
        const LockHeldElsewhere otherCopy(file.path() + ".lock");
        ASSERT_TRUE(otherCopy.held());
        EXPECT_FALSE(
            unsaved.save(file.path(), RankingEntry{0, 90, "NEW"}, counted.wait(100ms)).saved);
        EXPECT_FALSE(unsaved.clear(file.path(), counted.wait(100ms)).saved);
        EXPECT_FALSE(unsaved.empty());
    }
    EXPECT_TRUE(unsaved.clear(file.path(), counted.wait(100ms)).saved);
    EXPECT_TRUE(unsaved.empty());
    EXPECT_EQ(unsaved.load(file.path()).rankTimes[0], 3600);
}

// Each way of writing the ranking file removes the old leftovers of an
// interrupted save and leaves every other file beside it as it is.
TEST(RankingLock, ASaveRemovesItsOwnOldLeftoversAndNothingElse) {
    const std::string longFile = kOld + std::string(64 * 1024 + 1, 'k');
    const struct {
        const char* what;
        std::string old;
        std::function<SaveResult(const QString&)> rewrite;
    } saves[] = {
        {"a save", kOld,
         [](const QString& p) {
             return saveRanking(p, {RankingEntry{0, 9, ""}});
         }},
        {"a clear", kOld, [](const QString& p) { return clearRanking(p); }},
        {"a save over a long file's start", longFile,
         [](const QString& p) {
             return saveRanking(p, {RankingEntry{0, 9, ""}});
         }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        TemporaryRankingFile file;
        file.write(save.old);
        const FilesBeside beside(QFile::encodeName(file.path()).toStdString());
        EXPECT_TRUE(save.rewrite(file.path()).saved);
        EXPECT_NE(file.read(), save.old);
        beside.expectOnlyTheOldLeftoverRemoved();
    }
}

}  // namespace
}  // namespace sorarito
