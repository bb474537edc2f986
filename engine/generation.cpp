#include "engine/generation.h"

#include <algorithm>
#include <cmath>

#include "engine/answer_count.h"
#include "engine/sight.h"

namespace sorarito {

namespace {

// A real uniform source finds an empty cell within a few draws: at most 17 of
// the 64 cells are taken. A source that keeps drawing taken cells (a broken
// or scripted one) gets the first empty cell after this many attempts.
constexpr int kMaxAttempts = 1000;

// About one puzzle in five at the hardest level has one answer, so a real
// source practically never needs more than a hundred attempts.
constexpr int kMaxPuzzleAttempts = 5000;

// A draw as 0 <= r < 1 whatever the source returned; NaN counts as 0.
double draw(RandomSource& random) {
    const double r = random.next();
    if (r >= 0.0 && r < 1.0) {
        return r;
    }
    return r >= 1.0 ? std::nextafter(1.0, 0.0) : 0.0;
}

// 1-8; the draw is not negative, so truncating is flooring.
int coordinateDraw(RandomSource& random) {
    return static_cast<int>(8.0 * draw(random)) + 1;
}

CellCode mirrorDraw(RandomSource& random) {
    return draw(random) < 0.5 ? kSlashMirror : kBackslashMirror;
}

Cell firstEmptyCell(const Board& board) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (board.at({x, y}) == kEmpty) {
                return {x, y};
            }
        }
    }
    return {};  // never reached: at most 18 of the 64 cells are ever taken
}

// Draws x, then y, both again while the cell is taken.
Cell drawEmptyCell(const Board& board, RandomSource& random) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const int x = coordinateDraw(random);
        const Cell cell{x, coordinateDraw(random)};
        if (board.at(cell) == kEmpty) {
            return cell;
        }
    }
    return firstEmptyCell(board);
}

}  // namespace

int mirrorsForLevel(int level) {
    return 5 * std::clamp(level, 0, kLevelCount - 1) + 3;
}

int levelForMirrors(int mirrors) {
    if (mirrors < mirrorsForLevel(1)) {
        return 0;
    }
    return mirrors < mirrorsForLevel(2) ? 1 : 2;
}

Board generatePuzzle(RandomSource& random, int level) {
    Board board;
    const int mirrors = mirrorsForLevel(level);
    for (int m = 0; m < mirrors; ++m) {
        const Cell cell = drawEmptyCell(board, random);
        board.set(cell, mirrorDraw(random));
    }
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        board.set(drawEmptyCell(board, random), person);
    }
    return board;
}

Board generatePuzzleWithOneAnswer(RandomSource& random, int level) {
    for (int attempt = 1;; ++attempt) {
        const Board board = generatePuzzle(random, level);
        // The answers of the puzzle as published: its mirrors and its views.
        if (attempt == kMaxPuzzleAttempts || countAnswers(board, views(board), 2) == 1) {
            return board;
        }
    }
}

std::uint64_t puzzleOfTheDaySeed(const CalendarDate& date, int level, int band) {
    const auto number = static_cast<std::uint64_t>(date.year) * 10000 +
                        static_cast<std::uint64_t>(date.month) * 100 +
                        static_cast<std::uint64_t>(date.day);
    const std::uint64_t seed = number * 10 + static_cast<std::uint64_t>(level);
    return band == 0 ? seed : seed * 10 + static_cast<std::uint64_t>(band);
}

}  // namespace sorarito
