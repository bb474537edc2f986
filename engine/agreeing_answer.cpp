#include "engine/agreeing_answer.h"

#include <bit>
#include <cstddef>

#include "engine/deduction.h"
#include "engine/puzzle.h"

namespace sorarito {

namespace {

// The knowledge with every person placed, found by solving without trials
// and, where that gets stuck, trying each place of the person with the
// fewest places left. Every answer that agrees with `knowledge` puts that
// person in one of them, so the search misses none.
std::optional<Knowledge> placeEveryone(const Knowledge& knowledge) {
    const LogicSolve solved = solve(knowledge, Technique::kHiddenPerson);
    if (solved.outcome != LogicSolve::Outcome::kStuck) {
        return solved.outcome == LogicSolve::Outcome::kSolved
                   ? std::optional<Knowledge>(solved.knowledge)
                   : std::nullopt;
    }
    CellCode fewest = kEmpty;
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        const int places = std::popcount(solved.knowledge.cellsThatMayHold(person));
        if (!solved.knowledge.placeOf(person) &&
            (fewest == kEmpty ||
             places < std::popcount(solved.knowledge.cellsThatMayHold(fewest)))) {
            fewest = person;
        }
    }
    std::optional<Knowledge> found;
    forEachCell(solved.knowledge.cellsThatMayHold(fewest), [&](int bit) {
        if (!found) {
            Knowledge trial = solved.knowledge;
            trial.apply({Conclusion::Kind::kHoldsPerson, cellOfBit(bit), fewest});
            found = placeEveryone(trial);
        }
    });
    return found;
}

}  // namespace

std::optional<std::array<Cell, kPersonCount>> findAgreeingAnswer(const Knowledge& knowledge) {
    const std::optional<Knowledge> placed = placeEveryone(knowledge);
    if (!placed) {
        return std::nullopt;
    }
    std::array<Cell, kPersonCount> places{};
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        places[static_cast<std::size_t>(person - kPersonA)] = *placed->placeOf(person);
    }
    return places;
}

std::optional<Board> findAgreeingAnswer(const Board& board, const Views& views,
                                        CellSet heldByNobody) {
    const auto places = findAgreeingAnswer(Knowledge(board, views, heldByNobody));
    if (!places) {
        return std::nullopt;
    }
    Board answer = withoutPersons(board);
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        answer.set((*places)[static_cast<std::size_t>(person - kPersonA)], person);
    }
    return answer;
}

}  // namespace sorarito
