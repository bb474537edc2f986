#include "engine/sight.h"

#include <cstdint>

namespace sorarito {

namespace {

// The walk runs on cell indexes (10x + y): a step is one of four offsets and
// turning at a mirror is a table lookup, which keeps the 32 views of a check
// to a few thousand instructions.
enum Direction : std::uint8_t { kRight, kLeft, kUp, kDown };
constexpr std::array<int, 4> kIndexStep = {kBoardSize, -kBoardSize, 1, -1};

// The direction after a cell of each possible code: "／" swaps (dx, dy), "＼"
// swaps and negates them, every other code lets the line pass straight on.
using Turns = std::array<Direction, 4>;
constexpr std::array<Turns, 256> kTurn = [] {
    std::array<Turns, 256> turn{};
    for (Turns& straight : turn) {
        straight = {kRight, kLeft, kUp, kDown};
    }
    turn[kSlashMirror] = {kUp, kDown, kRight, kLeft};
    turn[kBackslashMirror] = {kDown, kUp, kLeft, kRight};
    return turn;
}();

constexpr std::array<bool, kCellCount> kInner = [] {
    std::array<bool, kCellCount> inner{};
    for (int i = 0; i < kCellCount; ++i) {
        inner[static_cast<std::size_t>(i)] = isInnerCell(cellAt(i));
    }
    return inner;
}();

// Where the line of sight of view i enters the grid, and its first step.
struct Entry {
    int cell;
    Direction direction;
};
constexpr std::array<Entry, kViewCount> kEntries = [] {
    std::array<Entry, kViewCount> entries{};
    for (std::size_t i = 0; i < kViewCount; ++i) {
        const Cell view = kViewingCells[i];
        const Direction direction = view.x == 0   ? kRight
                                    : view.x == 9 ? kLeft
                                    : view.y == 0 ? kUp
                                                  : kDown;
        entries[i] = {cellIndex(view) + kIndexStep[direction], direction};
    }
    return entries;
}();

// Each (cell, direction) pair has one successor and one predecessor, since
// each mirror's turn is its own inverse, and an entry's predecessor lies
// outside the grid. So a walk from an entry never repeats a pair: it leaves
// the grid within 256 steps, into a viewing cell, never a corner.
template <typename Visit>
int walk(const Board::Cells& cells, Entry entry, Visit visit) {
    int cell = entry.cell;
    Direction direction = entry.direction;
    while (kInner[static_cast<std::size_t>(cell)]) {
        const CellCode code = cells[static_cast<std::size_t>(cell)];
        if (!visit(cell, code)) {
            break;
        }
        direction = kTurn[code][direction];
        cell += kIndexStep[direction];
    }
    return cell;
}

// The path of `viewingCell`'s line, up to the first person met when
// `stopAtPerson`, else to the viewing cell where it leaves the grid.
std::vector<Cell> pathOf(const Board& board, Cell viewingCell, bool stopAtPerson) {
    for (std::size_t i = 0; i < kViewCount; ++i) {
        if (kViewingCells[i] == viewingCell) {
            std::vector<Cell> path;
            path.reserve(3 * kBoardSize);  // one allocation for all but the longest lines
            path.push_back(viewingCell);
            bool metPerson = false;
            const int exit = walk(board.cells(), kEntries[i], [&](int cell, CellCode code) {
                path.push_back(cellAt(cell));
                metPerson = stopAtPerson && isPerson(code);
                return !metPerson;
            });
            if (!metPerson) {
                path.push_back(cellAt(exit));
            }
            return path;
        }
    }
    return {};
}

}  // namespace

Views views(const Board& board) {
    Views seen{};
    for (std::size_t i = 0; i < kViewCount; ++i) {
        walk(board.cells(), kEntries[i], [&seen, i](int, CellCode code) {
            if (isPerson(code)) {
                seen[i] = code;
                return false;
            }
            return true;
        });
    }
    return seen;
}

std::vector<Cell> sightPath(const Board& board, Cell viewingCell) {
    return pathOf(board, viewingCell, false);
}

std::vector<Cell> sightPathToFirstPerson(const Board& board, Cell viewingCell) {
    return pathOf(board, viewingCell, true);
}

}  // namespace sorarito
