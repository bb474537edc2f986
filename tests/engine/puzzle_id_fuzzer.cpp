// Decodes arbitrary bytes as a puzzle ID and checks what a decoded puzzle
// promises: its board holds one of its answers, and its own ID, which is what
// the bytes were, decodes to the same puzzle.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle.h"
#include "engine/puzzle_id.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using namespace sorarito;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Puzzle> puzzle = puzzleFromId(text);
    if (!puzzle) {
        return 0;
    }
    check(publish(puzzle->board) == *puzzle);
    const std::string id = puzzleId(*puzzle);
    check(id == text);
    check(puzzleFromId(id) == puzzle);
    return 0;
}
