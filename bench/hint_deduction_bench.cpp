// Prints how long the deductions behind a hint take: the walk to the next
// person it places and the next lesson, from every state a player reaches by
// following the hints, with and without marks, on generated puzzles of every
// level and on the slowest boards found. For those boards, beside them: the
// same walk asking every technique afresh after each deduction ("re-sweep",
// one what-if sweep per deduction), the rating and finding an answer. With
// --climb, first searches for slower boards by hill climbing and prints the
// slowest it finds; with --climb-resweeping, for boards slow to the re-sweep.
//   hint_deduction_bench [puzzles per level, default 2000]
//                        [--climb seconds | --climb-resweeping seconds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/agreeing_answer.h"
#include "engine/deduction.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "slow_hint_boards.h"
#include "timing.h"

namespace sorarito {
namespace {

using bench::microsecondsFor;

// The shortest of a few runs: what the work takes without the machine's
// interruptions.
template <typename Task>
double fastestOf(int runs, Task task) {
    double fastest = microsecondsFor(task);
    for (int run = 1; run < runs; ++run) {
        fastest = std::min(fastest, microsecondsFor(task));
    }
    return fastest;
}

bool placesSomeoneNew(const Knowledge& before, const Knowledge& after) {
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        if (after.placeOf(person) && !before.placeOf(person)) {
            return true;
        }
    }
    return false;
}

// The walk from `start` to the first deduction after which a new person is
// placed: the knowledge then, none when it never is.
std::optional<Knowledge> walkToPlacing(const Knowledge& start) {
    DeductionWalk walk(start);
    while (walk.next()) {
        if (placesSomeoneNew(start, walk.knowledge())) {
            return walk.knowledge();
        }
    }
    return std::nullopt;
}

// The same, asking every technique afresh after each deduction.
void resweepToPlacing(const Knowledge& start) {
    Knowledge known = start;
    while (const std::optional<Deduction> step = nextDeduction(known)) {
        for (const Conclusion& conclusion : step->conclusions) {
            known.apply(conclusion);
        }
        if (placesSomeoneNew(start, known)) {
            return;
        }
    }
}

// The mirrors of `laidOut` with the persons whose place `knowledge` knows.
Board placedBy(const Board& laidOut, const Knowledge& knowledge) {
    Board placed = withoutPersons(laidOut);
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        if (const std::optional<Cell> place = knowledge.placeOf(person)) {
            placed.set(*place, person);
        }
    }
    return placed;
}

// The knowledge of each state a player following the hints passes through:
// nothing placed, then one more person after each hint, until none places
// anyone; and beside each, the same with a mark on every cell techniques 1
// to 5 show to hold nobody, as a player who marks as they go has it.
std::vector<Knowledge> hintStates(const Board& laidOut) {
    const Views seen = views(laidOut);
    std::vector<Knowledge> states;
    for (std::optional<Knowledge> state = Knowledge(withoutPersons(laidOut), seen); state;
         state = walkToPlacing(Knowledge(placedBy(laidOut, *state), seen))) {
        const Board placed = placedBy(laidOut, *state);
        const Knowledge easy = solve(Knowledge(placed, seen), Technique::kHiddenPerson).knowledge;
        states.emplace_back(placed, seen);
        states.emplace_back(placed, seen, ~easy.cellsThatMayHoldSomeone());
    }
    return states;
}

struct HintTimes {
    double placing = 0.0;  // the walk to the next placing
    double lesson = 0.0;   // nextLesson
};

HintTimes timesAt(const Knowledge& state, int runs) {
    return {fastestOf(runs, [&] { walkToPlacing(state); }),
            fastestOf(runs, [&] { nextLesson(state); })};
}

// The slowest hint of any state of `laidOut`, in µs; asking every technique
// afresh after each deduction when `resweeping`.
double slowestHint(const Board& laidOut, int runs, bool resweeping) {
    double slowest = 0.0;
    for (const Knowledge& state : hintStates(laidOut)) {
        if (resweeping) {
            slowest = std::max(slowest, fastestOf(runs, [&] { resweepToPlacing(state); }));
        } else {
            const HintTimes times = timesAt(state, runs);
            slowest = std::max({slowest, times.placing, times.lesson});
        }
    }
    return slowest;
}

std::string pictureOf(const Board& board) {
    std::string picture;
    for (int y = 8; y >= 1; --y) {
        picture += '\n';
        for (int x = 1; x <= 8; ++x) {
            const CellCode code = board.at({x, y});
            picture += code == kSlashMirror       ? '/'
                       : code == kBackslashMirror ? '\\'
                       : isPerson(code)           ? static_cast<char>('A' + code - kPersonA)
                                                  : '.';
        }
    }
    return picture;
}

// A board as a player can compose it: `mirrors` mirrors and the five persons
// on drawn cells.
Board composedBoard(std::mt19937& random, int mirrors) {
    std::vector<int> cells(kInnerCellCount);
    for (int bit = 0; bit < kInnerCellCount; ++bit) {
        cells[static_cast<std::size_t>(bit)] = bit;
    }
    std::shuffle(cells.begin(), cells.end(), random);
    Board board;
    for (int m = 0; m < mirrors + kPersonCount; ++m) {
        const Cell cell = cellOfBit(cells[static_cast<std::size_t>(m)]);
        board.set(cell, m < mirrors ? static_cast<CellCode>(random() % 2 == 0 ? kSlashMirror
                                                                              : kBackslashMirror)
                                    : static_cast<CellCode>(kPersonA + m - mirrors));
    }
    return board;
}

// One change a composer can make: a cell turned into another mirror or
// emptied, or a person moved to an empty cell.
Board mutated(Board board, std::mt19937& random) {
    const Cell cell = cellOfBit(static_cast<int>(random() % kInnerCellCount));
    const CellCode code = board.at(cell);
    if (isPerson(code)) {
        const Cell to = cellOfBit(static_cast<int>(random() % kInnerCellCount));
        if (board.at(to) == kEmpty) {
            board.set(to, code);
            board.set(cell, kEmpty);
        }
        return board;
    }
    const CellCode codes[] = {kEmpty, kSlashMirror, kBackslashMirror};
    const std::size_t current = code == kEmpty ? 0 : code == kSlashMirror ? 1 : 2;
    board.set(cell, codes[(current + 1 + random() % 2) % 3]);
    return board;
}

// Restarts from composed boards of many mirror counts, keeps each change
// that makes the slowest hint slower, and prints the slowest board found.
void climb(double seconds, bool resweeping) {
    std::mt19937 random(29);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Board slowestBoard;
    double slowest = 0.0;
    for (int restart = 0; std::chrono::steady_clock::now() < end; ++restart) {
        Board board = composedBoard(random, static_cast<int>(8 + random() % 30));
        double time = slowestHint(board, 3, resweeping);
        for (int step = 0; step < 400 && std::chrono::steady_clock::now() < end; ++step) {
            const Board candidate = mutated(board, random);
            const double candidateTime = slowestHint(candidate, 3, resweeping);
            if (candidateTime > time) {
                board = candidate;
                time = candidateTime;
            }
        }
        if (time > slowest) {
            slowest = time;
            slowestBoard = board;
            std::printf("restart %d: %.0f µs, %d mirrors%s\n", restart, time, mirrorCount(board),
                        pictureOf(board).c_str());
            std::fflush(stdout);
        }
    }
}

void printBoard(const bench::SlowHintBoard& slow) {
    const Board laidOut = fixtures::boardFromPicture(slow.picture);
    double placing = 0.0;
    double lesson = 0.0;
    double resweep = 0.0;
    for (const Knowledge& state : hintStates(laidOut)) {
        const HintTimes times = timesAt(state, 5);
        placing = std::max(placing, times.placing);
        lesson = std::max(lesson, times.lesson);
        resweep = std::max(resweep, fastestOf(5, [&] { resweepToPlacing(state); }));
    }
    const Board mirrors = withoutPersons(laidOut);
    const double rating = fastestOf(5, [&] { assessDifficulty(mirrors, views(laidOut)); });
    const double answer = fastestOf(5, [&] { findAgreeingAnswer(mirrors, views(laidOut)); });
    std::printf("  %-40s %3d %9.0f %9.0f %9.0f %9.0f %9.0f\n", slow.name, mirrorCount(laidOut),
                resweep, placing, lesson, rating, answer);
}

void printLevel(int level, int puzzles) {
    StandardRandom random(static_cast<std::uint64_t>(5000 + level));
    std::vector<double> placing;
    std::vector<double> lessons;
    for (int i = 0; i < puzzles; ++i) {
        for (const Knowledge& state : hintStates(generatePuzzle(random, level))) {
            const HintTimes times = timesAt(state, 3);
            placing.push_back(times.placing);
            lessons.push_back(times.lesson);
        }
    }
    const bench::Spread walk = bench::spreadOf(placing);
    const bench::Spread lesson = bench::spreadOf(lessons);
    std::printf("  %5d %8zu %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", level, placing.size(),
                walk.median, walk.p99, walk.max, lesson.median, lesson.p99, lesson.max);
}

}  // namespace
}  // namespace sorarito

int main(int argc, char** argv) {
    using namespace sorarito;
    int puzzles = 2000;
    for (int i = 1; i < argc; ++i) {
        const bool resweeping = std::strcmp(argv[i], "--climb-resweeping") == 0;
        if ((resweeping || std::strcmp(argv[i], "--climb") == 0) && i + 1 < argc) {
            climb(std::atof(argv[++i]), resweeping);
        } else {
            puzzles = std::max(1, std::atoi(argv[i]));
        }
    }
    std::printf("slowest hint state of each board, µs (fastest of 5 runs)\n");
    std::printf("  %-40s %3s %9s %9s %9s %9s %9s\n", "board", "mir", "re-sweep", "placing",
                "lesson", "rating", "answer");
    for (const bench::SlowHintBoard& slow : bench::slowHintBoards()) {
        printBoard(slow);
    }
    std::printf("every hint state of %d generated puzzles per level, µs (fastest of 3 runs)\n",
                puzzles);
    std::printf("  %5s %8s %9s %9s %9s %9s %9s %9s\n", "level", "states", "walk med", "p99", "max",
                "lesson med", "p99", "max");
    for (int level = 0; level < kLevelCount; ++level) {
        printLevel(level, puzzles);
    }
    return 0;
}
