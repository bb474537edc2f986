// Reads arbitrary bytes as a game file and checks what a game read promises:
// its text, at most kGameFileBytes long, reads as the same game (only its
// oldest steps may be left out), and that game's text is the same text.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "saved_games/game_file_text.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using namespace sorarito;

// Whether `kept` is the end of `all`.
bool isLatestOf(const std::vector<BoardSnapshot>& kept, const std::vector<BoardSnapshot>& all) {
    return kept.size() <= all.size() &&
           std::equal(kept.begin(), kept.end(), all.end() - std::ssize(kept));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameFileRead read =
        readGameFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.game) {
        // Bytes read alone are never refused for the file they came from.
        check(read.fault.kind != GameFileFault::Kind::File);
        return 0;
    }
    const std::string text = gameFileText(*read.game);
    check(text.size() <= kGameFileBytes);
    const GameFileRead again = readGameFileText(text);
    check(again.game.has_value());
    check(isLatestOf(again.game->history.undoable, read.game->history.undoable));
    check(isLatestOf(again.game->history.redoable, read.game->history.redoable));
    SavedGame expected = *read.game;
    expected.history = again.game->history;
    check(*again.game == expected);
    check(gameFileText(*again.game) == text);
    return 0;
}
