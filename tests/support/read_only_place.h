#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace sorarito {

// Gives this process mounts of its own, which vanish with it; call it in a
// child process (inChildProcess). Skips the test where the system refuses.
inline void usePrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of its own: " << std::strerror(errno);
    }
}

// Makes a file or a directory read-only for this process. Root writes past
// any permission, so for root it is bound read-only over itself instead, in
// mounts of the process's own: call it in a child process.
inline void makeReadOnly(const QString& path) {
    if (geteuid() != 0) {
        const QFile::Permissions writable =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) & ~writable));
        return;
    }
    usePrivateMounts();
    if (::testing::Test::IsSkipped()) {
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);
}

// Mounts a file system of 64 KiB at `mountPoint`, in mounts of this
// process's own: call it in a child process. Skips the test unless root.
inline void mountSmallFileSystem(const QString& mountPoint) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    usePrivateMounts();
    if (::testing::Test::IsSkipped()) {
        return;
    }
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k"), 0)
        << std::strerror(errno);
}

// Fills the file system of `directory` up with a file "filler" there.
inline void fillUp(const QString& directory) {
    QFile filler(QDir(directory).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

// Undoes what makeReadOnly() did to the permissions, so that the place can be
// removed.
inline void makeWritableAgain(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

}  // namespace sorarito
