/*
 * Checks which path chooseRankingFilePath picks, and what it leaves on disk, for either value of
 * its flag. Each test gets a fresh temporary tree, puts files in place, makes the choice, then
 * compares the path and the files. With true the data directory must stay unmade; with false it
 * must exist afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records/ranking_location.h"

namespace sorarito {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RankingLocation : public testing::Test {
  protected:
    // Declared first because the paths below are initialised from it, in declaration order.
    QTemporaryDir root_;
    QString programDir_ = root_.filePath("bin");
    QString dataDir_ = root_.filePath("data/sorarito");
    QString besideProgram_ = root_.filePath("bin/73526.rnk");
    QString inDataDir_ = root_.filePath("data/sorarito/73526.rnk");

    // The data directory is left unmade, so that tests can see whether the choice makes it.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(programDir_)); }
};

TEST_F(RankingLocation, UsesTheFileBesideAWritableProgram) {
    EXPECT_EQ(chooseRankingFilePath(programDir_, true, dataDir_), besideProgram_);
    // Paths compare as text, so a doubled slash would fail here.
    EXPECT_EQ(chooseRankingFilePath(programDir_ + "/", true, dataDir_), besideProgram_);
    EXPECT_FALSE(QDir(dataDir_).exists());
}

TEST_F(RankingLocation, FallsBackToTheDataDirectoryStartingFromTheInstalledFile) {
    writeFile(besideProgram_, "installed");
    QFile::setPermissions(besideProgram_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(chooseRankingFilePath(programDir_, false, dataDir_), inDataDir_);
    EXPECT_EQ(readFile(inDataDir_), "installed");
    // A copy that kept the source's read-only permissions would fail here.
    EXPECT_TRUE(QFile::permissions(inDataDir_) & QFile::WriteOwner);
}

TEST_F(RankingLocation, KeepsTheDataDirectorysOwnFile) {
    writeFile(besideProgram_, "installed");
    QDir().mkpath(dataDir_);
    // Differs from the installed bytes, so an overwrite would show.
    writeFile(inDataDir_, "mine");
    EXPECT_EQ(chooseRankingFilePath(programDir_, false, dataDir_), inDataDir_);
    EXPECT_EQ(readFile(inDataDir_), "mine");
}

TEST_F(RankingLocation, CreatesTheDataDirectoryForANewFile) {
    EXPECT_EQ(chooseRankingFilePath(programDir_, false, dataDir_), inDataDir_);
    EXPECT_TRUE(QDir(dataDir_).exists());
    EXPECT_FALSE(QFile::exists(inDataDir_));  // the load creates it
}

}  // namespace
}  // namespace sorarito
