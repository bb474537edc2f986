// "ヒント": what is wrong with the placed persons, or the next placement a
// player can work out and why. A hint places nobody.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/agreeing_answer.h"
#include "engine/deduction.h"
#include "engine/knowledge.h"
#include "engine/puzzle.h"
#include "rules/game.h"

namespace sorarito {

namespace {

// The most viewing cells a hint's message names; the board lights them all.
constexpr std::size_t kNamedViewingCells = 2;

struct Hint {
    GameMessage message;
    HintMarks marks;
};

// A hint that frames the cell its message names.
template <typename Message>
Hint framed(Message message) {
    const Cell cell = message.cell;
    return {std::move(message), {cell, {}}};
}

// How many of the player's steps ago `person` was put in `cell`, where it
// stands now: 0 for the latest step, every step of `history` if none of them
// put it there.
std::size_t stepsSincePlaced(const BoardHistory& history, CellCode person, Cell cell) {
    const std::vector<BoardSnapshot>& before = history.undoable;  // the latest last
    std::size_t ago = 0;
    while (ago < before.size() && before[before.size() - 1 - ago].board.at(cell) == person) {
        ++ago;
    }
    return ago;
}

// The persons placed on `board`, in the order the player put them where they
// stand, the latest last; those no step of `history` moved come first, in
// the alphabet.
struct PlacedPerson {
    CellCode person = kEmpty;
    Cell cell;
};

std::vector<PlacedPerson> placementOrder(const Board& board, const BoardHistory& history) {
    const auto places = personPlaces(board);
    std::vector<PlacedPerson> order;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i]) {
            order.push_back({personAt(i), *places[i]});
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&history](const PlacedPerson& a, const PlacedPerson& b) {
                         return stepsSincePlaced(history, a.person, a.cell) >
                                stepsSincePlaced(history, b.person, b.cell);
                     });
    return order;
}

// For placed persons that agree with no answer: the first placed who stands
// where no answer puts it, even alone; or else the one whose placement left
// no answer that agrees with it and the persons placed before it.
Hint mistakeHint(const Board& board, const Views& views, const BoardHistory& history) {
    const auto order = placementOrder(board, history);
    for (const PlacedPerson& placed : order) {
        Board alone = withoutPersons(board);
        alone.set(placed.cell, placed.person);
        if (!findAgreeingAnswer(alone, views)) {
            return framed(HintNotThere{placed.person, placed.cell});
        }
    }
    // All of them together agree with no answer, so the last one is named
    // unless one before it already breaks the agreement.
    Board placedSoFar = withoutPersons(board);
    for (auto placed = order.begin();; ++placed) {
        placedSoFar.set(placed->cell, placed->person);
        if (std::next(placed) == order.end() || !findAgreeingAnswer(placedSoFar, views)) {
            return framed(HintIncompatible{placed->person, placed->cell});
        }
    }
}

// The first step of a logic solve from `start` after which a person stands
// in a cell: the step, the person and the cell.
struct Placing {
    Deduction step;
    CellCode person = kEmpty;
    Cell cell;
};

std::optional<Placing> nextPlacing(const Knowledge& start) {
    DeductionWalk walk(start);
    while (std::optional<Deduction> step = walk.next()) {
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            const std::optional<Cell> place = walk.knowledge().placeOf(person);
            if (place && !start.placeOf(person)) {
                return Placing{std::move(*step), person, *place};
            }
        }
    }
    return std::nullopt;
}

Hint deductionHint(const Placing& placing) {
    const std::vector<Cell>& evidence = placing.step.viewingCells;
    // Crossing lines name the lines that decide, not both ends of one line.
    const std::vector<Cell>& deciding =
        placing.step.decidingViewingCells.empty() ? evidence : placing.step.decidingViewingCells;
    const auto named = static_cast<std::ptrdiff_t>(std::min(deciding.size(), kNamedViewingCells));
    Hint hint = framed(HintDeduction{{placing.person, placing.cell},
                                     placing.step.technique,
                                     {deciding.begin(), deciding.begin() + named}});
    hint.marks.litSightLines = evidence;
    return hint;
}

Hint hintFor(const Board& board, const Views& views, const BoardHistory& history) {
    const auto places = personPlaces(board);
    const auto unplaced = std::find(places.begin(), places.end(), std::nullopt);
    if (unplaced == places.end() && differingViews(board, views) == 0) {
        return {HintAlreadySolved{}, {}};
    }
    const std::optional<Board> answer = findAgreeingAnswer(board, views);
    if (!answer) {
        return mistakeHint(board, views, history);
    }
    if (const std::optional<Placing> placing = nextPlacing(Knowledge(board, views))) {
        return deductionHint(*placing);
    }
    // Nothing is forced. Someone is not placed yet, as five placed persons
    // that agree with an answer are that answer: name where the answer found
    // puts the first of them.
    const auto index = static_cast<std::size_t>(unplaced - places.begin());
    return framed(HintOneOfSeveralAnswers{personAt(index), *personPlaces(*answer)[index]});
}

}  // namespace

Outcome Game::showHint() {
    dismissHint();
    if (state_.play.phase != Phase::Playing) {
        return {};
    }
    Hint hint = hintFor(state_.play.board, state_.round.puzzle.views, state_.round.history);
    looks_.hint = std::move(hint.marks);
    state_.round.hintUsed = true;
    return told(hint.message);
}

}  // namespace sorarito
