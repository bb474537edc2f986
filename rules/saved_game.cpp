// A game kept in a file, and a game going on from one.
#include "rules/saved_game.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "rules/game.h"

namespace sorarito {

namespace {

// A 64-bit digest of a sequence of numbers: two different sequences share
// one only by a rare chance.
class Digest {
  public:
    void add(std::uint64_t number) {
        // splitmix64's mixing of the running value with the next number.
        std::uint64_t z = value_ + number + 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        value_ = z ^ (z >> 31);
    }
    template <std::size_t size>
    void add(const std::array<CellCode, size>& codes) {
        static_assert(sizeof(CellCode) == 1, "eight codes make one word");
        for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, codes.data() + at, std::min(sizeof word, size - at));
            add(word);
        }
    }
    void add(const std::optional<Cell>& cell) {
        add(cell ? static_cast<std::uint64_t>(cellIndex(*cell)) + 1 : 0);
    }
    void add(const BoardSnapshot& snapshot) {
        add(snapshot.board.cells());
        add(snapshot.marks.digest());
        add(snapshot.mirrorReadouts[0]);
        add(snapshot.mirrorReadouts[1]);
    }
    void add(const std::vector<BoardSnapshot>& steps) {
        add(steps.size());
        for (const BoardSnapshot& step : steps) {
            add(step);
        }
    }

    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0;
};

}  // namespace

std::uint64_t Game::keptDigest() const {
    Digest digest;
    digest.add(static_cast<std::uint64_t>(model_.play.phase));
    digest.add(snapshotOf(model_));
    digest.add(model_.round.puzzle.board.cells());
    digest.add(model_.round.puzzle.views);
    digest.add(model_.round.history.undoable);
    digest.add(model_.round.history.redoable);
    digest.add(static_cast<std::uint64_t>(model_.ui.level));
    digest.add(model_.round.hintUsed);
    return digest.value();
}

std::optional<SavedGame> Game::savedGame() const {
    if (model_.play.phase == Phase::Idle) {
        return std::nullopt;
    }
    SavedGame game;
    game.phase = model_.play.phase;
    game.puzzle = model_.round.puzzle;
    game.board = model_.play.board;
    game.marks = model_.play.marks;
    game.level = model_.ui.level;
    game.seconds = model_.round.elapsedSeconds;
    game.hintUsed = model_.round.hintUsed;
    game.mirrorReadouts = model_.ui.mirrorReadouts;
    game.history = model_.round.history;
    return game;
}

Outcome Game::resumeGame(const SavedGame& game) {
    forgetHint();
    model_.play.phase = game.phase;
    model_.play.board = game.board;
    model_.play.marks = game.marks;
    model_.round.puzzle = game.puzzle;
    model_.round.history = game.history;
    model_.round.hintUsed = game.hintUsed;
    model_.round.elapsedSeconds = game.seconds;
    // The clock goes on from the kept reading.
    model_.round.clockStart = wholeSeconds(clock_.secondsNow()) - game.seconds;
    model_.ui.level = game.level;
    model_.ui.mirrorReadouts = game.mirrorReadouts;
    model_.ui.markMode = false;
    select(kPersonA);
    return {};
}

}  // namespace sorarito
