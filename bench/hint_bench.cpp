// Prints, per level over generated puzzles, how long a hint's rung takes
// from every state a player reaches by following the hints, from the start to
// the solved board: median, 99th percentile and maximum, in microseconds.
//   hint_bench [puzzles per level, default 10000]
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

#include "engine/generation.h"
#include "engine/random_source.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "timing.h"

namespace sorarito {
namespace {

class StoppedClock final : public MonotonicClock {
  public:
    double secondsNow() override { return 0.0; }
};

// Climbs the hints' rungs, marks the cells a hint finds empty and places
// each person where a hint names it, until the hint says the board is
// solved; times every rung.
void followTheHints(Game& game, std::vector<double>& times) {
    constexpr int kMostRungs = 1000;  // far more than any puzzle's deductions take
    for (int rungs = 0; rungs < kMostRungs; ++rungs) {
        Outcome outcome;
        times.push_back(bench::microsecondsFor([&] { outcome = game.showHint(); }));
        const GameMessage& told = outcome.messages.front();
        if (outcome.request == Request::MarkHintCellsOnOk) {
            (void)game.markHintCells();
            continue;
        }
        if (std::holds_alternative<HintWhereToLook>(told) ||
            std::holds_alternative<HintWhatFollows>(told)) {
            continue;
        }
        const PersonHint* hint = std::get_if<HintPlacement>(&told);
        if (hint == nullptr) {
            hint = std::get_if<HintOneOfSeveralAnswers>(&told);
        }
        if (hint == nullptr) {
            return;  // solved, or a placed person or a mark to take back
        }
        (void)game.selectSymbol(hint->person - kPersonA);
        (void)game.pressCell(hint->cell, MouseButton::Left);
    }
}

}  // namespace
}  // namespace sorarito

int main(int argc, char* argv[]) {
    using namespace sorarito;
    const int puzzles = argc > 1 ? std::atoi(argv[1]) : 10000;
    StandardRandom random(20261225);
    StoppedClock clock;
    std::printf("hint rungs from every state of a game played by its hints, in microseconds\n");
    std::printf("level    rungs   median      p99      max\n");
    for (int level = 0; level < kLevelCount; ++level) {
        std::vector<double> times;
        Game game(random, clock);
        (void)game.chooseLevel(level);
        for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
            (void)game.startPuzzle();
            followTheHints(game, times);
        }
        const bench::Spread spread = bench::spreadOf(times);
        std::printf("%5d %8zu %8.1f %8.1f %8.1f\n", level, times.size(), spread.median, spread.p99,
                    spread.max);
    }
    return 0;
}
