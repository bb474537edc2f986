#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/regular_file.h"
#include "ranking/ranking_table.h"

namespace sorarito {

// The ranking file on disk. Nothing is held open between the calls: each
// reads the file afresh, and a save replaces it as a whole, so an interrupted
// or failed save leaves the complete old file. Only the first 15 records are
// ever read into the table, and only a regular file is read at all: a link,
// a FIFO, a device or a directory in the file's place is never opened for
// reading or writing, so nothing blocks and no other file is touched. Every
// failure is logged.

// Reads the ranking file, first creating it empty if it is missing. A file
// that cannot be read reads as empty records.
RankingTable loadRanking(const QString& path);

// A new time as it entered the ranking, with the name typed for it.
struct RankingEntry {
    int level = 0;
    std::int16_t seconds = 0;
    std::string name;  // UTF-8

    friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

// Why a save or a clear was not completed.
struct RankingFailure {
    enum class Kind {
        File,                // `file` says why the lock, the file or its replacement failed
        LockHeldElsewhere,   // another copy of the game held the lock file `lockPath` too long
        LockNotRegularFile,  // something else than a regular file stands at `lockPath`
    };
    Kind kind = Kind::File;
    FileFailure file{};
    QString lockPath{};

    friend bool operator==(const RankingFailure&, const RankingFailure&) = default;
};
// Why, in English for the program's log: the results window words it for
// the player.
std::string failureDescription(const RankingFailure& failure);

// Whether a save or a clear was completed, and if not, why.
struct SaveResult {
    bool saved = true;
    RankingFailure failure;
};

// How a save waits for the lock that another copy of the game holds: it
// tries again after every `pause` until `limit` has passed.
struct LockWait {
    std::chrono::milliseconds limit{5000};
    std::function<void(std::chrono::milliseconds)> pause = [](std::chrono::milliseconds time) {
        std::this_thread::sleep_for(time);
    };
};

// The wait of a save made while windows are shown: they go on painting and
// their timers run, but take no input until the save is done.
LockWait lockWaitKeepingWindowsPainted();

// Writes all 15 records back. Under a lock file beside the ranking file, the
// file is read again and each of `entries` enters its level's block of it,
// in their order, so that a second running copy's save in the meantime is
// kept too. Anything but a regular file in the lock file's place (a FIFO, a
// device, a socket, a directory, a link) refuses the save at once.
SaveResult saveRanking(const QString& path, const std::vector<RankingEntry>& entries,
                       const LockWait& wait = {});

// Overwrites all 15 records with empty ones.
SaveResult clearRanking(const QString& path, const LockWait& wait = {});

// Starts a new ranking file at `to` with the records of the one at `from`, if
// that is a regular file that can be read.
void copyRankingRecords(const QString& from, const QString& to);

}  // namespace sorarito
