// Drives the rules with 10,000 random presses and commands from a fixed seed
// and checks the game model after every step.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "rules/game.h"

namespace sorarito {
namespace {

class SteppedClock final : public MonotonicClock {
  public:
    double now = 0.0;
    double secondsNow() override { return now; }
};

// The results window's only lasting effect on the game window is that it
// takes the new time.
class SoakShell final : public GameShell {
  public:
    SharedState* shared = nullptr;
    int solves = 0;
    int messages = 0;
    void tell(const GameMessage&) override { ++messages; }
    void showResults() override {
        if (shared->newTime != 0) {
            ++solves;
        }
        shared->newTime = 0;
    }
    void showHelp() override {}
    void quit() override {}
};

// The invariants of the game model, as text; empty when all hold.
std::string brokenInvariants(const Game& game) {
    const GameModel& model = game.model();
    const GameScreen screen = game.screen();
    std::ostringstream broken;
    std::array<int, 6> personCells{};
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = cellAt(i);
        const CellCode c = model.board.cells()[static_cast<std::size_t>(i)];
        if (!isInnerCell(cell)) {
            if (c != kEmpty || model.puzzle.board.cells()[static_cast<std::size_t>(i)] != kEmpty) {
                broken << "ring cell (" << cell.x << ", " << cell.y << ") holds a code; ";
            }
            continue;
        }
        if (isPerson(c)) {
            ++personCells[static_cast<std::size_t>(c)];
        }
        if (c == kFinishMark) {
            broken << "the finishing mark stands on the board; ";
        }
        // The screen shows exactly the player's board in the inner cells.
        if (screen.cells[static_cast<std::size_t>(i)] != c) {
            broken << "cell (" << cell.x << ", " << cell.y << ") shows another code; ";
        }
    }
    for (CellCode p = kPersonA; p <= kPersonE; ++p) {
        const std::optional<Cell>& place = model.persons[static_cast<std::size_t>(p - 1)];
        if (personCells[static_cast<std::size_t>(p)] != (place ? 1 : 0) ||
            (place && model.board.at(*place) != p) ||
            screen.readouts[static_cast<std::size_t>(p - 1)] != place) {
            broken << "person " << int(p) << " is not where its readouts say; ";
        }
    }
    return broken.str();
}

TEST(GameSoak, TenThousandRandomEventsKeepTheModelSound) {
    std::mt19937 engine(20261222);    // picks the events
    StandardRandom random(20261222);  // lays out the puzzles
    SteppedClock clock;
    SoakShell shell;
    Game game(random, clock, shell);
    shell.shared = &game.shared();

    auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(engine); };
    for (int step = 0; step < 10000; ++step) {
        const Puzzle puzzleBefore = game.model().puzzle;
        const bool composing = game.model().phase == Phase::Composing;
        bool mayPublish = false;
        std::string event;
        const int kind = pick(100);
        if (kind < 55) {
            const Cell cell = cellAt(pick(100));
            const MouseButton button =
                std::array{MouseButton::Left, MouseButton::Right, MouseButton::Other}[pick(3)];
            game.pressCell(cell, button);
            event = "press " + std::to_string(cellIndex(cell)) + " button " +
                    std::to_string(static_cast<int>(button));
        } else if (kind < 75) {
            const int index = pick(8);
            mayPublish = composing && index == 7;
            game.selectSymbol(index);
            event = "palette " + std::to_string(index);
        } else if (kind < 85) {
            clock.now += pick(400) / 10.0;
            game.tick();
            event = "tick";
        } else if (kind < 88) {
            mayPublish = !composing;
            game.startPuzzle();
            event = "start";
        } else if (kind < 90) {
            const int level = pick(3);
            mayPublish = !composing;
            game.chooseLevel(level);
            event = "level " + std::to_string(level);
        } else if (kind < 92) {
            game.enterCreateMode();
            event = "create";
        } else if (kind < 94) {
            game.showResults();
            event = "results";
        } else if (kind < 95) {
            game.showHelp();
            event = "help";
        } else if (kind < 97) {
            game.checkAnswer();
            event = "check";
        } else {
            // The player solves the puzzle: every person to where the puzzle has it.
            for (CellCode p = kPersonA; p <= kPersonE; ++p) {
                game.selectSymbol(p - 1);
                for (int i = 0; i < kCellCount; ++i) {
                    if (game.model().puzzle.board.at(cellAt(i)) == p) {
                        game.pressCell(cellAt(i), MouseButton::Left);
                    }
                }
            }
            game.checkAnswer();
            event = "solve";
        }
        ASSERT_EQ(brokenInvariants(game), "") << "after step " << step << ": " << event;
        if (!mayPublish) {
            ASSERT_EQ(game.model().puzzle, puzzleBefore)
                << "puzzle changed without a publish at step " << step << ": " << event;
        }
    }
    // The run reached every part of the game, not only refusals.
    EXPECT_GT(shell.solves, 0);
    EXPECT_GT(shell.messages, 0);
}

}  // namespace
}  // namespace sorarito
