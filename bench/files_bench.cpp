// What keeping a file costs: a replace of a game file's size (written, synced
// and renamed over the old one, its owner and mode kept) and a read of it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/regular_file.h"

namespace {

// A scratch folder of the benchmark's own, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "files_bench.XXXXXX").string();
        path_ = ::mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const char* name) const { return path_ + '/' + name; }

  private:
    std::string path_;
};

// About what a game in play with a few dozen steps takes.
const std::string kGameFileBytes(4096, 'x');

void BM_ReplaceAGameFile(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string path = folder.file("current-game.sorarito");
    for (auto _ : state) {
        benchmark::DoNotOptimize(sorarito::replaceFile(path, kGameFileBytes));
    }
}
BENCHMARK(BM_ReplaceAGameFile)->Unit(benchmark::kMicrosecond);

void BM_ReadAGameFile(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string path = folder.file("current-game.sorarito");
    sorarito::replaceFile(path, kGameFileBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sorarito::readFileStart(path, 64 * 1024));
    }
}
BENCHMARK(BM_ReadAGameFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
