/*
 * Holds, for nobody and for each person, the set of inner cells that may still hold them, and
 * narrows these sets as conclusions come in. The constructor fills the starting sets and then puts
 * the persons on the board in place through apply(), the way later conclusions go too. apply()
 * only clears bits, so a cell once ruled out never comes back, and conclusions may be applied in
 * any order or twice. isNews() foretells whether apply() would clear a bit, so the two must change
 * together.
 */
#include "engine/knowledge.h"

#include <bit>

namespace sorarito {

Knowledge::Knowledge(const Board& board, const Views& views, CellSet heldByNobody)
    : lines_(std::make_shared<const SightLines>(sightLinesThrough(board))), views_(views) {
    CellSet free = 0;
    for (int bit = 0; bit < kInnerCellCount; ++bit) {
        const CellCode code = board.at(cellOfBit(bit));
        // The person test comes first, so that a mark on a person's cell does not take the cell
        // away from them.
        if (isPerson(code) || (!isMirror(code) && !contains(heldByNobody, bit))) {
            free |= CellSet{1} << bit;
        }
    }
    may_.fill(free);
    // Nobody may be in any cell at first, mirrors included, which leaves a mirror's cell with that
    // one option.
    may_[kEmpty] = kAllInnerCells;
    for (int bit = 0; bit < kInnerCellCount; ++bit) {
        const Cell cell = cellOfBit(bit);
        if (isPerson(board.at(cell))) {
            // If the board shows one person twice, the second call empties that person's set and
            // contradicted() turns true.
            apply({Conclusion::Kind::kHoldsPerson, cell, board.at(cell)});
        }
    }
}

Options Knowledge::options(Cell cell) const {
    Options options = 0;
    for (CellCode who = kEmpty; who <= kPersonE; ++who) {
        if (contains(may_[who], bitOf(cell))) {
            options |= optionOf(who);
        }
    }
    return options;
}

CellSet Knowledge::cellsThatMayHoldSomeone() const {
    CellSet cells = 0;
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        cells |= may_[person];
    }
    return cells;
}

std::optional<Cell> Knowledge::placeOf(CellCode person) const {
    if (std::popcount(may_[person]) != 1) {
        return std::nullopt;
    }
    const Cell cell = cellOfBit(std::countr_zero(may_[person]));
    // One cell left for the person is not enough: until kHoldsPerson is applied, that cell may
    // still list nobody or others.
    if (options(cell) != optionOf(person)) {
        return std::nullopt;
    }
    return cell;
}

bool Knowledge::allPlaced() const {
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        if (!placeOf(person)) {
            return false;
        }
    }
    return true;
}

bool Knowledge::contradicted() const {
    CellSet holdable = 0;
    for (CellCode who = kEmpty; who <= kPersonE; ++who) {
        if (who != kEmpty && may_[who] == 0) {
            return true;
        }
        holdable |= may_[who];
    }
    // A cell missing from the union has no option left, not even nobody.
    return holdable != kAllInnerCells;
}

bool Knowledge::isNews(const Conclusion& conclusion) const {
    const CellSet cell = cellSetOf(conclusion.cell);
    switch (conclusion.kind) {
        case Conclusion::Kind::kHoldsNobody:
            return (cellsThatMayHoldSomeone() & cell) != 0;
        case Conclusion::Kind::kHoldsPerson:
            return may_[conclusion.person] != cell ||
                   options(conclusion.cell) != optionOf(conclusion.person);
        case Conclusion::Kind::kCannotHold:
            return (may_[conclusion.person] & cell) != 0;
    }
    return false;
}

void Knowledge::apply(const Conclusion& conclusion) {
    const CellSet cell = cellSetOf(conclusion.cell);
    switch (conclusion.kind) {
        case Conclusion::Kind::kHoldsNobody:
            for (CellCode person = kPersonA; person <= kPersonE; ++person) {
                may_[person] &= ~cell;
            }
            break;
        case Conclusion::Kind::kHoldsPerson:
            for (CellCode who = kEmpty; who <= kPersonE; ++who) {
                // The loop starts at kEmpty, so the cell also stops being possibly empty. A cell
                // already ruled out for the person leaves their set empty.
                may_[who] &= who == conclusion.person ? cell : ~cell;
            }
            break;
        case Conclusion::Kind::kCannotHold:
            may_[conclusion.person] &= ~cell;
            break;
    }
}

}  // namespace sorarito
