// Loads arbitrary bytes as a ranking file, saves it with a new entry and
// checks what a save promises: all 15 records, the bytes beyond them kept,
// the other levels' times kept, and a second save changing nothing.

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/ranking_file.h"
#include "temporary_ranking_file.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorarito;
    static const TemporaryRankingFile file;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    file.write(bytes);

    const RankingTable loaded = loadRanking(file.path());
    // The entry comes from the input too: its name is the input's first
    // bytes, whatever they are; a saved new time is never 0.
    const int level = static_cast<int>(size % 3);
    auto seconds = static_cast<std::int16_t>(static_cast<int>(size % 7200) - 3600);
    if (seconds == 0) {
        seconds = 1;
    }
    check(saveRanking(file.path(), RankingEntry{level, seconds, bytes.substr(0, 24)}).saved);

    const std::string saved = file.read();
    check(saved.size() == std::max<std::size_t>(size, kRankingFileBytes));
    if (size > kRankingFileBytes) {
        check(saved.compare(kRankingFileBytes, std::string::npos, bytes, kRankingFileBytes) == 0);
    }
    const RankingTable reread = loadRanking(file.path());
    for (int row = 0; row < kRankingRows; ++row) {
        if (row / kRanksPerLevel != level) {
            check(reread.rankTimes[row] == loaded.rankTimes[row]);
        }
    }
    check(saveRanking(file.path(), std::nullopt).saved);
    check(file.read() == saved);
    return 0;
}
