#pragma once

#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/random_source.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "rules/game_shell.h"

namespace sorarito {

inline void PrintTo(const GameMessage& m, std::ostream* os) {
    *os << "message " << static_cast<int>(m.kind) << " (" << m.number << ")";
}

inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

}  // namespace sorarito

namespace sorarito::testing {

// What the window was asked to do, with the game's state at that moment.
struct ShellCall {
    enum class Kind { Message, Results, Help, Quit, Copy };
    Kind kind;
    GameMessage message;  // for Kind::Message
    bool clockRunning;
    Phase phase;
    std::int16_t newTime;
};

// Records every request.
class FakeShell final : public GameShell {
  public:
    const Game* game = nullptr;  // set once the game exists
    std::vector<ShellCall> calls;
    std::vector<std::string> copied;  // every text put on the clipboard

    void tell(const GameMessage& message) override { record(ShellCall::Kind::Message, message); }
    void showResults() override { record(ShellCall::Kind::Results); }
    void showHelp() override { record(ShellCall::Kind::Help); }
    void quit() override { record(ShellCall::Kind::Quit); }
    void copyText(const std::string& text) override {
        record(ShellCall::Kind::Copy);
        copied.push_back(text);
    }

    std::vector<GameMessage> messages() const {
        std::vector<GameMessage> shown;
        for (const ShellCall& call : calls) {
            if (call.kind == ShellCall::Kind::Message) {
                shown.push_back(call.message);
            }
        }
        return shown;
    }

  private:
    void record(ShellCall::Kind kind, GameMessage message = {}) {
        calls.push_back({kind, message, game->screen().clockRunning, game->model().phase,
                         game->shared().newTime});
    }
};

// The clock reads whatever the test last set.
class ScriptedClock final : public MonotonicClock {
  public:
    double now = 0.0;
    double secondsNow() override { return now; }
};

// Hands out the queued draws in order. Running dry throws, which fails the
// test at once instead of leaving the generation drawing the same cell forever.
class ScriptedRandom final : public RandomSource {
  public:
    std::deque<double> draws;
    double next() override {
        if (draws.empty()) {
            throw std::logic_error("the puzzle asked for more random numbers than scripted");
        }
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
};

// Walks the keyboard cursor to `target` with the arrow keys, along the row
// first; from an inner cell to an inner cell it never meets the ring.
inline void walkCursorTo(Game& game, Cell target) {
    for (int steps = 0; game.model().cursor != target; ++steps) {
        ASSERT_LT(steps, 18) << "the cursor does not get to (" << target.x << ", " << target.y
                             << ")";
        const Cell at = game.model().cursor;
        if (at.x != target.x) {
            game.pressKey(at.x < target.x ? Key::Right : Key::Left);
        } else {
            game.pressKey(at.y < target.y ? Key::Up : Key::Down);
        }
    }
}

struct Placement {
    int x;
    int y;
    CellCode code;  // a mirror, or a person 1-5
};

// The draws that make the puzzle generation lay out `mirrors` (in order), then
// the persons "Ａ" to "Ｅ" at `persons`.
inline std::deque<double> drawsFor(const std::vector<Placement>& mirrors,
                                   const std::vector<Placement>& persons) {
    std::deque<double> draws;
    auto cell = [&](const Placement& p) {
        draws.push_back((p.x - 1) / 8.0);
        draws.push_back((p.y - 1) / 8.0);
    };
    for (const Placement& m : mirrors) {
        cell(m);
        draws.push_back(m.code == kSlashMirror ? 0.0 : 0.5);
    }
    for (const Placement& p : persons) {
        cell(p);
    }
    return draws;
}

}  // namespace sorarito::testing
