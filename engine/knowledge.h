#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/board.h"
#include "engine/cell_set.h"
#include "engine/sight.h"
#include "engine/sight_lines.h"

namespace sorarito {

// What one inner cell may still hold: bit 0 nobody, bit p the person with
// code p.
using Options = std::uint8_t;

constexpr Options optionOf(CellCode who) {
    return static_cast<Options>(1u << who);
}

// One thing a deduction has found out about an inner cell.
struct Conclusion {
    enum class Kind : std::uint8_t {
        kHoldsNobody,
        kHoldsPerson,
        kCannotHold,  // `person` does not stand in `cell`
    };

    Kind kind = Kind::kHoldsNobody;
    Cell cell;
    CellCode person = kEmpty;  // for kHoldsPerson and kCannotHold

    friend bool operator==(const Conclusion&, const Conclusion&) = default;
};

// What a player can know of a puzzle: for each inner cell, which of nobody
// and "Ａ" to "Ｅ" it may still hold. Mirrors hold nobody from the start; every other cell may hold
// anyone, but for the persons placed on the board, which stand where they were placed. Each person
// stands in exactly one cell, so a cell that holds a person takes that person out of every other
// cell.
class Knowledge {
  public:
    // `board`: the mirrors and the persons placed so far; `heldByNobody`:
    // cells known to hold nobody, such as the player's marks. A person placed
    // on such a cell stands there all the same.
    Knowledge(const Board& board, const Views& views, CellSet heldByNobody = 0);

    const Views& views() const { return views_; }
    const SightLines& lines() const { return *lines_; }

    Options options(Cell cell) const;
    // The cells that may hold `who`: kEmpty for nobody, or a person.
    CellSet cellsThatMayHold(CellCode who) const { return may_[who]; }
    CellSet cellsThatMayHoldSomeone() const;
    // The cell of a person that can stand nowhere else and that nothing else
    // can hold.
    std::optional<Cell> placeOf(CellCode person) const;
    bool allPlaced() const;
    // Some cell can hold nothing or some person can stand nowhere: no answer
    // agrees with the placements the knowledge started from.
    bool contradicted() const;

    // Whether applying `conclusion` would change anything.
    bool isNews(const Conclusion& conclusion) const;
    void apply(const Conclusion& conclusion);

  private:
    std::shared_ptr<const SightLines> lines_;
    Views views_;
    std::array<CellSet, kPersonE + 1> may_{};  // by code: 0 nobody, then the persons
};

}  // namespace sorarito
