#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/knowledge.h"

namespace sorarito {

// The named techniques of a logic solve, easiest first. Their numbers are
// fixed: a rating and a hint name a technique by its number.
enum class Technique : std::uint8_t {
    // Every cell on the line of a blank viewing cell holds nobody.
    kNobodySeen = 1,
    // The person a viewing cell shows is met first on its line: nobody stands
    // before the first cell where that person may stand, nor may the person
    // stand behind a cell that surely holds someone. A person shown by that
    // viewing cell alone stands on its line.
    kSeenFirst,
    // A person who may stand in one cell only stands there; so does the
    // person a viewing cell shows when one cell of its line alone may hold
    // that person.
    kOnlyPlaceLeft,
    // A person shown by two or more viewing cells stands where their lines
    // meet. The two ends of one line count as one line.
    kCrossingLines,
    // A person no viewing cell shows stands only where every line through its
    // cell meets another person first, from both ends.
    kHiddenPerson,
    // Placing a person in a cell and following it up with the techniques
    // above leaves some cell or person without any possibility: the person
    // does not stand there.
    kWhatIf,
};

inline constexpr int kTechniqueCount = 6;

inline constexpr std::array<Technique, kTechniqueCount> kLadder = {
    Technique::kNobodySeen,    Technique::kSeenFirst,    Technique::kOnlyPlaceLeft,
    Technique::kCrossingLines, Technique::kHiddenPerson, Technique::kWhatIf,
};

constexpr int numberOf(Technique technique) {
    return static_cast<int>(technique);
}

// What one application of a technique found, and what it rests on: the
// viewing cells whose lines and views it read, and the inner cells whose
// knowledge it used beyond that of the cells it concludes about.
struct Deduction {
    Technique technique = Technique::kNobodySeen;
    std::vector<Conclusion> conclusions;  // each one news to the knowledge it came from
    std::vector<Cell> viewingCells;
    std::vector<Cell> innerCells;
    // Crossing lines only: the fewest lines that conclude as much as all of
    // them, named by one end each, in the order of kViewingCells (two when two
    // different lines meet once among the cells left to the person); and how
    // many viewing cells show the person, both ends of a line counted.
    std::vector<Cell> decidingViewingCells;
    int viewingCellsShowingPerson = 0;

    friend bool operator==(const Deduction&, const Deduction&) = default;
};

// Techniques 1 to 5: each returns the deductions it makes from `knowledge`,
// none when it finds nothing new. What if lives with the ladder that runs
// its trials (deduction.h).
std::vector<Deduction> nobodySeen(const Knowledge& knowledge);
std::vector<Deduction> seenFirst(const Knowledge& knowledge);
std::vector<Deduction> onlyPlaceLeft(const Knowledge& knowledge);
std::vector<Deduction> crossingLines(const Knowledge& knowledge);
std::vector<Deduction> hiddenPerson(const Knowledge& knowledge);

}  // namespace sorarito
