// Drives the rules with 10,000 random presses, keys and commands from a fixed
// seed and checks the game after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "rules/game.h"
#include "tests/rules/fakes.h"

namespace sorarito {
namespace {

class SteppedClock final : public MonotonicClock {
  public:
    double now = 0.0;
    double secondsNow() override { return now; }
};

// The invariants of the game's state, as text; empty when all hold.
std::string brokenInvariants(const testing::PresentedGame& game) {
    const GameState& state = game.state();
    const GameScreen screen = game.screen();
    std::ostringstream broken;
    std::array<int, 6> personCells{};
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = cellAt(i);
        const CellCode c = state.play.board.cells()[static_cast<std::size_t>(i)];
        if (!isInnerCell(cell)) {
            if (c != kEmpty ||
                state.round.puzzle.board.cells()[static_cast<std::size_t>(i)] != kEmpty) {
                broken << "ring cell (" << cell.x << ", " << cell.y << ") holds a code; ";
            }
            continue;
        }
        if (isPerson(c)) {
            ++personCells[static_cast<std::size_t>(c)];
        }
        if (c > kBackslashMirror) {
            broken << "a code of no symbol stands on the board; ";
        }
        // The screen shows exactly the player's board in the inner cells.
        if (screen.cells[static_cast<std::size_t>(i)] != c) {
            broken << "cell (" << cell.x << ", " << cell.y << ") shows another code; ";
        }
    }
    // Outside create mode the player's board keeps exactly the puzzle's mirrors.
    if ((state.play.phase == Phase::Playing || state.play.phase == Phase::Solved) &&
        withoutPersons(state.play.board) != withoutPersons(state.round.puzzle.board)) {
        broken << "the mirrors differ from the puzzle's; ";
    }
    for (CellCode p = kPersonA; p <= kPersonE; ++p) {
        const std::optional<Cell> place =
            personPlaces(state.play.board)[static_cast<std::size_t>(p - 1)];
        if (personCells[static_cast<std::size_t>(p)] != (place ? 1 : 0) ||
            (place && state.play.board.at(*place) != p) ||
            screen.readouts[static_cast<std::size_t>(p - 1)] != place) {
            broken << "person " << int(p) << " is not where its readouts say; ";
        }
    }
    return broken.str();
}

// The board that undoing every step of `game`'s round comes back to; the game
// itself is left alone.
BoardSnapshot boardWithEverythingUndone(const testing::PresentedGame& game) {
    testing::PresentedGame rewound = game;
    for (int steps = 0;
         !rewound.state().round.history.undoable.empty() && steps < kCellCount * kCellCount;
         ++steps) {
        rewound.undo();
    }
    return snapshotOf(rewound.state());
}

// The window's keys that run a command, not a key of the board: F, F2,
// Ctrl+Enter, F1, H, Escape and Ctrl+Q.
enum class CommandKey { Finish, Start, Check, Help, Hint, StopComposing, Quit };
using AnyKey = std::variant<Key, CommandKey>;

constexpr std::array<AnyKey, 20> kEveryKey = {Key::Up,
                                              Key::Down,
                                              Key::Left,
                                              Key::Right,
                                              Key::PersonA,
                                              Key::PersonB,
                                              Key::PersonC,
                                              Key::PersonD,
                                              Key::PersonE,
                                              Key::SlashMirror,
                                              Key::BackslashMirror,
                                              CommandKey::Finish,
                                              Key::Press,
                                              Key::Clear,
                                              CommandKey::Start,
                                              CommandKey::Check,
                                              CommandKey::Help,
                                              CommandKey::Hint,
                                              CommandKey::StopComposing,
                                              CommandKey::Quit};

// What the game window runs for `key`; the help and the end of the program
// are the window's own, and take only the hint's marks off the board.
void press(testing::PresentedGame& game, AnyKey key) {
    if (const Key* boardKey = std::get_if<Key>(&key)) {
        game.pressKey(*boardKey);
        return;
    }
    switch (std::get<CommandKey>(key)) {
        case CommandKey::Finish:
            game.selectSymbol(kFinishButton);
            break;
        case CommandKey::Start:
            game.startPuzzle();
            break;
        case CommandKey::Check:
            game.checkAnswer();
            break;
        case CommandKey::Help:
        case CommandKey::Quit:
            game.dismissHint();
            break;
        case CommandKey::Hint:
            game.showHint();
            break;
        case CommandKey::StopComposing:
            game.askToStopComposing();
            break;
    }
}

TEST(GameSoak, TenThousandRandomEventsKeepTheModelSound) {
    std::mt19937 engine(20261222);    // picks the events
    StandardRandom random(20261222);  // lays out the puzzles
    SteppedClock clock;
    testing::FakeShell shell;
    testing::PresentedGame game(random, clock, shell);

    auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(engine); };
    // Copies, pastes and reveals of the answer draw from an engine of their
    // own, so that the other events come in the same order as without them.
    std::mt19937 sideEngine(1222);
    auto pickSide = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(sideEngine);
    };
    // The board of the last start, entry into create mode, finish or solve.
    BoardSnapshot lastStart = snapshotOf(game.state());
    int undone = 0;
    int pastes = 0;   // that started a puzzle
    int hints = 0;    // in play
    int reveals = 0;  // that ended a game
    for (int step = 0; step < 10000; ++step) {
        const Puzzle puzzleBefore = game.state().round.puzzle;
        const Phase phaseBefore = game.state().play.phase;
        const bool composing = phaseBefore == Phase::Composing;
        bool mayPublish = false;
        bool starts = false;  // a start or an entry into create mode, whatever the board
        // An undo or a redo that went to another game, with its own steps.
        bool switchedGames = false;
        const std::size_t earlierBefore = game.state().leftGames.earlier.size();
        std::string event;
        // 0: a copy, 1: a paste, 2: a reveal of the answer, else another event
        const int side = pickSide(100);
        const int kind = side < 3 ? -1 : pick(100);
        if (side == 2) {
            shell.answersOk = pickSide(2) == 0;
            game.askToShowAnswer();
            reveals += phaseBefore == Phase::Playing && shell.answersOk ? 1 : 0;
            event = shell.answersOk ? "reveal" : "reveal cancelled";
        } else if (side == 0) {
            game.copyPuzzle();
            event = "copy";
        } else if (side == 1) {
            // The last copied ID, as it is, with white space or with one
            // character changed, or random bytes.
            std::string text = shell.copied.empty() ? std::string() : shell.copied.back();
            const int variant = pickSide(4);
            if (variant == 1) {
                text = " " + text + "\n";
            } else if (variant == 2 && !text.empty()) {
                text[static_cast<std::size_t>(pickSide(static_cast<int>(text.size())))] ^=
                    static_cast<char>(1 << pickSide(7));
            } else if (variant == 3) {
                text.assign(static_cast<std::size_t>(pickSide(50)), ' ');
                for (char& c : text) {
                    c = static_cast<char>(pickSide(256));
                }
            }
            const bool started = game.pastePuzzle(text);
            pastes += started ? 1 : 0;
            mayPublish = started;
            starts = started;
            ASSERT_EQ(started, !composing && variant < 2 && !shell.copied.empty())
                << "paste of " << text << " at step " << step;
            event = "paste " + text;
        } else if (kind < 45) {
            const Cell cell = cellAt(pick(100));
            const MouseButton button =
                std::array{MouseButton::Left, MouseButton::Right,
                           MouseButton::Other}[static_cast<std::size_t>(pick(3))];
            game.pressCell(cell, button);
            event = "press " + std::to_string(cellIndex(cell)) + " button " +
                    std::to_string(static_cast<int>(button));
        } else if (kind < 60) {
            const std::size_t keyIndex = static_cast<std::size_t>(pick(kEveryKey.size()));
            const AnyKey key = kEveryKey[keyIndex];
            const bool start = !composing && key == AnyKey{CommandKey::Start};
            // Stopping a composition, if the player says OK, forgets the puzzle.
            const bool stops =
                composing && key == AnyKey{CommandKey::StopComposing} && shell.answersOk;
            mayPublish = (composing && key == AnyKey{CommandKey::Finish}) || start || stops;
            starts = start || stops;
            const PlayState playBefore = game.state().play;
            press(game, key);
            event = "key " + std::to_string(keyIndex);
            if (key == AnyKey{CommandKey::Hint}) {
                hints += phaseBefore == Phase::Playing ? 1 : 0;
                ASSERT_EQ(game.state().play, playBefore)
                    << "a hint changed the game at step " << step;
            }
        } else if (kind < 62) {
            undone += game.screen().canUndo ? 1 : 0;
            game.undo();
            event = "undo";
            switchedGames = game.state().leftGames.earlier.size() != earlierBefore;
        } else if (kind < 63) {
            game.redo();
            event = "redo";
            switchedGames = game.state().leftGames.earlier.size() != earlierBefore;
        } else if (kind < 79) {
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
            starts = !composing;
            game.startPuzzle();
            event = "start";
        } else if (kind < 90) {
            const int level = pick(3);
            mayPublish = !composing;
            starts = !composing;
            game.chooseLevel(level);
            event = "level " + std::to_string(level);
        } else if (kind < 92) {
            starts = true;
            game.enterCreateMode();
            event = "create";
        } else if (kind < 95) {
            // The results or the help, the window's own.
            game.dismissHint();
            event = "results or help";
        } else if (kind < 97) {
            game.checkAnswer();
            event = "check";
        } else {
            // The player solves the puzzle: every person off the board, then
            // to where the puzzle has it.
            for (const std::optional<Cell>& place : personPlaces(game.state().play.board)) {
                if (place) {
                    testing::walkCursorTo(game, *place);
                    game.pressKey(Key::Clear);
                }
            }
            for (CellCode p = kPersonA; p <= kPersonE; ++p) {
                game.selectSymbol(p - 1);
                for (int i = 0; i < kCellCount; ++i) {
                    if (game.state().round.puzzle.board.at(cellAt(i)) == p) {
                        game.pressCell(cellAt(i), MouseButton::Left);
                    }
                }
            }
            game.checkAnswer();
            event = "solve";
        }
        ASSERT_EQ(brokenInvariants(game), "") << "after step " << step << ": " << event;
        const Phase phase = game.state().play.phase;
        const bool finished = composing && phase == Phase::Playing;
        const bool solved = phaseBefore != Phase::Solved && phase == Phase::Solved;
        if (starts || finished || solved) {
            lastStart = snapshotOf(game.state());
        }
        if (switchedGames) {
            lastStart = boardWithEverythingUndone(game);
            mayPublish = true;
        }
        ASSERT_EQ(boardWithEverythingUndone(game), lastStart)
            << "undoing everything after step " << step << " (" << event
            << ") misses the board of the last start";
        if (!mayPublish) {
            ASSERT_EQ(game.state().round.puzzle, puzzleBefore)
                << "puzzle changed without a publish at step " << step << ": " << event;
        }
    }
    // The run reached every part of the game, not only refusals.
    EXPECT_TRUE(std::any_of(shell.calls.begin(), shell.calls.end(), [](const auto& call) {
        return call.kind == testing::ShellCall::Kind::Results && call.newTime != 0;
    }));
    EXPECT_FALSE(shell.messages().empty());
    EXPECT_GT(undone, 0);
    EXPECT_GT(pastes, 0);
    EXPECT_GT(hints, 0);
    EXPECT_GT(reveals, 0);
}

}  // namespace
}  // namespace sorarito
