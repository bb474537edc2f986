// "ヒント": what is wrong with the placed persons or the marks, or the next
// step a player can work out from them, taught rung by rung. A hint places
// nobody.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/agreeing_answer.h"
#include "engine/cell_set.h"
#include "engine/deduction.h"
#include "engine/knowledge.h"
#include "engine/puzzle.h"
#include "engine/sight.h"
#include "rules/game.h"

namespace sorarito {

namespace {

struct Hint {
    GameMessage message;
    HintMarks marks;
    Request request = Request::None;
};

// A hint that frames the cell its message names.
template <typename Message>
Hint framed(Message message) {
    const Cell cell = message.cell;
    return {std::move(message), {cell, {}, {}}};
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

// The cells the player marked as holding nobody.
CellSet markedCells(const CellMarks& marks) {
    CellSet marked = 0;
    forEachCell(kAllInnerCells, [&](int bit) {
        if (marks.at(cellOfBit(bit))) {
            marked |= CellSet{1} << bit;
        }
    });
    return marked;
}

// The placements agree with `answer` but the marks with no answer: some mark
// stands where `answer` puts a person, or `answer` would agree with them.
Hint wrongMarkHint(const Board& answer, const CellMarks& marks) {
    const auto places = personPlaces(answer);
    const auto marked =
        std::find_if(places.begin(), places.end(),
                     [&marks](const std::optional<Cell>& place) { return marks.at(*place); });
    const auto index = static_cast<std::size_t>(marked - places.begin());
    return framed(HintWrongMark{{personAt(index), **marked}});
}

// Techniques 2 to 4 also find cells a person cannot stand in. The player has
// no mark to record that, and each such finding follows at once from the
// views once the cells around it are known, so the ladder applies it
// without a word and goes on. The hidden person and the what-if trial find
// nothing else, and they are what the player has to learn.
bool isBookkeeping(const Deduction& deduction) {
    const bool cannotHoldOnly =
        std::all_of(deduction.conclusions.begin(), deduction.conclusions.end(),
                    [](const Conclusion& conclusion) {
                        return conclusion.kind == Conclusion::Kind::kCannotHold;
                    });
    return cannotHoldOnly && deduction.technique >= Technique::kSeenFirst &&
           deduction.technique <= Technique::kCrossingLines;
}

// The next deduction of `walk` to teach, the easiest first.
std::optional<Deduction> nextToTeach(DeductionWalk& walk) {
    while (std::optional<Deduction> step = walk.next()) {
        if (!isBookkeeping(*step)) {
            return step;
        }
    }
    return std::nullopt;
}

// No deduction is left to teach. A person the knowledge already places but
// the player has not is named; else, someone not being placed yet as five
// placed persons that agree with an answer are that answer, where the answer
// found puts the first of them.
Hint stuckHint(const Board& board, const Knowledge& known) {
    const auto places = personPlaces(board);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::optional<Cell> knownPlace = known.placeOf(personAt(i));
        if (!places[i] && knownPlace) {
            return framed(HintPlacement{{personAt(i), *knownPlace}});
        }
    }
    const auto index = static_cast<std::size_t>(
        std::find(places.begin(), places.end(), std::nullopt) - places.begin());
    return framed(HintOneOfSeveralAnswers{{personAt(index), (*findAgreeingAnswer(known))[index]}});
}

// The first hint on a board and marks: what is wrong with them, or else the
// deduction to teach. Taught facts the board no longer agrees with are
// forgotten: the puzzle may have other answers than the one they came from.
std::variant<Hint, Deduction> firstHint(const GameState& state, std::vector<Conclusion>& taught) {
    const PlayState& play = state.play;
    const Views& views = state.round.puzzle.views;
    const auto places = personPlaces(play.board);
    const bool allPlaced = std::find(places.begin(), places.end(), std::nullopt) == places.end();
    if (allPlaced && differingViews(play.board, views) == 0) {
        return Hint{HintAlreadySolved{}, {}};
    }
    const std::optional<Board> answer = findAgreeingAnswer(play.board, views);
    if (!answer) {
        return mistakeHint(play.board, views, state.round.history);
    }
    // What the player knows: the placed persons, and that each marked cell
    // holds nobody.
    Knowledge known(play.board, views, markedCells(play.marks));
    if (!findAgreeingAnswer(known)) {
        return wrongMarkHint(*answer, play.marks);
    }
    Knowledge withTaught = known;
    for (const Conclusion& conclusion : taught) {
        withTaught.apply(conclusion);
    }
    if (findAgreeingAnswer(withTaught)) {
        known = std::move(withTaught);
    } else {
        taught.clear();
    }
    DeductionWalk walk(known);
    if (std::optional<Deduction> deduction = nextToTeach(walk)) {
        return std::move(*deduction);
    }
    return stuckHint(play.board, walk.knowledge());
}

// What the deduction names and draws: the person it is about (for the
// technique that reads a view of someone, the person seen), and the cells
// that hold that person, or else those that hold nobody, or else those the
// person cannot stand in.
struct Findings {
    CellCode person = kEmpty;
    std::vector<Cell> cells;
    bool placesPerson = false;
};

std::vector<Cell> cellsConcluded(const Deduction& deduction, Conclusion::Kind kind) {
    std::vector<Cell> cells;
    for (const Conclusion& conclusion : deduction.conclusions) {
        if (conclusion.kind == kind) {
            cells.push_back(conclusion.cell);
        }
    }
    return cells;
}

Findings findingsOf(const Deduction& deduction, const Views& views) {
    Findings findings;
    for (const Conclusion& conclusion : deduction.conclusions) {
        if (conclusion.kind != Conclusion::Kind::kHoldsNobody && findings.person == kEmpty) {
            findings.person = conclusion.person;
        }
    }
    if (deduction.technique == Technique::kSeenFirst) {
        const auto view =
            std::find(kViewingCells.begin(), kViewingCells.end(), deduction.viewingCells.front());
        findings.person = views[static_cast<std::size_t>(view - kViewingCells.begin())];
    }
    for (const Conclusion::Kind kind :
         {Conclusion::Kind::kHoldsPerson, Conclusion::Kind::kHoldsNobody,
          Conclusion::Kind::kCannotHold}) {
        if (findings.cells.empty()) {
            findings.cells = cellsConcluded(deduction, kind);
            findings.placesPerson = kind == Conclusion::Kind::kHoldsPerson;
        }
    }
    return findings;
}

// The viewing cells a hint names: for crossing lines those whose lines
// decide, one end of each, never both ends of one line; else all it reads.
// The board lights all it reads.
const std::vector<Cell>& namedViewingCells(const Deduction& deduction) {
    return deduction.decidingViewingCells.empty() ? deduction.viewingCells
                                                  : deduction.decidingViewingCells;
}

// A deduction that finds only where a person cannot stand gives the player
// nothing to place or mark: it ends at the second rung.
int lastRung(const Deduction& deduction) {
    const bool findsOnlyCannotHold =
        std::all_of(deduction.conclusions.begin(), deduction.conclusions.end(),
                    [](const Conclusion& conclusion) {
                        return conclusion.kind == Conclusion::Kind::kCannotHold;
                    });
    return findsOnlyCannotHold ? 2 : 3;
}

// The ladder's next rung of its deduction. Once the last is shown, the
// deduction's findings count as taught.
Hint climb(HintLadder& ladder, const Views& views) {
    const Deduction& deduction = *ladder.deduction;
    const Findings findings = findingsOf(deduction, views);
    ++ladder.rung;
    if (ladder.rung == lastRung(deduction)) {
        ladder.taught.insert(ladder.taught.end(), deduction.conclusions.begin(),
                             deduction.conclusions.end());
    }
    const std::vector<Cell>& named = namedViewingCells(deduction);
    Hint hint{HintWhereToLook{deduction.technique, named, findings.person}, {}};
    hint.marks.litSightLines = deduction.viewingCells;
    if (ladder.rung == 1) {
        return hint;
    }
    if (findings.placesPerson) {
        hint.marks.frame = findings.cells.front();
    } else {
        hint.marks.outlined = findings.cells;
    }
    if (ladder.rung == 2) {
        hint.message = HintWhatFollows{deduction.technique, named, findings.person, findings.cells};
    } else if (findings.placesPerson) {
        hint.message = HintPlacement{{findings.person, findings.cells.front()}};
    } else {
        hint.message = HintMarkQuestion{};
        hint.request = Request::MarkHintCellsOnOk;
    }
    return hint;
}

// The board, the marks and the steps are as when the ladder's rung was shown.
bool onSameBoard(const HintLadder& ladder, const GameState& state) {
    return ladder.board == state.play.board && ladder.marks == state.play.marks &&
           ladder.history == state.round.history;
}

// Whether the next hint climbs the rungs of the deduction shown last: the
// board and the marks are as they were, and a rung is left.
bool climbsOn(const HintLadder& ladder, const GameState& state) {
    return ladder.deduction && ladder.rung < lastRung(*ladder.deduction) &&
           onSameBoard(ladder, state);
}

Hint nextHint(const GameState& state, HintLadder& ladder) {
    if (!climbsOn(ladder, state)) {
        ladder.deduction.reset();
        ladder.rung = 0;
        ladder.board = state.play.board;
        ladder.marks = state.play.marks;
        ladder.history = state.round.history;
        std::variant<Hint, Deduction> first = firstHint(state, ladder.taught);
        if (Hint* hint = std::get_if<Hint>(&first)) {
            return std::move(*hint);
        }
        ladder.deduction = std::move(std::get<Deduction>(first));
    }
    return climb(ladder, state.round.puzzle.views);
}

}  // namespace

Outcome Game::showHint() {
    dismissHint();
    if (state_.play.phase != Phase::Playing) {
        return {};
    }
    Hint hint = nextHint(state_, looks_.ladder);
    looks_.hint = std::move(hint.marks);
    state_.round.hintUsed = true;
    return told(hint.message, hint.request);
}

Outcome Game::markHintCells() {
    dismissHint();
    const HintLadder& ladder = looks_.ladder;
    if (state_.play.phase != Phase::Playing || !ladder.deduction || ladder.rung != 3 ||
        !onSameBoard(ladder, state_)) {
        return {};
    }
    recordStep();
    for (const Cell cell : cellsConcluded(*ladder.deduction, Conclusion::Kind::kHoldsNobody)) {
        state_.play.marks.set(cell, true);
    }
    return {};
}

}  // namespace sorarito
