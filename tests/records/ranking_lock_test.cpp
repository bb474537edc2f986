#include <gtest/gtest.h>
#include <unistd.h>

#include <QLockFile>
#include <functional>

#include "lock_held_elsewhere.h"
#include "records/ranking_file.h"
#include "records/unsaved_times.h"
#include "temporary_ranking_file.h"
#include "tests/files/files_beside.h"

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
        EXPECT_TRUE(save.saved) << save.reason.toStdString();
        EXPECT_EQ(file.read().substr(0, 12), recordBytes("NEW       ", 100));
        EXPECT_FALSE(QFile::exists(file.path() + ".lock"));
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
        EXPECT_EQ(save.reason, file.path() + ".lock is held by another copy of the game");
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
