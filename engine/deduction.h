#pragma once

#include <optional>
#include <vector>

#include "engine/knowledge.h"
#include "engine/techniques.h"

namespace sorarito {

// Technique 6: one trial per person and cell it may stand in, each followed
// up with techniques 1 to 5 until they find nothing more.
std::vector<Deduction> whatIf(const Knowledge& knowledge);

// The deductions `technique` makes from `knowledge`.
std::vector<Deduction> deductionsBy(Technique technique, const Knowledge& knowledge);

// The first deduction of the easiest technique that finds something new;
// none when no technique does, or the knowledge is contradicted.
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

// Solves as a player would: again and again, applies every deduction of the
// easiest technique, up to `hardest`, that finds something new.
LogicSolve solve(const Knowledge& start, Technique hardest = Technique::kWhatIf);

}  // namespace sorarito
