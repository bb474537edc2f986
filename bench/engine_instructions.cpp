// Runs one measured engine task N times so that an instruction counter can
// divide its total by N:
//   engine_instructions check N      computeViews in check mode, 13 mirrors
//   engine_instructions generate N   a level-2 puzzle generated and published
#include <cstdlib>
#include <string_view>

#include "engine/generation.h"
#include "engine/sight.h"
#include "engine_boards.h"

int main(int argc, char** argv) {
    using namespace sorarito;
    if (argc != 3) {
        return 2;
    }
    const std::string_view task = argv[1];
    const int calls = std::atoi(argv[2]);
    bench::NullDisplay display;

    if (task == "check") {
        GameState solving = bench::thirteenMirrorBoard();
        for (int i = 0; i < calls; ++i) {
            computeViews(solving, display, kCheckMode);
        }
        return solving.board(0, 1) == 99;
    }
    GameState fresh;
    fresh.symbols = kSymbolTexts;
    StandardRandom random(12345);
    for (int i = 0; i < calls; ++i) {
        generatePuzzle(fresh, display, random, 2);
        computeViews(fresh, display, kPublishMode);
    }
    return fresh.answer(0, 1) == 99;
}
