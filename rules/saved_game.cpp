// A game kept in a file, and a game going on from one.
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
    // The board, the marks and the readouts, of the game or of one step.
    void add(const Board& board, const CellMarks& marks,
             const std::array<std::optional<Cell>, 2>& mirrorReadouts) {
        add(board.cells());
        add(marks.digest());
        add(mirrorReadouts[0]);
        add(mirrorReadouts[1]);
    }
    void add(const std::vector<BoardSnapshot>& steps) {
        add(steps.size());
        for (const BoardSnapshot& step : steps) {
            add(step.board, step.marks, step.mirrorReadouts);
        }
    }

    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0;
};

}  // namespace

std::uint64_t Game::keptDigest() const {
    const PlayState& play = state_.play;
    const Round& round = state_.round;
    Digest digest;
    digest.add(static_cast<std::uint64_t>(play.phase));
    digest.add(play.board, play.marks, play.mirrorReadouts);
    digest.add(round.puzzle.board.cells());
    digest.add(round.puzzle.views);
    digest.add(round.history.undoable);
    digest.add(round.history.redoable);
    digest.add(round.hintUsed);
    digest.add(static_cast<std::uint64_t>(state_.options.level));
    return digest.value();
}

std::optional<SavedGame> Game::savedGame() const {
    if (state_.play.phase == Phase::Idle) {
        return std::nullopt;
    }
    SavedGame game;
    game.phase = state_.play.phase;
    game.puzzle = state_.round.puzzle;
    game.board = state_.play.board;
    game.marks = state_.play.marks;
    game.level = state_.options.level;
    game.seconds = state_.round.elapsedSeconds;
    game.hintUsed = state_.round.hintUsed;
    game.mirrorReadouts = state_.play.mirrorReadouts;
    game.history = state_.round.history;
    return game;
}

Outcome Game::resumeGame(const SavedGame& game) {
    dismissHint();
    leaveGame();
    restore(game);
    return {};
}

void Game::restore(const SavedGame& game) {
    looks_.ladder = {};
    state_.play.phase = game.phase;
    state_.play.board = game.board;
    state_.play.marks = game.marks;
    state_.round.puzzle = game.puzzle;
    state_.round.history = game.history;
    state_.round.hintUsed = game.hintUsed;
    state_.round.elapsedSeconds = game.seconds;
    // The clock goes on from the kept reading.
    state_.round.clockStart = wholeSeconds(clock_.secondsNow()) - game.seconds;
    state_.options.level = game.level;
    state_.play.mirrorReadouts = game.mirrorReadouts;
    state_.play.markMode = false;
    select(buttonOf(kPersonA));
}

}  // namespace sorarito
