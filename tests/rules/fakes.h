#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/random_source.h"
#include "rules/game_clock.h"
#include "rules/game_rules.h"
#include "rules/game_window_shell.h"

namespace sorarito {

inline void PrintTo(const MessageBoxRequest& m, std::ostream* os) {
    *os << (m.icon == MessageIcon::Question ? "(?) " : "(!) ") << '"' << m.title << "\" \""
        << m.text << '"' << (m.buttons == MessageButtons::Ok ? " [OK]" : " [OK|Cancel]");
}

}  // namespace sorarito

namespace sorarito::testing {

// What the window was asked to do, with the rules' state at that moment.
struct ShellCall {
    enum class Kind { Message, Results, Help, Quit };
    Kind kind;
    MessageBoxRequest message;  // for Kind::Message
    int timerIntervalMs;
    std::int16_t solved;
    std::int16_t newTime;
};

// Records every request and answers each message box with OK.
class FakeShell final : public GameWindowShell {
  public:
    const GameRules* rules = nullptr;  // set once the rules exist
    std::vector<ShellCall> calls;

    MessageAnswer show(const MessageBoxRequest& request) override {
        record(ShellCall::Kind::Message, request);
        return MessageAnswer::Ok;
    }
    void showResults() override { record(ShellCall::Kind::Results); }
    void showHelp() override { record(ShellCall::Kind::Help); }
    void quit() override { record(ShellCall::Kind::Quit); }

    std::vector<MessageBoxRequest> messages() const {
        std::vector<MessageBoxRequest> shown;
        for (const ShellCall& call : calls) {
            if (call.kind == ShellCall::Kind::Message) {
                shown.push_back(call.message);
            }
        }
        return shown;
    }

  private:
    void record(ShellCall::Kind kind, MessageBoxRequest message = {}) {
        calls.push_back({kind, std::move(message), rules->screen().timerIntervalMs,
                         rules->state().solved, rules->shared().newTime});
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

struct Placement {
    std::int16_t x;
    std::int16_t y;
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
