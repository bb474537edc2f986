// Runs one measured engine task N times so that an instruction counter can
// divide its total by N:
//   engine_instructions check N      the 32 views of a board with 13 mirrors
//   engine_instructions generate N   a level-2 puzzle generated and published
#include <cstdlib>
#include <string_view>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine_boards.h"

int main(int argc, char** argv) {
    using namespace sorarito;
    if (argc != 3) {
        return 2;
    }
    const std::string_view task = argv[1];
    const int calls = std::atoi(argv[2]);
    int seen = 0;

    if (task == "check") {
        const Board solving = bench::thirteenMirrorBoard();
        for (int i = 0; i < calls; ++i) {
            seen += views(solving)[static_cast<std::size_t>(i % kViewCount)];
        }
        return seen == -1;
    }
    StandardRandom random(12345);
    for (int i = 0; i < calls; ++i) {
        const Puzzle puzzle = publish(generatePuzzle(random, 2));
        seen += puzzle.views[0] + withoutPersons(puzzle.board).cells()[11];
    }
    return seen == -1;
}
