#include "ranking/ranking_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ranking/ranking_file.h"
#include "tests/ranking/temporary_ranking_file.h"
#include "tests/support/child_process.h"
#include "tests/support/process_limits.h"
#include "tests/support/read_only_place.h"

namespace sorarito {
namespace {

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class RankingLocation : public testing::Test {
  protected:
    QTemporaryDir root_;
    QString programDir_ = root_.filePath("bin");
    QString dataDir_ = root_.filePath("data/sorarito");
    QString besideProgram_ = root_.filePath("bin/73526.rnk");
    QString inDataDir_ = root_.filePath("data/sorarito/73526.rnk");
    // Fifteen records and bytes beyond them.
    std::string installed_ = fileOf(recordBytes("INSTALLED ", 1000)) + "extra";

    void expectTheDataDirectoryWithAReadOnlyProgramDirectory() {
        inChildProcess([&] {
            makeReadOnly(programDir_);
            if (!testing::Test::IsSkipped()) {
                EXPECT_EQ(chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder),
                          inDataDir_);
            }
        });
    }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(programDir_)); }
    void TearDown() override {
        makeWritableAgain(programDir_);
        makeWritableAgain(besideProgram_);
    }
};

TEST_F(RankingLocation, UsesTheFileBesideAWritableProgram) {
    EXPECT_EQ(chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder),
              besideProgram_);
    writeFile(besideProgram_, installed_);
    EXPECT_EQ(chooseRankingFilePath(programDir_ + "/", dataDir_, ProgramPlace::OwnFolder),
              besideProgram_);
    EXPECT_FALSE(QDir(dataDir_).exists());
}

// The records of the file beside the program are copied into the data
// directory's file, and the new time lands there.
TEST_F(RankingLocation, SavesInTheDataDirectoryWhenTheFileOrItsDirectoryCannotBeWritten) {
    for (const QString* readOnly : {&besideProgram_, &programDir_}) {
        SCOPED_TRACE(readOnly->toStdString());
        QDir(dataDir_).removeRecursively();
        writeFile(besideProgram_, installed_);
        inChildProcess([&] {
            makeReadOnly(*readOnly);
            if (testing::Test::IsSkipped()) {
                return;
            }
            const QString path =
                chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder);
            ASSERT_EQ(path, inDataDir_);
            EXPECT_EQ(readFile(inDataDir_), installed_.substr(0, 180));
            EXPECT_EQ(loadRanking(path).rankTimes[0], 1000);
            EXPECT_TRUE(saveRanking(path, {RankingEntry{0, 100, "NEW"}}).saved);
        });
        makeWritableAgain(*readOnly);
        EXPECT_EQ(readFile(besideProgram_), installed_);
        EXPECT_EQ(readFile(inDataDir_).substr(0, 24),
                  recordBytes("NEW       ", 100) + recordBytes("INSTALLED ", 1000));
    }
}

// An installed program never writes beside itself, even where it may (root,
// or a prefix of the user's own): a file there is only read, its records
// copied into the data directory's file, which takes the saves.
TEST_F(RankingLocation, NeverWritesBesideAnInstalledProgram) {
    for (const bool fileBeside : {false, true}) {
        SCOPED_TRACE(fileBeside ? "a file beside the program" : "no file beside the program");
        QDir(dataDir_).removeRecursively();
        QFile::remove(besideProgram_);
        if (fileBeside) {
            writeFile(besideProgram_, installed_);
        }
        const QString path = chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::Installed);
        ASSERT_EQ(path, inDataDir_);
        EXPECT_EQ(loadRanking(path).rankTimes[0], fileBeside ? 1000 : 3600);
        EXPECT_TRUE(saveRanking(path, {RankingEntry{0, 100, "NEW"}}).saved);
        EXPECT_EQ(readFile(inDataDir_).substr(0, 12), recordBytes("NEW       ", 100));
        EXPECT_EQ(readFile(besideProgram_), fileBeside ? installed_ : std::string());
        EXPECT_EQ(
            QDir(programDir_)
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            fileBeside ? QStringList{QStringLiteral("73526.rnk")} : QStringList{});
    }
}

// A file its owner made read-only is left alone whoever runs the game, root
// too, whom the system would let write it.
TEST_F(RankingLocation, PassesOverAFileItsOwnerMadeReadOnly) {
    writeFile(besideProgram_, installed_);
    ASSERT_TRUE(QFile::setPermissions(besideProgram_, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_EQ(chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder), inDataDir_);
    EXPECT_EQ(readFile(inDataDir_), installed_.substr(0, 180));
    ASSERT_TRUE(QFile::setPermissions(besideProgram_, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readFile(besideProgram_), installed_);
}

TEST_F(RankingLocation, KeepsTheDataDirectorysOwnFile) {
    writeFile(besideProgram_, installed_);
    QDir().mkpath(dataDir_);
    writeFile(inDataDir_, "mine");
    expectTheDataDirectoryWithAReadOnlyProgramDirectory();
    EXPECT_EQ(readFile(inDataDir_), "mine");
}

TEST_F(RankingLocation, MakesTheDataDirectoryForANewFile) {
    expectTheDataDirectoryWithAReadOnlyProgramDirectory();
    EXPECT_TRUE(QDir(dataDir_).exists());
    EXPECT_FALSE(QFile::exists(inDataDir_));  // the load makes it
}

// A directory or a FIFO in the file's place is neither read nor copied; the
// data directory's file is made by the load.
TEST_F(RankingLocation, PassesOverSomethingElseThanAFile) {
    const struct {
        const char* what;
        bool (*make)(const QString&);
    } places[] = {
        {"a directory", [](const QString& p) { return QDir().mkdir(p); }},
        {"a FIFO", [](const QString& p) { return mkfifo(QFile::encodeName(p), 0666) == 0; }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        QDir(dataDir_).removeRecursively();
        QDir(besideProgram_).removeRecursively();
        QFile::remove(besideProgram_);
        ASSERT_TRUE(place.make(besideProgram_));
        {
            const Watchdog watchdog(10);
            EXPECT_EQ(chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder),
                      inDataDir_);
        }
        EXPECT_TRUE(QDir(dataDir_).exists());
        EXPECT_FALSE(QFile::exists(inDataDir_));
    }
}

// A link in the file's place may lead to any file of whoever runs the game:
// it is never read or written through, and the records go to the data
// directory. `target` is what the link leads to.
TEST_F(RankingLocation, NeverFollowsALinkInTheFilesPlace) {
    const QString ownFile = root_.filePath("own-file");
    const QString othersFile = root_.filePath("others-file");
    const std::string targetBytes = fileOf(recordBytes("TARGET    ", 700));
    const struct {
        const char* what;
        QString target;
    } links[] = {
        {"to a file of the same user", ownFile},
        {"to a file that may be written but is another user's", othersFile},
        {"to /dev/null", QStringLiteral("/dev/null")},
        {"leading nowhere", root_.filePath("nowhere")},
    };
    writeFile(ownFile, targetBytes);
    writeFile(othersFile, targetBytes);
    ASSERT_TRUE(QFile::setPermissions(
        othersFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(othersFile).constData(), 65534, 65534), 0);
    }
    for (const auto& link : links) {
        SCOPED_TRACE(link.what);
        QDir(dataDir_).removeRecursively();
        QFile::remove(besideProgram_);
        ASSERT_TRUE(QFile::link(link.target, besideProgram_));

        const QString path = chooseRankingFilePath(programDir_, dataDir_, ProgramPlace::OwnFolder);
        ASSERT_EQ(path, inDataDir_);
        EXPECT_EQ(loadRanking(path).rankTimes[0], 3600);  // nothing read from the target
        EXPECT_TRUE(saveRanking(path, {RankingEntry{0, 100, "NEW"}}).saved);
        EXPECT_EQ(readFile(inDataDir_).substr(0, 12), recordBytes("NEW       ", 100));

        // Loaded and saved at the link itself, as when the data directory's
        // own file is a link: nothing is read, the save fails and says why.
        EXPECT_EQ(loadRanking(besideProgram_).rankTimes[0], 3600);
        const SaveResult save = saveRanking(besideProgram_, {RankingEntry{0, 100, "NEW"}});
        EXPECT_FALSE(save.saved);
        EXPECT_EQ(save.failure, (RankingFailure{.file = {FileFailure::Kind::SymbolicLink}}));
        EXPECT_FALSE(clearRanking(besideProgram_).saved);

        EXPECT_EQ(QFileInfo(besideProgram_).symLinkTarget(),
                  QFileInfo(link.target).absoluteFilePath());
        EXPECT_EQ(readFile(ownFile), targetBytes);
        EXPECT_EQ(readFile(othersFile), targetBytes);
        EXPECT_FALSE(QFile::exists(root_.filePath("nowhere")));
        EXPECT_EQ(
            QDir(programDir_)
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("73526.rnk")});
    }
}

}  // namespace
}  // namespace sorarito
