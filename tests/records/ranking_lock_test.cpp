#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <QLockFile>
#include <functional>

#include "lock_held_elsewhere.h"
#include "records/ranking_file.h"
#include "records/unsaved_times.h"
#include "temporary_ranking_file.h"

namespace sorarito {
namespace {

using namespace std::chrono_literals;

const std::string kOld = fileOf(recordBytes("OLD       ", 500));

void makeOld(const QString& path, std::chrono::seconds age) {
    timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= age.count();
    times[1] = times[0];
    ASSERT_EQ(utimes(QFile::encodeName(path).constData(), times), 0);
}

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
             makeOld(p, 5s);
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

TEST(RankingLock, ASuccessfulSaveRemovesTheLeftoversOfAnInterruptedOne) {
    TemporaryRankingFile file;
    file.write(kOld);
    const QString leftover = file.path() + ".Ab3dE9";
    const QString fresh = file.path() + ".Xy7wV5";
    TemporaryRankingFile::writeTo(leftover, kOld);
    TemporaryRankingFile::writeTo(fresh, kOld);
    makeOld(leftover, 120s);
    EXPECT_TRUE(saveRanking(file.path(), {}).saved);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(fresh));  // another copy may be writing it
}

}  // namespace
}  // namespace sorarito
