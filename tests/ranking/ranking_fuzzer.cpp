// Loads arbitrary bytes as a ranking file, saves it with a new entry of an
// arbitrary level, time and name, and checks what a save promises: all 15
// records, the bytes beyond them kept, every record the entry did not replace
// kept byte for byte (those below it one rank lower), and a second save
// changing nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "ranking/ranking_file.h"
#include "ranking/run_records.h"
#include "tests/ranking/temporary_ranking_file.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using namespace sorarito;

// Record `row` of `bytes`, if the bytes hold all of it.
std::optional<std::string> recordAt(const std::string& bytes, int row) {
    const std::size_t offset = static_cast<std::size_t>(row) * kRecordBytes;
    if (offset + kRecordBytes > bytes.size()) {
        return std::nullopt;
    }
    return bytes.substr(offset, kRecordBytes);
}

// The time a record holds as the ranking reads it: 0 is the empty 3600.
std::int16_t rankedSeconds(const std::optional<std::string>& record) {
    if (!record) {
        return kEmptyTime;
    }
    const auto low = static_cast<unsigned char>((*record)[kNameFieldBytes]);
    const auto high = static_cast<unsigned char>((*record)[kNameFieldBytes + 1]);
    const auto seconds = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    return seconds == 0 ? kEmptyTime : seconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryRankingFile file;
    FuzzedDataProvider input(data, size);
    const int level = input.ConsumeIntegralInRange(0, kLevelCount - 1);
    auto seconds = input.ConsumeIntegral<std::int16_t>();
    if (seconds == 0) {
        seconds = 1;  // a saved new time is never 0
    }
    const std::string name = input.ConsumeRandomLengthString(24);
    const std::string old = input.ConsumeRemainingBytesAsString();
    file.write(old);

    loadRanking(file.path());
    check(saveRanking(file.path(), {RankingEntry{level, seconds, name}}).saved);

    const std::string saved = file.read();
    check(saved.size() == std::max<std::size_t>(old.size(), kRankingFileBytes));
    if (old.size() > kRankingFileBytes) {
        check(saved.compare(kRankingFileBytes, std::string::npos, old, kRankingFileBytes) == 0);
    }
    // The entry goes before the first record of its level at least as long.
    const int first = kRanksPerLevel * level;
    int entryRow = first;
    while (entryRow < first + kRanksPerLevel && rankedSeconds(recordAt(old, entryRow)) < seconds) {
        ++entryRow;
    }
    const bool entered = entryRow < first + kRanksPerLevel;
    for (int row = 0; row < kRankingRows; ++row) {
        const bool inBlock = row >= first && row < first + kRanksPerLevel;
        const int from = inBlock && row > entryRow ? row - 1 : row;
        if (!(entered && row == entryRow) && recordAt(old, from)) {
            check(recordAt(saved, row) == recordAt(old, from));
        }
    }
    check(saveRanking(file.path(), {}).saved);
    check(file.read() == saved);
    return 0;
}
