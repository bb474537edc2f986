#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sorarito {

// Sets the file's (or the link's own) times `age` into the past.
inline void makeOlder(const std::string& path, std::chrono::seconds age) {
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path;
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[0].tv_sec -= age.count();
    times[1].tv_sec -= age.count();
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Beside a file the game saves, the player's own files, named as backups and
// notes are, or close to the game's temporary files, all older than any
// leftover of the game's may be; and two of the game's own temporary files of
// that file, one left by a save cut short long ago and one that a save may be
// writing now.
class FilesBeside {
  public:
    explicit FilesBeside(const std::string& target)
        : directory_(std::filesystem::path(target).parent_path().string()),
          fileName_(std::filesystem::path(target).filename().string()) {
        const std::string temporary = '.' + fileName_ + ".sorarito-tmp-";
        playersNames_ = {
            "mine.sorarito.backup",
            "73526.rnk.backup",
            "current-game.sorarito.backup",
            "sorarito.conf.mynote",
            "mine.sorarito.201231",
            "mine.sorarito.bak",
            "73526.rnk.abcdef",
            "sorarito.conf.Ab3dE9",
            "mine.sorarito.Ab3dE9",
            fileName_ + ".Ab3dE9",  // as temporary files were once named
            fileName_ + ".sorarito-tmp-Ab3dE9",
            temporary + "Ab3dE",
            temporary + "Ab3dE90",
            temporary + "Ab-dE9",
            temporary + "Ab3dE9.backup",
            '.' + fileName_ + "x.sorarito-tmp-Ab3dE9",
            ".sorarito-tmp-Ab3dE9",
        };
        oldLeftover_ = temporary + "Q7wXz0";
        freshLeftover_ = temporary + "Xy7wV5";
        for (const std::string& name : playersNames_) {
            write(name, bytesOf(name));
            makeOlder(pathOf(name), std::chrono::hours(24 * 400));
        }
        write(oldLeftover_, "cut short");
        makeOlder(pathOf(oldLeftover_), std::chrono::seconds(61));
        write(freshLeftover_, "being written");
    }

    // After a save of the file: each of the player's files is there with its
    // bytes, the old leftover is gone and the fresh one is left.
    void expectOnlyTheOldLeftoverRemoved() const {
        for (const std::string& name : playersNames_) {
            EXPECT_EQ(read(name), bytesOf(name)) << name << " was changed or removed";
        }
        EXPECT_FALSE(std::filesystem::exists(pathOf(oldLeftover_)));
        EXPECT_EQ(read(freshLeftover_), "being written");
    }

  private:
    std::string pathOf(const std::string& name) const { return directory_ + '/' + name; }
    static std::string bytesOf(const std::string& name) { return "the player's " + name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(pathOf(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(pathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string directory_;
    std::string fileName_;
    std::vector<std::string> playersNames_;
    std::string oldLeftover_;
    std::string freshLeftover_;
};

}  // namespace sorarito
