// Drives the rules with 10,000 random presses and commands from a fixed seed
// and checks the board model after every step.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/board.h"
#include "rules/game_rules.h"

namespace sorarito {
namespace {

class SteppedClock final : public MonotonicClock {
  public:
    double now = 0.0;
    double secondsNow() override { return now; }
};

// Answers every box with OK; the results window's only lasting effect on the
// game window is that it takes the new time.
class SoakShell final : public GameWindowShell {
  public:
    SharedState* shared = nullptr;
    int solves = 0;
    int messages = 0;
    MessageAnswer show(const MessageBoxRequest&) override {
        ++messages;
        return MessageAnswer::Ok;
    }
    void showResults() override {
        if (shared->newTime != 0) {
            ++solves;
        }
        shared->newTime = 0;
    }
    void showHelp() override {}
    void quit() override {}
};

int readoutNumber(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

// The invariants of the board model, as text; empty when all hold.
std::string brokenInvariants(const GameRules& rules) {
    const GameState& state = rules.state();
    const GameScreen& screen = rules.screen();
    std::ostringstream broken;
    int mirrors = 0;
    std::array<int, 6> personCells{};
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const CellCode c = state.board.cells()[static_cast<std::size_t>(cellIndex({x, y}))];
            if (isCorner({x, y}) &&
                (c != kEmpty ||
                 state.answer.board.cells()[static_cast<std::size_t>(cellIndex({x, y}))] !=
                     kEmpty)) {
                broken << "corner (" << x << ", " << y << ") holds a code; ";
            }
            if (!isInnerCell({x, y})) {
                continue;
            }
            mirrors += isMirror(c);
            if (isPerson(c)) {
                ++personCells[static_cast<std::size_t>(c)];
            }
            if (c == kFinishMark) {
                broken << "the finishing mark stands on the board; ";
            }
            // Between events the display shows exactly the live board.
            const std::string& caption = screen.cellCaptions[cellIndex({x, y})];
            if (caption != kSymbolTexts[static_cast<std::size_t>(c)]) {
                broken << "cell (" << x << ", " << y << ") shows \"" << caption << "\"; ";
            }
        }
    }
    for (CellCode p = kPersonA; p <= kPersonE; ++p) {
        const auto row = static_cast<std::size_t>(p - 1);
        const int rx = readoutNumber(screen.kixCaptions[row]);
        const int ry = readoutNumber(screen.kiyCaptions[row]);
        const bool placed = rx != 0 && ry != 0;
        if (personCells[static_cast<std::size_t>(p)] != (placed ? 1 : 0) ||
            (placed && state.board.at({rx, ry}) != p)) {
            broken << "person " << p << " is not where its readouts say; ";
        }
    }
    if (state.createMode == 1 && state.mirrorCount != mirrors) {
        broken << "mirrorCount " << state.mirrorCount << " but " << mirrors << " mirrors; ";
    }
    return broken.str();
}

TEST(GameRulesSoak, TenThousandRandomEventsKeepTheBoardModelSound) {
    std::mt19937 engine(20261222);    // picks the events
    StandardRandom random(20261222);  // lays out the puzzles
    SteppedClock clock;
    SoakShell shell;
    GameRules rules(random, clock, shell);
    shell.shared = &rules.shared();

    auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(engine); };
    for (int step = 0; step < 10000; ++step) {
        const Puzzle answerBefore = rules.state().answer;
        const bool composing = rules.state().createMode == 1;
        bool mayPublish = false;
        std::string event;
        const int kind = pick(100);
        if (kind < 55) {
            const auto index = static_cast<std::int16_t>(pick(100));
            const auto button = static_cast<std::int16_t>(std::array{1, 2, 4}[pick(3)]);
            rules.boMouseDown(index, button);
            event = "press " + std::to_string(index) + " button " + std::to_string(button);
        } else if (kind < 75) {
            const auto index = static_cast<std::int16_t>(pick(8));
            mayPublish = composing && index == 7;
            rules.kigouClick(index);
            event = "palette " + std::to_string(index);
        } else if (kind < 85) {
            clock.now += pick(400) / 10.0;
            rules.timerTick();
            event = "tick";
        } else if (kind < 88) {
            mayPublish = !composing;
            rules.kaisiClick();
            event = "start";
        } else if (kind < 90) {
            const auto level = static_cast<std::int16_t>(pick(3));
            mayPublish = !composing;
            rules.levelClick(level);
            event = "level " + std::to_string(level);
        } else if (kind < 92) {
            rules.sakuseiClick();
            event = "create";
        } else if (kind < 94) {
            rules.itiranClick();
            event = "results";
        } else if (kind < 95) {
            rules.helpClick();
            event = "help";
        } else if (kind < 97) {
            rules.hyoukaClick();
            event = "check";
        } else {
            // The player solves the puzzle: every person to where the answer has it.
            for (CellCode p = kPersonA; p <= kPersonE; ++p) {
                rules.kigouClick(static_cast<std::int16_t>(p - 1));
                for (int i = 0; i < 100; ++i) {
                    if (rules.state().answer.board.at(cellAt(i)) == p) {
                        rules.boMouseDown(static_cast<std::int16_t>(i), 1);
                    }
                }
            }
            rules.hyoukaClick();
            event = "solve";
        }
        ASSERT_EQ(brokenInvariants(rules), "") << "after step " << step << ": " << event;
        if (!mayPublish) {
            ASSERT_EQ(rules.state().answer, answerBefore)
                << "answer changed without a publish at step " << step << ": " << event;
        }
    }
    // The run reached every part of the game, not only refusals.
    EXPECT_GT(shell.solves, 0);
    EXPECT_GT(shell.messages, 0);
}

}  // namespace
}  // namespace sorarito
