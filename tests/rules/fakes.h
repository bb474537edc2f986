#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/random_source.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "rules/outcome.h"
#include "tests/rules/whole_game.h"

namespace sorarito {

inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

inline void PrintTo(const GameMessage& m, std::ostream* os) {
    *os << "message " << m.index();
    std::visit(
        [os](const auto& message) {
            if constexpr (requires { message.differingViews; }) {
                *os << " (" << message.differingViews << " differ)";
            }
            if constexpr (requires { message.seconds; }) {
                *os << " (" << message.seconds << " s)";
            }
            if constexpr (requires { message.answers; }) {
                *os << " (" << message.answers << " answers)";
                if (message.difficulty) {
                    *os << " score " << message.difficulty->score;
                }
            }
            if constexpr (requires { message.limit; }) {
                *os << " (" << message.limit << " or more)";
            }
            if constexpr (requires { message.person; }) {
                *os << " person " << static_cast<int>(message.person);
            }
            if constexpr (requires { message.cell; }) {
                *os << " at ";
                PrintTo(message.cell, os);
            }
            if constexpr (requires { message.cells; }) {
                for (const Cell& cell : message.cells) {
                    *os << " finds ";
                    PrintTo(cell, os);
                }
            }
            if constexpr (requires { message.technique; }) {
                *os << " technique " << numberOf(message.technique);
                for (const Cell& viewingCell : message.viewingCells) {
                    *os << " seen from ";
                    PrintTo(viewingCell, os);
                }
            }
        },
        m);
}

}  // namespace sorarito

namespace sorarito::testing {

// What the window was asked to do, with the game's state at that moment.
struct ShellCall {
    enum class Kind { Message, Results, Copy };
    Kind kind;
    GameMessage message;  // for Kind::Message
    bool clockRunning;
    Phase phase;
    std::int16_t newTime;  // the solve's seconds, 0 without a solve
    int level;             // the level whose lists the results window shows
};

// Presents each outcome as the game window does, in its order, and records
// every request with the game's state at that moment; a composition's
// hand-over goes on once its message is recorded, as after the box, and so
// do the reveal of an answer and the end of composing when the player answers
// their questions with OK.
class FakeShell {
  public:
    bool answersOk = true;  // how the player answers a question
    std::vector<ShellCall> calls;
    std::vector<std::string> copied;  // every text put on the clipboard
    std::optional<Solve> lastSolve;   // of the latest outcome that had one

    void present(Game& game, const Outcome& outcome) {
        if (outcome.clipboardText) {
            record(game, ShellCall::Kind::Copy, outcome);
            copied.push_back(*outcome.clipboardText);
        }
        if (outcome.solve) {
            lastSolve = outcome.solve;
        }
        for (const GameMessage& message : outcome.messages) {
            record(game, ShellCall::Kind::Message, outcome, message);
        }
        switch (outcome.request) {
            case Request::None:
                break;
            case Request::ShowResults:
                record(game, ShellCall::Kind::Results, outcome);
                break;
            case Request::HandOverComposition:
                present(game, game.handOverComposition());
                break;
            case Request::ShowAnswerOnOk:
                if (answersOk) {
                    present(game, game.showAnswer());
                }
                break;
            case Request::StopComposingOnOk:
                if (answersOk) {
                    present(game, game.stopComposing());
                }
                break;
            case Request::MarkHintCellsOnOk:
                if (answersOk) {
                    present(game, game.markHintCells());
                }
                break;
        }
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

    // The seconds of the latest solve, 0 before the first.
    std::int16_t newTime() const { return lastSolve ? lastSolve->seconds : 0; }

  private:
    void record(const Game& game, ShellCall::Kind kind, const Outcome& outcome,
                GameMessage message = {}) {
        calls.push_back({kind, message, game.screen().clockRunning, game.state().play.phase,
                         outcome.solve ? outcome.solve->seconds : std::int16_t{0},
                         outcome.solve ? outcome.solve->level : game.state().options.level});
    }
};

// The rules as the game window runs them: each command's outcome is
// presented to `shell` at once. A paste tells whether it started a puzzle.
class PresentedGame {
  public:
    PresentedGame(RandomSource& random, MonotonicClock& clock, FakeShell& shell)
        : game_(random, clock), shell_(&shell) {}

    void startPuzzle() { run(game_.startPuzzle()); }
    void startPuzzleOfTheDay(const CalendarDate& date) { run(game_.startPuzzleOfTheDay(date)); }
    void checkAnswer() { run(game_.checkAnswer()); }
    void enterCreateMode() { run(game_.enterCreateMode()); }
    void chooseLevel(int level) { run(game_.chooseLevel(level)); }
    void selectSymbol(int paletteIndex) { run(game_.selectSymbol(paletteIndex)); }
    void pressCell(Cell cell, MouseButton button) { run(game_.pressCell(cell, button)); }
    void pressKey(Key key) { run(game_.pressKey(key)); }
    void undo() { run(game_.undo()); }
    void redo() { run(game_.redo()); }
    void showAnswerCount() { run(game_.showAnswerCount()); }
    void showHint() { run(game_.showHint()); }
    void askToShowAnswer() { run(game_.askToShowAnswer()); }
    void askToStopComposing() { run(game_.askToStopComposing()); }
    void showAnswer() { run(game_.showAnswer()); }
    void toggleMarkMode() { run(game_.toggleMarkMode()); }
    void copyPuzzle() { run(game_.copyPuzzle()); }
    bool pastePuzzle(std::string_view text) {
        const Outcome outcome = game_.pastePuzzle(text);
        run(outcome);
        return outcome.messages.empty() && game_.state().play.phase == Phase::Playing;
    }
    void tick() { run(game_.tick()); }

    void setOnlyPuzzlesWithOneAnswer(bool on) { run(game_.setOnlyPuzzlesWithOneAnswer(on)); }
    void setShowConflicts(bool on) { run(game_.setShowConflicts(on)); }
    void chooseBand(std::optional<DifficultyBand> band) { run(game_.chooseBand(band)); }
    void pointAt(std::optional<Cell> cell) { run(game_.pointAt(cell)); }
    void resumeGame(const SavedGame& kept) { run(game_.resumeGame(kept)); }
    std::optional<SavedGame> savedGame() const { return game_.savedGame(); }
    std::uint64_t keptDigest() const { return game_.keptDigest(); }
    void dismissHint() { game_.dismissHint(); }

    const GameState& state() const { return game_.state(); }
    const ScreenLooks& looks() const { return game_.looks(); }
    WholeGame whole() const { return {game_.state(), game_.looks()}; }
    GameScreen screen() const { return game_.screen(); }

  private:
    void run(const Outcome& outcome) { shell_->present(game_, outcome); }

    Game game_;
    FakeShell* shell_;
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
inline void walkCursorTo(PresentedGame& game, Cell target) {
    for (int steps = 0; game.looks().cursor != target; ++steps) {
        ASSERT_LT(steps, 18) << "the cursor does not get to (" << target.x << ", " << target.y
                             << ")";
        const Cell at = game.looks().cursor;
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
