#include "engine/deduction.h"

#include <utility>

namespace sorarito {

namespace {

// The deductions of the easiest technique up to `hardest` that finds
// something new.
std::vector<Deduction> easiestDeductions(const Knowledge& knowledge, Technique hardest) {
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

// Applies the easiest deductions over and over until none is left or the
// knowledge is contradicted; `onStep` sees each deduction applied.
template <typename OnStep>
void runLadder(Knowledge& knowledge, Technique hardest, OnStep onStep) {
    while (!knowledge.contradicted()) {
        std::vector<Deduction> found = easiestDeductions(knowledge, hardest);
        if (found.empty()) {
            return;
        }
        for (Deduction& deduction : found) {
            for (const Conclusion& conclusion : deduction.conclusions) {
                knowledge.apply(conclusion);
            }
            onStep(std::move(deduction));
        }
    }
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
            Knowledge trial = knowledge;
            trial.apply({Conclusion::Kind::kHoldsPerson, cell, person});
            Deduction last;
            runLadder(trial, Technique::kHiddenPerson,
                      [&last](Deduction&& step) { last = std::move(step); });
            if (trial.contradicted()) {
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

std::optional<Deduction> nextDeduction(const Knowledge& knowledge) {
    if (knowledge.contradicted()) {
        return std::nullopt;
    }
    std::vector<Deduction> found = easiestDeductions(knowledge, Technique::kWhatIf);
    if (found.empty()) {
        return std::nullopt;
    }
    return std::move(found.front());
}

LogicSolve solve(const Knowledge& start, Technique hardest) {
    LogicSolve solved{LogicSolve::Outcome::kStuck, start, {}};
    runLadder(solved.knowledge, hardest,
              [&solved](Deduction&& step) { solved.steps.push_back(std::move(step)); });
    if (solved.knowledge.contradicted()) {
        solved.outcome = LogicSolve::Outcome::kContradicted;
    } else if (solved.knowledge.allPlaced()) {
        solved.outcome = LogicSolve::Outcome::kSolved;
    }
    return solved;
}

}  // namespace sorarito
