#pragma once

#include <optional>
#include <vector>

#include "engine/cell_set.h"
#include "engine/knowledge.h"
#include "engine/techniques.h"

namespace sorarito {

// Technique 6: one trial per person and cell it may stand in, each followed
// up with techniques 1 to 5 until they find nothing more.
std::vector<Deduction> whatIf(const Knowledge& knowledge);

// The deductions `technique` makes from `knowledge`.
std::vector<Deduction> deductionsBy(Technique technique, const Knowledge& knowledge);

// A logic solve, one deduction at a time, as a player would: the easiest
// technique up to `hardest` that finds something new gives all its
// deductions, one after another, each with the conclusions that are still
// news; then the easiest technique is asked again. So one sweep of what-if
// trials serves every deduction it finds.
class DeductionWalk {
  public:
    explicit DeductionWalk(const Knowledge& start, Technique hardest = Technique::kWhatIf);

    // What is known after the deductions given so far.
    const Knowledge& knowledge() const { return knowledge_; }

    // The next deduction, already applied to knowledge(); none when no
    // technique finds anything more or the knowledge is contradicted.
    std::optional<Deduction> next();

  private:
    Knowledge knowledge_;
    Technique hardest_;
    std::vector<Deduction> batch_;  // of the latest technique asked, the next one last
};

// The first deduction of a walk from `knowledge`; none when no technique
// finds anything new, or the knowledge is contradicted.
std::optional<Deduction> nextDeduction(const Knowledge& knowledge);

struct LogicSolve {
    enum class Outcome {
        kSolved,        // every person placed
        kStuck,         // no technique finds anything more
        kContradicted,  // no answer agrees with the placements started from
    };

    Outcome outcome = Outcome::kStuck;
    Knowledge knowledge;           // at the end
    std::vector<Deduction> steps;  // in the order applied
};

// Walks from `start` until no technique up to `hardest` finds anything more.
LogicSolve solve(const Knowledge& start, Technique hardest = Technique::kWhatIf);

struct PersonPlace {
    CellCode person = kEmpty;
    Cell cell;

    friend bool operator==(const PersonPlace&, const PersonPlace&) = default;
};

// The next thing a board can show a player who knows `known`: the first
// deduction of a walk from it after which a cell is known to hold nobody or
// a person's place is known, which `known` did not know.
struct Lesson {
    Deduction deduction;
    CellSet heldByNobody = 0;         // the cells it shows to hold nobody
    std::vector<PersonPlace> placed;  // the persons it places, in the alphabet
    // The deductions of the walk before it, which only ruled persons out of
    // cells, none of them all of a cell's persons: what no mark shows.
    std::vector<Deduction> groundwork;
};

// None when the walk from `known` ends, stuck, solved or contradicted,
// before it shows anything.
std::optional<Lesson> nextLesson(const Knowledge& known);

}  // namespace sorarito
