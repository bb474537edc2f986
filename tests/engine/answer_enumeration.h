#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/sight.h"

namespace sorarito::test {

// Every answer of a puzzle found by trying the persons on the cells their
// views leave them, independently of the engine's answer counter; none when
// there are more than `limit`.
class AnswerEnumeration {
  public:
    AnswerEnumeration(const Board& mirrors, const Views& views, std::size_t limit)
        : mirrors_(mirrors), views_(views), limit_(limit) {
        std::array<std::array<bool, kCellCount>, kViewCount> onLine{};
        for (std::size_t i = 0; i < kViewCount; ++i) {
            for (const Cell cell : sightPath(mirrors, kViewingCells[i])) {
                onLine[i][static_cast<std::size_t>(cellIndex(cell))] = true;
            }
        }
        for (int index = 0; index < kCellCount; ++index) {
            const Cell cell = cellAt(index);
            if (!isInnerCell(cell) || mirrors.at(cell) != kEmpty) {
                continue;
            }
            for (CellCode person = kPersonA; person <= kPersonE; ++person) {
                bool allowed = true;
                for (std::size_t i = 0; i < kViewCount; ++i) {
                    const bool crossed = onLine[i][static_cast<std::size_t>(index)];
                    allowed = allowed && !(views[i] == kEmpty && crossed) &&
                              !(views[i] == person && !crossed);
                }
                if (allowed) {
                    candidates_[person - 1u].push_back(cell);
                }
            }
        }
    }

    std::optional<std::vector<Board>> answers() {
        Board board = mirrors_;
        place(board, kPersonA);
        if (tooMany_) {
            return std::nullopt;
        }
        return answers_;
    }

  private:
    void place(Board& board, CellCode person) {
        if (tooMany_ || !canStillMatch(board, person)) {
            return;
        }
        if (person > kPersonE) {
            answers_.push_back(board);
            tooMany_ = answers_.size() > limit_;
            return;
        }
        for (const Cell cell : candidates_[person - 1u]) {
            if (board.at(cell) == kEmpty) {
                board.set(cell, person);
                place(board, static_cast<CellCode>(person + 1));
                board.set(cell, kEmpty);
            }
        }
    }

    // Persons from `unplaced` on are still to come: a viewing cell that sees
    // the wrong person now can only be put right by one of them, in front.
    bool canStillMatch(const Board& board, CellCode unplaced) const {
        const Views seen = views(board);
        for (std::size_t i = 0; i < kViewCount; ++i) {
            if (seen[i] != views_[i] && (seen[i] != kEmpty || unplaced > kPersonE) &&
                (views_[i] == kEmpty || views_[i] < unplaced)) {
                return false;
            }
        }
        return true;
    }

    Board mirrors_;
    Views views_;
    std::size_t limit_;
    std::array<std::vector<Cell>, kPersonE> candidates_;
    std::vector<Board> answers_;
    bool tooMany_ = false;
};

}  // namespace sorarito::test
