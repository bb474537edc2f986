/*
 * Checks the file operations against a real file system: each test makes a scratch directory, puts
 * something at a path in it, calls the operation and then looks at what stands there. replaceFile,
 * writeOverStart and removeFile hand back an empty optional on success and a FileFailure
 * otherwise, so EXPECT_FALSE means that such a call worked. Several tests also compare the
 * directory's sorted names, which shows that no temporary file stays behind. The Stand values are
 * shared by the tests that put something other than a regular file at the path. Tests that need
 * another user's file skip themselves unless run as root.
 */
#include "files/regular_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <regex>

#include "files_beside.h"
#include "scratch_directory.h"
#include "tests/support/child_process.h"

namespace sorarito {
namespace {

using namespace std::chrono_literals;

const std::string kTargetBytes = "the target's own bytes, which no save may change";

// Things that may stand where a file should be, made at `path`; a link's
// target is made beside it.
struct Stand {
    const char* what;
    // Returns void because gtest's ASSERT macros may only be used in such a function; a failed one
    // leaves the lambda, not the test that called it.
    std::function<void(const ScratchDirectory&, const std::string& path)> make;
    FileFailure::Kind failure;
};

const Stand kLinkToAFile{"a link to a file",
                         [](const ScratchDirectory& dir, const std::string& path) {
                             ScratchDirectory::write(dir.path("target"), kTargetBytes);
                             ASSERT_EQ(::symlink(dir.path("target").c_str(), path.c_str()), 0);
                         },
                         FileFailure::Kind::SymbolicLink};
const Stand kDanglingLink{"a dangling link",
                          [](const ScratchDirectory& dir, const std::string& path) {
                              ASSERT_EQ(::symlink(dir.path("nowhere").c_str(), path.c_str()), 0);
                          },
                          FileFailure::Kind::SymbolicLink};
const Stand kLinkToDevNull{"a link to /dev/null",
                           [](const ScratchDirectory&, const std::string& path) {
                               ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
                           },
                           FileFailure::Kind::SymbolicLink};
const Stand kFifo{"a FIFO",
                  [](const ScratchDirectory&, const std::string& path) {
                      // Opening a FIFO in the ordinary blocking way waits for a process at the
                      // other end, so an operation that did so before checking the type would hang
                      // the test.
                      ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
                  },
                  FileFailure::Kind::NotRegularFile};
const Stand kDirectory{"a directory",
                       [](const ScratchDirectory&, const std::string& path) {
                           ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
                       },
                       FileFailure::Kind::NotRegularFile};

const Stand kStands[] = {kLinkToAFile, kDanglingLink, kLinkToDevNull, kFifo, kDirectory};

// Nothing is read from, written to or put in the place of anything but a
// regular file, and a link's target keeps its bytes.
TEST(RegularFile, LeavesEverythingButARegularFileAlone) {
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(stand.what);
        const ScratchDirectory dir;
        const std::string path = dir.path("file");
        stand.make(dir, path);
        const auto namesBefore = dir.names();

        const FileRead read = readFileStart(path, 100);
        EXPECT_FALSE(read.start);
        EXPECT_EQ(read.failure.kind, stand.failure);
        EXPECT_EQ(replaceFile(path, "new"), FileFailure{stand.failure});
        EXPECT_TRUE(writeOverStart(path, "new"));
        EXPECT_FALSE(createFileIfMissing(path));

        EXPECT_EQ(dir.names(), namesBefore);  // no temporary file left either
        if (std::filesystem::exists(dir.path("target"))) {
            EXPECT_EQ(ScratchDirectory::read(dir.path("target")), kTargetBytes);
        }
        // For a link to a regular file this holds only if standingAt judges the link itself and
        // does not follow it.
        EXPECT_NE(standingAt(path), PathStanding::RegularFile);
    }
}

TEST(RegularFile, ReadsAtMostTheLimitAndTellsTheSize) {
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "0123456789");
    const FileRead read = readFileStart(path, 4);
    ASSERT_TRUE(read.start);
    EXPECT_EQ(read.start->bytes, "0123");
    EXPECT_EQ(read.start->size, 10);

    const FileRead missing = readFileStart(dir.path("missing"), 4);
    // A missing file is no failure: it reads as an empty start, so standingAt is what tells it
    // from a file with no bytes.
    ASSERT_TRUE(missing.start);
    EXPECT_EQ(missing.start->bytes, "");
    EXPECT_EQ(standingAt(dir.path("missing")), PathStanding::Missing);
}

// Uses lstat so that a link would give its own mode and not its target's. The mask drops the file
// type and keeps the permission, set-id and sticky bits: 0100640 becomes 0640. If lstat fails, the
// failed expectation is recorded and the zeroed status gives 0.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

TEST(RegularFile, ReplacesAFileWholeAndKeepsItsPermissions) {
    for (const mode_t mode : {0640u, 0604u, 0600u, 0755u}) {
        SCOPED_TRACE(mode);
        const ScratchDirectory dir;
        const std::string path = dir.path("file");
        // Longer than the new bytes, so that writing in place without cutting the file would show
        // as "new and longer".
        ScratchDirectory::write(path, "old and longer");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_FALSE(replaceFile(path, "new"));
        EXPECT_EQ(ScratchDirectory::read(path), "new");
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"file"});
    }
    const ScratchDirectory dir;
    EXPECT_FALSE(replaceFile(dir.path("created"), "made"));
    EXPECT_EQ(ScratchDirectory::read(dir.path("created")), "made");
}

// A file its owner may not write or may not read is neither replaced nor
// written over, whoever runs the game: root too.
TEST(RegularFile, LeavesAFileItsOwnerProtectedAsItIs) {
    // The owner's bits alone decide: 0466 lets group and others write and is still ReadOnly, and
    // 0266 lets them read and is still Unreadable. Where both owner bits are missing, as in 0000,
    // ReadOnly is the one reported.
    const struct {
        mode_t mode;
        FileFailure::Kind failure;
    } files[] = {
        {0444, FileFailure::Kind::ReadOnly},   {0000, FileFailure::Kind::ReadOnly},
        {0466, FileFailure::Kind::ReadOnly},   {0200, FileFailure::Kind::Unreadable},
        {0266, FileFailure::Kind::Unreadable},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.mode);
        const ScratchDirectory dir;
        const std::string path = dir.path("file");
        ScratchDirectory::write(path, kTargetBytes);
        ASSERT_EQ(::chmod(path.c_str(), file.mode), 0);
        EXPECT_EQ(replaceFile(path, "new"), FileFailure{file.failure});
        EXPECT_EQ(writeOverStart(path, "new"), FileFailure{file.failure});
        // Makes the file readable again first: under 0000 or 0200 the read helper would get an
        // empty string for an ordinary user.
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(ScratchDirectory::read(path), kTargetBytes);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"file"});
    }
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Root's save of another user's file leaves it that user's, with its mode.
TEST(RegularFile, AReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_EQ(ScratchDirectory::read(path), "new");
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNogroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A user who may write another user's file but cannot give a new one to its
// owner leaves it as it is, rather than make it the user's own.
TEST(RegularFile, AFileWhoseOwnerCannotBeKeptIsNotReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make a file of another user and to become nobody";
    }
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, kTargetBytes);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // mkdtemp makes the directory 0700. Opened to all, it lets the other user create a file beside
    // the target, so that the save fails at keeping the owner and not earlier.
    ASSERT_EQ(::chmod(dir.path("").c_str(), 0777), 0);
    inChildProcess([&] {
        // The groups go first and the user last, because once the user id is no longer root's the
        // process may not change its groups or group id.
        ASSERT_EQ(::setgroups(0, nullptr), 0);
        ASSERT_EQ(::setresgid(kNogroup, kNogroup, kNogroup), 0);
        ASSERT_EQ(::setresuid(kNobody, kNobody, kNobody), 0);
        // The extra parentheses are for the preprocessor, which would take the comma inside the
        // braces as one between macro arguments.
        EXPECT_EQ(replaceFile(path, "new"), (FileFailure{FileFailure::Kind::SystemError, EPERM}));
    });
    EXPECT_EQ(ScratchDirectory::read(path), kTargetBytes);
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"file"});
}

// The new bytes go to a hidden file of the game's own beside the target.
TEST(RegularFile, ReplacesThroughAHiddenTemporaryFileOfItsOwn) {
    const ScratchDirectory dir;
    const std::string path = dir.path("73526.rnk");
    ScratchDirectory::write(path, "old");
    // Non-blocking, so that if no file was created the read below returns -1 at once and does not
    // wait; the loop is then skipped and the size check fails.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Watched only after the old file is written, so its own creation is not counted. A rename
    // onto the target is reported as a move and not as IN_CREATE, which leaves the temporary file
    // as the single event.
    ASSERT_GE(::inotify_add_watch(watch, dir.path("").c_str(), IN_CREATE), 0);
    EXPECT_FALSE(replaceFile(path, "new"));

    std::vector<std::string> created;
    alignas(inotify_event) char buffer[4096];
    const ssize_t length = ::read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        created.emplace_back(event->name);
        // Events vary in length: len counts the name with its terminating and padding nulls. A
        // 30-character temporary name takes 32 bytes, so with the 16-byte header the next event
        // would start 48 bytes on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    ::close(watch);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(created[0], std::regex(R"(\.73526\.rnk\.sorarito-tmp-[A-Za-z0-9]{6})")))
        << created[0];
    EXPECT_EQ(dir.names(), std::vector<std::string>{"73526.rnk"});
}

// A save removes the game's own old leftovers beside the file and nothing else.
TEST(RegularFile, AReplaceLeavesThePlayersFilesBesideIt) {
    // The last two names contain "sorarito" themselves, so a cleanup that looked for that word
    // alone would hit the player's own files.
    for (const char* name : {"73526.rnk", "mine.sorarito", "sorarito.conf"}) {
        SCOPED_TRACE(name);
        const ScratchDirectory dir;
        const std::string path = dir.path(name);
        ScratchDirectory::write(path, "old");
        const FilesBeside beside(path);
        EXPECT_FALSE(replaceFile(path, "new"));
        EXPECT_EQ(ScratchDirectory::read(path), "new");
        beside.expectOnlyTheOldLeftoverRemoved();
    }
}

TEST(RegularFile, WritesOverTheStartAndKeepsTheRest) {
    const ScratchDirectory dir;
    const std::string path = dir.path("file");
    ScratchDirectory::write(path, "0123456789");
    EXPECT_FALSE(writeOverStart(path, "ab"));
    EXPECT_EQ(ScratchDirectory::read(path), "ab23456789");
}

TEST(RegularFile, ReportsTheSystemsReason) {
    const ScratchDirectory dir;
    // A missing file is created, but a missing parent directory is not: the error comes back with
    // its errno.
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
        const bool isLink = stand.failure == FileFailure::Kind::SymbolicLink;
        EXPECT_EQ(removeFile(path),
                  isLink ? std::nullopt : std::optional{FileFailure{stand.failure}});
        EXPECT_EQ(standingAt(path) == PathStanding::Missing, isLink);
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

// Only the save's own leftovers go: regular files named exactly
// ".<name>.sorarito-tmp-XXXXXX" of six letters and digits, older than the age
// given.
TEST(RegularFile, RemovesOnlyOldLeftoverTemporaryFiles) {
    const ScratchDirectory dir;
    const std::string path = dir.path("73526.rnk");
    ScratchDirectory::write(path, "records");
    // The old names that stay miss the pattern in different ways, such as five or seven characters
    // for six, a hyphen among them, another file's name, no leading dot or a wrong separator. The
    // one ending in \xC3\xA9 has six bytes after the prefix, but the last two are not ASCII
    // letters, so a check of length alone would let it through.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } files[] = {
        {".73526.rnk.sorarito-tmp-Ab3dE9", true, true},
        {".73526.rnk.sorarito-tmp-zzzzzz", true, true},
        {".73526.rnk.sorarito-tmp-Ab3dE8", false, false},  // a save may be writing it now
        {".73526.rnk.sorarito-tmp-Ab3dE", true, false},
        {".73526.rnk.sorarito-tmp-Ab3dE90", true, false},
        {".73526.rnk.sorarito-tmp-Ab-dE9", true, false},
        {".73526.rnk.sorarito-tmp-Ab3d\xC3\xA9", true, false},
        {".other.rnk.sorarito-tmp-Ab3dE9", true, false},
        {"73526.rnk.sorarito-tmp-Ab3dE9", true, false},
        {".73526.rnk.sorarito-tmpXAb3dE9", true, false},
        {"73526.rnk.Ab3dE9", true, false},
        {"73526.rnk.lock", true, false},
    };
    for (const auto& file : files) {
        ScratchDirectory::write(dir.path(file.name), "left over");
        if (file.old) {
            makeOlder(dir.path(file.name), 120s);
        }
    }
    // Neither a link nor a directory of that name is a leftover.
    const std::string link = dir.path(".73526.rnk.sorarito-tmp-Link00");
    const std::string directory = dir.path(".73526.rnk.sorarito-tmp-Dir000");
    // Points at the records, a regular file, so a type check that followed links would take it for
    // a leftover.
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    makeOlder(link, 120s);
    ASSERT_EQ(::mkdir(directory.c_str(), 0777), 0);
    makeOlder(directory, 120s);

    // Files made older by 120 s are past the limit of 60 s, while the one just written is far
    // below it.
    removeLeftoverTemporaryFiles(path, 60s);

    for (const auto& file : files) {
        EXPECT_EQ(std::filesystem::exists(dir.path(file.name)), !file.removed) << file.name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_EQ(ScratchDirectory::read(path), "records");
}

}  // namespace
}  // namespace sorarito
