#include "ranking/ranking_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "local_paths/local_path.h"
#include "ranking/new_time_entry.h"
#include "tests/ranking/temporary_ranking_file.h"
#include "tests/support/child_process.h"
#include "tests/support/process_limits.h"
#include "tests/support/read_only_place.h"

namespace sorarito {
namespace {

const std::string kBlank(10, ' ');
const std::string kEmptyRecordAsSaved = recordBytes(kBlank, 3600);
const std::string kEmptyRecordAsCleared = recordBytes(kBlank, 0);

TEST(RankingFile, CreatesAMissingFileEmptyAndFillsItOnTheFirstSave) {
    TemporaryRankingFile file;
    const RankingTable table = loadRanking(file.path());
    ASSERT_TRUE(file.exists());
    EXPECT_EQ(file.read(), "");
    EXPECT_EQ(table.rankTimes[0], 3600);
    EXPECT_EQ(table.rankNames[14], kBlank);

    EXPECT_TRUE(saveRanking(file.path(), {}).saved);
    EXPECT_EQ(file.read(), fileOf(kEmptyRecordAsSaved));
}

// A data directory whose name is not UTF-8 (a home named in Latin-1) takes
// saves too: the lock file is made in it, and taken away again.
TEST(RankingFile, SavesInAFolderWhoseNameIsNotUtf8) {
    const QTemporaryDir root;
    const std::string folder = localPath(root.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const QString path = pathFromLocal(folder + "/73526.rnk");
    EXPECT_TRUE(saveRanking(path, {RankingEntry{1, 75, "ABC"}}).saved);
    EXPECT_EQ(loadRanking(path).rankTimes[5], 75);
    struct stat status {};
    EXPECT_NE(::lstat((folder + "/73526.rnk.lock").c_str(), &status), 0) << "the lock was left";
}

TEST(RankingFile, SavesTheNewEntryAtItsRecord) {
    TemporaryRankingFile file;
    loadRanking(file.path());
    EXPECT_TRUE(saveRanking(file.path(), {RankingEntry{1, 75, "ABC"}}).saved);
    const std::string bytes = file.read();
    ASSERT_EQ(bytes.size(), 180u);
    EXPECT_EQ(bytes.substr(5 * 12, 12), recordBytes("ABC       ", 75));
    EXPECT_EQ(bytes.substr(0, 60), fileOf(kEmptyRecordAsSaved).substr(0, 60));
    EXPECT_EQ(bytes.substr(72), fileOf(kEmptyRecordAsSaved).substr(72));
}

// Without a second copy, the save re-reading the file gives the same bytes as
// writing back the table read at load with the entry made there.
TEST(RankingFile, SavesWhatTheLoadedTableWithItsEntryHolds) {
    TemporaryRankingFile file;
    std::string old;
    for (int row = 0; row < 15; ++row) {
        old += recordBytes("player" + std::to_string(row % 10) + "   ",
                           static_cast<std::int16_t>(row == 4 ? 0 : 100 * (row % 5 + 1)));
    }
    file.write(old);
    RankingTable table = loadRanking(file.path());
    const std::optional<int> row = enterRanking(table, 0, 250, "ＮＥＷ");
    ASSERT_EQ(row, 2);
    EXPECT_TRUE(saveRanking(file.path(), {RankingEntry{0, 250, "ＮＥＷ"}}).saved);
    EXPECT_EQ(file.read(), rankingFileBytes(table, old));
}

// Name fields whose text does not encode back to the same bytes.
const std::string kOddNameFields[] = {
    "\x82\xFF\x81\xFF\xA0\xFD\xFE\xFF\x80\x85",           // bytes that do not decode
    "ABCDEFGHI\x82",                                      // a double-byte character cut
    std::string("\x87\x97\xEE\xEF\xFA\x5B", 6) + "    ",  // ∵ ⅰ ∵ in NEC and IBM codes
    std::string(10, '\0'),                                // a blank name as NULs
};

// A save writes back what it did not move or replace byte for byte, at every
// level; a record that moves down a rank takes its bytes along.
TEST(RankingFile, KeepsTheBytesOfTheRecordsItDoesNotReplace) {
    std::string old;
    for (int row = 0; row < 15; ++row) {
        // Level 0 runs from 100 to 500 seconds; the empty time 0 stays 0.
        const auto seconds = static_cast<std::int16_t>(row < 5 ? 100 * (row + 1) : row % 3 * 60);
        old += recordBytes(kOddNameFields[row % 4], seconds);
    }
    TemporaryRankingFile file;
    file.write(old);
    loadRanking(file.path());
    ASSERT_TRUE(saveRanking(file.path(), {RankingEntry{0, 150, "NEW"}}).saved);

    std::string expected =
        old.substr(0, 12) + recordBytes("NEW       ", 150) + old.substr(12, 36) + old.substr(60);
    EXPECT_EQ(file.read(), expected);
}

TEST(RankingFile, ClearWritesFifteenEmptyRecords) {
    TemporaryRankingFile file;
    file.write(fileOf(recordBytes("ABC       ", 75)));
    EXPECT_TRUE(clearRanking(file.path()).saved);
    EXPECT_EQ(file.read(), fileOf(kEmptyRecordAsCleared));
    const RankingTable table = loadRanking(file.path());
    EXPECT_EQ(table.rankTimes[7], 3600);
    EXPECT_EQ(table.rankNames[7], kBlank);
}

TEST(RankingFile, KeepsBytesBeyondTheFifteenthRecordAndExtendsShortFiles) {
    const std::string extra(20, '\x7F');
    // Up to 64 KiB beyond the records are copied into the new file; more stay
    // where they are while the records are written over the file's start.
    const std::string copiedExtra(64 * 1024, 'c');
    const std::string keptExtra(64 * 1024 + 1, 'k');
    const std::string full = fileOf(recordBytes("ABC       ", 75));
    const auto clear = [](const QString& p) { return clearRanking(p); };
    const struct {
        std::string old;
        std::function<SaveResult(const QString&)> rewrite;
        std::string expected;
    } cases[] = {
        {full + extra, [](const QString& p) { return saveRanking(p, {}); }, full + extra},
        {full + extra, clear, fileOf(kEmptyRecordAsCleared) + extra},
        {full.substr(0, 30), [](const QString& p) { return saveRanking(p, {}); },
         full.substr(0, 24) + fileOf(kEmptyRecordAsSaved).substr(24)},
        {full.substr(0, 30), clear, fileOf(kEmptyRecordAsCleared)},
        {full + copiedExtra, clear, fileOf(kEmptyRecordAsCleared) + copiedExtra},
        {full + keptExtra, clear, fileOf(kEmptyRecordAsCleared) + keptExtra},
        {full + keptExtra,
         [](const QString& p) {
             return saveRanking(p, {RankingEntry{0, 10, "NEW"}});
         },
         recordBytes("NEW       ", 10) + full.substr(12, 168) + keptExtra},
    };
    for (const auto& c : cases) {
        TemporaryRankingFile file;
        file.write(c.old);
        loadRanking(file.path());
        EXPECT_TRUE(c.rewrite(file.path()).saved);
        EXPECT_EQ(file.read(), c.expected);
    }
}

TEST(RankingFile, TwoRunningCopiesKeepBothEntries) {
    TemporaryRankingFile file;
    file.write(fileOf(recordBytes("OLD       ", 500)));
    // Both copies show the results window on the same file before either saves.
    RankingTable first = loadRanking(file.path());
    RankingTable second = loadRanking(file.path());
    ASSERT_EQ(enterRanking(first, 0, 100, ""), 0);
    ASSERT_EQ(enterRanking(second, 0, 90, ""), 0);

    EXPECT_TRUE(saveRanking(file.path(), {RankingEntry{0, 100, "Ａ"}}).saved);
    EXPECT_TRUE(saveRanking(file.path(), {RankingEntry{0, 90, "Ｂ"}}).saved);

    const RankingTable saved = loadRanking(file.path());
    EXPECT_EQ(saved.rankTimes[0], 90);
    EXPECT_EQ(saved.rankNames[0], "Ｂ" + std::string(9, ' '));
    EXPECT_EQ(saved.rankTimes[1], 100);
    EXPECT_EQ(saved.rankNames[1], "Ａ" + std::string(9, ' '));
    EXPECT_EQ(saved.rankTimes[2], 500);
    EXPECT_EQ(saved.rankTimes[5], 500);  // the other levels as they were
    EXPECT_FALSE(file.entries().contains(QStringLiteral("73526.rnk.lock")));
}

TEST(RankingFile, AFailedSaveLeavesTheOldFileByteIdentical) {
    TemporaryRankingFile file;
    const std::string old = fileOf(recordBytes("OLD       ", 500)) + std::string(20, 'x');
    file.write(old);
    loadRanking(file.path());
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(saveRanking(file.path(), {RankingEntry{2, 100, "NEW"}}).saved);
        EXPECT_FALSE(clearRanking(file.path()).saved);
    }
    EXPECT_EQ(file.read(), old);
    EXPECT_EQ(file.entries(), QStringList{QStringLiteral("73526.rnk")});  // no temporary left
}

// A tmpfs of its own, filled up: neither the save nor the clear can write
// its new file, and the old one stays whole.
TEST(RankingFile, SaysWhyASaveOnAFullFileSystemFailsAndKeepsTheOldFile) {
    const QTemporaryDir mountPoint;
    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("73526.rnk"));
    inChildProcess([&] {
        mountSmallFileSystem(mountPoint.path());
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFailure()) {
            return;
        }
        const std::string old = fileOf(recordBytes("OLD       ", 500));
        TemporaryRankingFile::writeTo(path, old);
        fillUp(mountPoint.path());

        const SaveResult save = saveRanking(path, {RankingEntry{0, 100, "NEW"}});
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.failure, (RankingFailure{.file = {FileFailure::Kind::SystemError, ENOSPC}}));
        EXPECT_FALSE(clearRanking(path).saved);
        EXPECT_EQ(TemporaryRankingFile::readFrom(path), old);
        EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("73526.rnk"), QStringLiteral("filler")}));
    });
}

// The peak resident memory of this process so far.
long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 512 MiB of which only the records and a mark at the end take disk space.
constexpr qint64 kHugeFileBytes = qint64{512} << 20;
const std::string kEndMark = "the end of a huge file";

void makeHuge(const TemporaryRankingFile& file) {
    QFile huge(file.path());
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(kHugeFileBytes));
    ASSERT_TRUE(huge.seek(kHugeFileBytes - static_cast<qint64>(kEndMark.size())));
    ASSERT_EQ(huge.write(kEndMark.data(), static_cast<qint64>(kEndMark.size())),
              static_cast<qint64>(kEndMark.size()));
}

TEST(RankingFile, LoadsAndSavesAHugeFileInBoundedMemoryAndKeepsItsTail) {
    const std::string old = fileOf(recordBytes("OLD       ", 500));
    TemporaryRankingFile small;
    TemporaryRankingFile huge;
    small.write(old);
    huge.write(old);
    makeHuge(huge);

    // A child of its own measures only what loading and saving cost.
    inChildProcess([&] {
        const auto peakAfterLoadAndSave = [](const TemporaryRankingFile& file) {
            EXPECT_EQ(loadRanking(file.path()).rankTimes[0], 500);
            EXPECT_TRUE(saveRanking(file.path(), {RankingEntry{0, 100, "NEW"}}).saved);
            return peakKibibytes();
        };
        const long atStart = peakKibibytes();
        const long withSmallFile = peakAfterLoadAndSave(small);
        const long withHugeFile = peakAfterLoadAndSave(huge);
        std::printf(
            "peak memory: %ld KiB at the start, %ld KiB after a 180-byte file, "
            "%ld KiB after a 512 MiB file\n",
            atStart, withSmallFile, withHugeFile);
        EXPECT_LE(withHugeFile - withSmallFile, 2048);
    });

    QFile saved(huge.path());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), kHugeFileBytes);
    EXPECT_EQ(saved.read(180).toStdString(),
              recordBytes("NEW       ", 100) + old.substr(0, 48) + old.substr(60));
    ASSERT_TRUE(saved.seek(kHugeFileBytes - static_cast<qint64>(kEndMark.size())));
    EXPECT_EQ(saved.readAll().toStdString(), kEndMark);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(huge.path()).constData(), &status), 0);
    EXPECT_LT(status.st_blocks * 512, 1 << 20) << "the file was copied";
    EXPECT_EQ(huge.entries(), QStringList{QStringLiteral("73526.rnk")});
}

TEST(RankingFile, SomethingElseThanAFileReadsAsEmptyRowsAtOnceAndIsLeftAlone) {
    const struct {
        const char* what;
        bool (*make)(const QString&);
        mode_t type;
    } places[] = {
        {"a directory", [](const QString& p) { return QDir().mkdir(p); }, S_IFDIR},
        {"a FIFO", [](const QString& p) { return mkfifo(QFile::encodeName(p), 0666) == 0; },
         S_IFIFO},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        TemporaryRankingFile file;
        ASSERT_TRUE(place.make(file.path()));
        const Watchdog watchdog(10);
        const RankingTable table = loadRanking(file.path());
        EXPECT_EQ(table.rankTimes[3], 3600);
        EXPECT_EQ(table.rankNames[3], kBlank);
        const SaveResult save = saveRanking(file.path(), {RankingEntry{0, 100, "NEW"}});
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.failure, (RankingFailure{.file = {FileFailure::Kind::NotRegularFile}}));
        EXPECT_FALSE(clearRanking(file.path()).saved);
        struct stat status {};
        ASSERT_EQ(lstat(QFile::encodeName(file.path()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, place.type);
        EXPECT_EQ(file.entries(), QStringList{QStringLiteral("73526.rnk")});
    }
}

}  // namespace
}  // namespace sorarito
