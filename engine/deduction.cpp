/*
 * Chains the deductions of single techniques into a whole logic solve. DeductionWalk::next takes a
 * batch from the easiest technique that finds something, hands the batch out one deduction at a
 * time and applies each to the walk's own copy of the knowledge. solve, nextDeduction and
 * nextLesson differ only in how far they run such a walk and what they keep of it. whatIf is a
 * technique reached through deductionsBy and also a user of walks, so its trials run with a lower
 * ceiling.
 */
#include "engine/deduction.h"

#include <algorithm>
#include <utility>

namespace sorarito {

namespace {

// The deductions of the easiest technique up to `hardest` that finds
// something new.
std::vector<Deduction> easiestDeductions(const Knowledge& knowledge, Technique hardest) {
    // The break needs kLadder to run from the easiest technique to the hardest.
    for (const Technique technique : kLadder) {
        if (technique > hardest) {
            break;
        }
        std::vector<Deduction> found = deductionsBy(technique, knowledge);
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

CellSet cellsHeldByNobody(const Knowledge& knowledge) {
    return ~knowledge.cellsThatMayHoldSomeone();
}

}  // namespace

std::vector<Deduction> whatIf(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        if (knowledge.placeOf(person)) {
            continue;
        }
        forEachCell(knowledge.cellsThatMayHold(person), [&](int bit) {
            const Cell cell = cellOfBit(bit);
            // The trial works on a copy, so the caller's knowledge stays as it was.
            Knowledge placed = knowledge;
            placed.apply({Conclusion::Kind::kHoldsPerson, cell, person});
            // The ceiling below kWhatIf keeps a trial from starting trials of its own without end.
            DeductionWalk trial(placed, Technique::kHiddenPerson);
            Deduction last;
            // next() still returns the step that brings a contradiction, so `last` ends up as the
            // one that broke the trial. If the placement alone contradicts, no step comes and
            // `last` stays empty.
            while (std::optional<Deduction> step = trial.next()) {
                last = std::move(*step);
            }
            // Only a contradiction proves anything: a trial that gets stuck or places everyone
            // leaves the cell open.
            if (trial.knowledge().contradicted()) {
                Deduction deduction;
                deduction.technique = Technique::kWhatIf;
                deduction.conclusions = {{Conclusion::Kind::kCannotHold, cell, person}};
                deduction.viewingCells = std::move(last.viewingCells);
                deduction.innerCells = {cell};
                deduction.innerCells.insert(deduction.innerCells.end(), last.innerCells.begin(),
                                            last.innerCells.end());
                found.push_back(std::move(deduction));
            }
        });
    }
    return found;
}

std::vector<Deduction> deductionsBy(Technique technique, const Knowledge& knowledge) {
    switch (technique) {
        case Technique::kNobodySeen:
            return nobodySeen(knowledge);
        case Technique::kSeenFirst:
            return seenFirst(knowledge);
        case Technique::kOnlyPlaceLeft:
            return onlyPlaceLeft(knowledge);
        case Technique::kCrossingLines:
            return crossingLines(knowledge);
        case Technique::kHiddenPerson:
            return hiddenPerson(knowledge);
        case Technique::kWhatIf:
            return whatIf(knowledge);
    }
    return {};
}

DeductionWalk::DeductionWalk(const Knowledge& start, Technique hardest)
    : knowledge_(start), hardest_(hardest) {}

std::optional<Deduction> DeductionWalk::next() {
    // Tested before each step, so the rest of a batch is dropped once the knowledge is
    // contradicted.
    while (!knowledge_.contradicted()) {
        if (batch_.empty()) {
            batch_ = easiestDeductions(knowledge_, hardest_);
            if (batch_.empty()) {
                return std::nullopt;
            }
            // Reversed so that taking from the back gives the deductions in the order they were
            // found.
            std::reverse(batch_.begin(), batch_.end());
        }
        Deduction deduction = std::move(batch_.back());
        batch_.pop_back();
        // An earlier deduction of the batch may have concluded some of it.
        std::erase_if(deduction.conclusions, [this](const Conclusion& conclusion) {
            return !knowledge_.isNews(conclusion);
        });
        // A deduction with no news left is skipped without being returned, and the loop goes on to
        // the next one or to a new batch.
        if (!deduction.conclusions.empty()) {
            for (const Conclusion& conclusion : deduction.conclusions) {
                knowledge_.apply(conclusion);
            }
            return deduction;
        }
    }
    return std::nullopt;
}

std::optional<Deduction> nextDeduction(const Knowledge& knowledge) {
    return DeductionWalk(knowledge).next();
}

LogicSolve solve(const Knowledge& start, Technique hardest) {
    DeductionWalk walk(start, hardest);
    LogicSolve solved{LogicSolve::Outcome::kStuck, start, {}};
    while (std::optional<Deduction> step = walk.next()) {
        solved.steps.push_back(std::move(*step));
    }
    solved.knowledge = walk.knowledge();
    // Contradiction is tested first, so a walk that places everyone but contradicts itself does
    // not count as solved.
    if (solved.knowledge.contradicted()) {
        solved.outcome = LogicSolve::Outcome::kContradicted;
    } else if (solved.knowledge.allPlaced()) {
        solved.outcome = LogicSolve::Outcome::kSolved;
    }
    return solved;
}

std::optional<Lesson> nextLesson(const Knowledge& known) {
    DeductionWalk walk(known);
    Lesson lesson;
    for (;;) {
        // Copied before next(), which changes the walk's knowledge, so that the two states can be
        // compared.
        const Knowledge before = walk.knowledge();
        std::optional<Deduction> step = walk.next();
        if (!step || walk.knowledge().contradicted()) {
            return std::nullopt;
        }
        // Taking away what was held by nobody before the step leaves only the cells this step
        // settled.
        lesson.heldByNobody = cellsHeldByNobody(walk.knowledge()) & ~cellsHeldByNobody(before);
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            const std::optional<Cell> place = walk.knowledge().placeOf(person);
            if (place && !before.placeOf(person)) {
                lesson.placed.push_back({person, *place});
            }
        }
        if (lesson.heldByNobody != 0 || !lesson.placed.empty()) {
            lesson.deduction = std::move(*step);
            return lesson;
        }
        lesson.groundwork.push_back(std::move(*step));
    }
}

}  // namespace sorarito
