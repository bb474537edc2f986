/*
 * Checks reading, replacing, overwriting, creating and removing files, on real files in a scratch
 * directory that each case gets anew. The main rule is that a path holding a link, FIFO or
 * directory is refused with a matching failure, and is left as it was unless a link itself is
 * being removed. Replace, overwrite and remove return an empty optional on success, so
 * EXPECT_FALSE on them means that the call worked.
 */
#include "files/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "scratch_directory.h"

namespace sorarito {
namespace {

using namespace std::chrono_literals;

const std::string kTargetBytes = "the target's own bytes, which no save may change";

// Things that may stand where a file should be, made at `path`; a link's
// target is made beside it.
struct Stand {
    const char* what;
    // Returns void because gtest's ASSERT macros need it. A failed one leaves this function but
    // not the test that called it.
    std::function<void(const ScratchDirectory&, const std::string& path)> make;
    // The kind of failure that calls on this path must report.
    FileFailure::Kind failure;
};

const Stand kLinkToAFile{"a link to a file",
                         [](const ScratchDirectory& dir, const std::string& path) {
                             ScratchDirectory::write(dir.path("target"), kTargetBytes);
                             ASSERT_EQ(::symlink(dir.path("target").c_str(), path.c_str()), 0);
                         },
                         FileFailure::Kind::SymbolicLink};
// Opening such a link with O_CREAT alone would create the file it names, so this catches code that
// follows links.
const Stand kDanglingLink{"a dangling link",
                          [](const ScratchDirectory& dir, const std::string& path) {
                              ASSERT_EQ(::symlink(dir.path("nowhere").c_str(), path.c_str()), 0);
                          },
                          FileFailure::Kind::SymbolicLink};
// The target is a device, but the failure must still be the link's: the path itself is judged, not
// what it leads to.
const Stand kLinkToDevNull{"a link to /dev/null",
                           [](const ScratchDirectory&, const std::string& path) {
                               ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
                           },
                           FileFailure::Kind::SymbolicLink};
// Opening a FIFO for reading normally waits for a writer, so code that opens it without care would
// hang here.
const Stand kFifo{"a FIFO",
                  [](const ScratchDirectory&, const std::string& path) {
                      ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
                  },
                  FileFailure::Kind::NotRegularFile};
const Stand kDirectory{"a directory",
                       [](const ScratchDirectory&, const std::string& path) {
                           ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
                       },
                       FileFailure::Kind::NotRegularFile};

// Copies of the constants above, which are initialised first because they stand earlier in this
// file. A new kind of stand has to be added here to be tested.
const Stand kStands[] = {kLinkToAFile, kDanglingLink, kLinkToDevNull, kFifo, kDirectory};

// Nothing is read from, written to or put in the place of anything but a
// regular file, and a link's target keeps its bytes.
TEST(RegularFile, LeavesEverythingButARegularFileAlone) {
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(stand.what);
        const ScratchDirectory dir;
        const std::string path = dir.path("file");
        stand.make(dir, path);
        // Taken after make, so that the stand and its target are included.
        const auto namesBefore = dir.names();

        const FileRead read = readFileStart(path, 100);
        EXPECT_FALSE(read.start);
        EXPECT_EQ(read.failure.kind, stand.failure);
        EXPECT_EQ(replaceFile(path, "new"), FileFailure{stand.failure});
        EXPECT_TRUE(writeOverStart(path, "new"));
        EXPECT_FALSE(createFileIfMissing(path));

        // For the dangling link this also shows that "nowhere" was not created through it.
        EXPECT_EQ(dir.names(), namesBefore);  // no temporary file left either
        // Just the link to a file has a target in the directory.
        if (std::filesystem::exists(dir.path("target"))) {
            EXPECT_EQ(ScratchDirectory::read(dir.path("target")), kTargetBytes);
        }
        EXPECT_NE(standingAt(path), PathStanding::RegularFile);
    }
}

TEST(RegularFile, ReadsAtMostTheLimitAndTellsTheSize) {
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "0123456789");
    const FileRead read = readFileStart(path, 4);
    ASSERT_TRUE(read.start);
    // The limit cuts the bytes to 4, while the size is still that of the whole file, 10.
    EXPECT_EQ(read.start->bytes, "0123");
    EXPECT_EQ(read.start->size, 10);

    const FileRead missing = readFileStart(dir.path("missing"), 4);
    // A missing file is no failure but reads as empty; standingAt is what tells it from a file
    // without bytes.
    ASSERT_TRUE(missing.start);
    EXPECT_EQ(missing.start->bytes, "");
    EXPECT_EQ(standingAt(dir.path("missing")), PathStanding::Missing);
}

TEST(RegularFile, ReplacesAFileWholeAndKeepsItsPermissions) {
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "old and longer");
    // 0640 differs from the 0644 a new file gets under the common umask 022 and from the 0600 of
    // mkstemp, so the mode must have been carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_FALSE(replaceFile(path, "new"));
    // The old text is longer, so a write over its start would leave a tail and fail here.
    EXPECT_EQ(ScratchDirectory::read(path), "new");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits from the mode.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"file"});

    // With nothing at the path, replacing creates the file.
    EXPECT_FALSE(replaceFile(dir.path("created"), "made"));
    EXPECT_EQ(ScratchDirectory::read(dir.path("created")), "made");
}

TEST(RegularFile, WritesOverTheStartAndKeepsTheRest) {
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "0123456789");
    // Two bytes are replaced and the other eight stay, where replaceFile would drop them.
    EXPECT_FALSE(writeOverStart(path, "ab"));
    EXPECT_EQ(ScratchDirectory::read(path), "ab23456789");
}

TEST(RegularFile, ReportsTheSystemsReason) {
    const ScratchDirectory dir;
    // The parent directories are missing and are not created; the system's error number comes back
    // in the failure.
    const auto failure = replaceFile(dir.path("no/such/directory"), "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, (FileFailure{FileFailure::Kind::SystemError, ENOENT}));
}

TEST(RegularFile, RemovesAFileOrALinkItselfAndNothingElse) {
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(stand.what);
        const ScratchDirectory dir;
        const std::string path = dir.path("file");
        stand.make(dir, path);
        // Links are the one kind of stand that goes; a FIFO or directory is refused and stays.
        const bool isLink = stand.failure == FileFailure::Kind::SymbolicLink;
        EXPECT_EQ(removeFile(path),
                  isLink ? std::nullopt : std::optional{FileFailure{stand.failure}});
        EXPECT_EQ(standingAt(path) == PathStanding::Missing, isLink);
        // Removing the link must not reach through to its target.
        if (std::filesystem::exists(dir.path("target"))) {
            EXPECT_EQ(ScratchDirectory::read(dir.path("target")), kTargetBytes);
        }
    }
    const ScratchDirectory dir;
    ScratchDirectory::write(dir.path("file"), "bytes");
    EXPECT_FALSE(removeFile(dir.path("file")));
    EXPECT_EQ(standingAt(dir.path("file")), PathStanding::Missing);
    EXPECT_FALSE(removeFile(dir.path("file")));  // nothing there: nothing to do
}

void makeOld(const std::string& path, std::chrono::seconds age) {
    timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= age.count();
    // Access and modification time are both set back.
    times[1] = times[0];
    // lutimes changes a link itself. utimes would follow it and age the target, leaving the link
    // too young to test anything.
    ASSERT_EQ(::lutimes(path.c_str(), times), 0);
}

// Only the save's own leftovers go: regular files named "<name>.XXXXXX" of
// six letters and digits, older than the age given.
TEST(RegularFile, RemovesOnlyOldLeftoverTemporaryFiles) {
    const ScratchDirectory dir;
    const std::string path = dir.path("73526.rnk");
    ScratchDirectory::write(path, "records");
    // The near misses are old as well, so nothing but their names can keep them: five or seven
    // characters, a "-", another base name, or no dot before the six.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } files[] = {
        {"73526.rnk.Ab3dE9", true, true},   {"73526.rnk.zzzzzz", true, true},
        {"73526.rnk.Ab3dE8", false, false},  // a save may be writing it now
        {"73526.rnk.Ab3dE", true, false},   {"73526.rnk.Ab3dE90", true, false},
        {"73526.rnk.Ab-dE9", true, false},  {"73526.rnk.lock", true, false},
        {"other.rnk.Ab3dE9", true, false},  {"73526.rnkxAb3dE9", true, false},
    };
    for (const auto& file : files) {
        ScratchDirectory::write(dir.path(file.name), "left over");
        if (file.old) {
            // Twice the age limit of 60 seconds used below.
            makeOld(dir.path(file.name), 120s);
        }
    }
    // Neither a link nor a directory of that name is a leftover.
    ASSERT_EQ(::symlink(path.c_str(), dir.path("73526.rnk.Link00").c_str()), 0);
    // "Link00" and "Dir000" are valid six-character endings and both entries are old, so only
    // their type keeps them.
    makeOld(dir.path("73526.rnk.Link00"), 120s);
    ASSERT_EQ(::mkdir(dir.path("73526.rnk.Dir000").c_str(), 0777), 0);
    makeOld(dir.path("73526.rnk.Dir000"), 120s);

    removeLeftoverTemporaryFiles(path, 60s);

    for (const auto& file : files) {
        EXPECT_EQ(std::filesystem::exists(dir.path(file.name)), !file.removed) << file.name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path("73526.rnk.Link00")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("73526.rnk.Dir000")));
    EXPECT_EQ(ScratchDirectory::read(path), "records");
}

}  // namespace
}  // namespace sorarito
