/*
 * Draws conclusions from a Knowledge without changing it; applying them is left to the caller. The
 * techniques combine the cells each person may hold with the cells each line crosses, using one
 * bit per cell or per viewing cell. Each deduction is built in a Draft, which drops what the
 * knowledge already holds, so a technique with nothing new to say returns an empty vector. All
 * deductions of one call start from the same state, so two of them may conclude the same thing.
 */
#include "engine/techniques.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace sorarito {

namespace {

using Kind = Conclusion::Kind;

// The viewing cells, one bit each in the order of kViewingCells.
using ViewSet = std::uint32_t;

// `who` may be kEmpty, which gives the blank views.
ViewSet viewsShowing(const Views& views, CellCode who) {
    ViewSet showing = 0;
    for (std::size_t i = 0; i < kViewCount; ++i) {
        if (views[i] == who) {
            showing |= ViewSet{1} << i;
        }
    }
    return showing;
}

template <typename Visit>
void forEachView(ViewSet views, Visit visit) {
    // Clearing the lowest set bit each round visits the views in the order of kViewingCells and
    // ends before countr_zero() would meet a zero.
    for (; views != 0; views &= views - 1) {
        visit(static_cast<std::size_t>(std::countr_zero(views)));
    }
}

// Of `cells`, the one line `view` meets first; `cells` lies on the line and
// is not empty.
int firstAlong(const SightLines& lines, std::size_t view, CellSet cells) {
    int first = -1;
    forEachCell(cells, [&](int bit) {
        // The first cell is the one with no other member of `cells` ahead of it. An empty set
        // would give -1, which callers use as an index or a shift, so they test for that
        // beforehand.
        if ((lines.metBefore[view][static_cast<std::size_t>(bit)] & cells) == 0) {
            first = bit;
        }
    });
    return first;
}

// Where the lines of `views` meet, persons ignored.
CellSet meetingOf(const SightLines& lines, ViewSet views) {
    // Starting from all cells makes the meeting of no lines the whole grid.
    CellSet meeting = kAllInnerCells;
    forEachView(views, [&](std::size_t view) { meeting &= lines.crossed[view]; });
    return meeting;
}

// Of `views`, one viewing cell per line: of two ends of one line, the first
// in the order of kViewingCells.
ViewSet oneEndPerLine(const SightLines& lines, ViewSet views) {
    ViewSet ends = 0;
    forEachView(views, [&](std::size_t view) {
        // Both ends of a line cross the same cells, so dropping one does not change the meeting.
        // On a row without mirrors, views 0 and 8 are such a pair: 0 is kept, and 8 is skipped
        // because its other end is already in `ends`.
        if ((ends >> lines.otherEnd[view] & 1) == 0) {
            ends |= ViewSet{1} << view;
        }
    });
    return ends;
}

// The fewest of the lines `candidates` whose meeting leaves `target` of
// `places`, as all of them do: one line or two when so few do, the first
// found; else all of them. (Of generated puzzles, practically none needs
// three lines.)
ViewSet decidingLines(const SightLines& lines, ViewSet candidates, CellSet places, CellSet target) {
    const auto decides = [&](ViewSet subset) {
        // Only `places` matter: the chosen lines may also meet elsewhere, in cells the person is
        // already known not to hold.
        return (meetingOf(lines, subset) & places) == target;
    };
    const auto lowest = [](ViewSet views) { return ViewSet{1} << std::countr_zero(views); };
    for (ViewSet one = candidates; one != 0; one &= one - 1) {
        if (decides(lowest(one))) {
            return lowest(one);
        }
    }
    for (ViewSet first = candidates; first != 0; first &= first - 1) {
        // `second` runs over the bits above `first`, so each pair is tried once.
        for (ViewSet second = first & (first - 1); second != 0; second &= second - 1) {
            const ViewSet two = lowest(first) | lowest(second);
            if (decides(two)) {
                return two;
            }
        }
    }
    return candidates;
}

// One deduction as it is made: it keeps the conclusions that are news to
// the knowledge it is made from.
class Draft {
  public:
    // The draft keeps a reference, so the knowledge must outlive it.
    Draft(const Knowledge& knowledge, Technique technique) : knowledge_(knowledge) {
        deduction_.technique = technique;
    }

    void conclude(Kind kind, int bit, CellCode person = kEmpty) {
        const Conclusion conclusion{kind, cellOfBit(bit), person};
        // News is judged against the knowledge, not against this draft, so concluding the same
        // thing twice here would list it twice.
        if (knowledge_.isNews(conclusion)) {
            deduction_.conclusions.push_back(conclusion);
        }
    }
    void concludeCannotHold(CellCode person, CellSet cells) {
        forEachCell(cells, [&](int bit) { conclude(Kind::kCannotHold, bit, person); });
    }
    std::size_t concluded() const { return deduction_.conclusions.size(); }

    void restOnView(std::size_t view) { deduction_.viewingCells.push_back(kViewingCells[view]); }
    void restOnViews(ViewSet views) {
        forEachView(views, [&](std::size_t view) { restOnView(view); });
    }
    void restOnCell(int bit) { deduction_.innerCells.push_back(cellOfBit(bit)); }
    void nameDecidingLines(ViewSet deciding, int showingPerson) {
        forEachView(deciding, [&](std::size_t view) {
            deduction_.decidingViewingCells.push_back(kViewingCells[view]);
        });
        deduction_.viewingCellsShowingPerson = showingPerson;
    }

    // Adds the deduction to `found` when it concludes anything.
    void addTo(std::vector<Deduction>& found) && {
        // The deduction is moved out, which is why the method takes an rvalue: a draft is spent
        // after this call.
        if (!deduction_.conclusions.empty()) {
            found.push_back(std::move(deduction_));
        }
    }

  private:
    const Knowledge& knowledge_;
    Deduction deduction_;
};

}  // namespace

std::vector<Deduction> nobodySeen(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    const CellSet someone = knowledge.cellsThatMayHoldSomeone();
    forEachView(viewsShowing(knowledge.views(), kEmpty), [&](std::size_t view) {
        Draft draft(knowledge, Technique::kNobodySeen);
        draft.restOnView(view);
        forEachCell(knowledge.lines().crossed[view] & someone,
                    [&](int bit) { draft.conclude(Kind::kHoldsNobody, bit); });
        std::move(draft).addTo(found);
    });
    return found;
}

std::vector<Deduction> seenFirst(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    const SightLines& lines = knowledge.lines();
    const CellSet someone = knowledge.cellsThatMayHoldSomeone();
    // Cells that can no longer be empty, so somebody stands there even if it is not yet known who.
    const CellSet occupied = ~knowledge.cellsThatMayHold(kEmpty);
    for (std::size_t view = 0; view < kViewCount; ++view) {
        const CellCode person = knowledge.views()[view];
        if (!isPerson(person)) {
            continue;
        }
        const CellSet line = lines.crossed[view];
        const CellSet places = knowledge.cellsThatMayHold(person);
        Draft draft(knowledge, Technique::kSeenFirst);
        draft.restOnView(view);
        if ((places & line) == 0) {
            // The view cannot be met: the person can stand nowhere.
            draft.concludeCannotHold(person, places);
            std::move(draft).addTo(found);
            continue;
        }
        // Say the line crosses a, b, c, d and the person may stand on c or d. Anybody on a or b
        // would be seen instead, so both hold nobody; c may hold this person or nobody, but no
        // other person, who would hide d.
        const int first = firstAlong(lines, view, places & line);
        forEachCell(lines.metBefore[view][static_cast<std::size_t>(first)] & someone,
                    [&](int bit) { draft.conclude(Kind::kHoldsNobody, bit); });
        for (CellCode other = kPersonA; other <= kPersonE; ++other) {
            if (other != person) {
                draft.conclude(Kind::kCannotHold, first, other);
            }
        }
        if ((line & occupied) != 0) {
            // The line ends at this cell at the latest, so the person seen stands on it or ahead
            // of it. The blocker's own cell is left out of `behind`, since the person may be the
            // blocker.
            const int blocker = firstAlong(lines, view, line & occupied);
            const CellSet behind = line &
                                   ~lines.metBefore[view][static_cast<std::size_t>(blocker)] &
                                   ~(CellSet{1} << blocker);
            const std::size_t before = draft.concluded();
            draft.concludeCannotHold(person, places & behind);
            // The blocker is named as a ground only if it ruled something out.
            if (draft.concluded() != before) {
                draft.restOnCell(blocker);
            }
        }
        // With a single view, places off its line go here; with two or more, crossingLines()
        // removes them.
        if (std::popcount(viewsShowing(knowledge.views(), person)) == 1) {
            draft.concludeCannotHold(person, places & ~line);
        }
        std::move(draft).addTo(found);
    }
    return found;
}

std::vector<Deduction> onlyPlaceLeft(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        const CellSet places = knowledge.cellsThatMayHold(person);
        // No place at all is a contradiction already, and there is nothing to conclude from it.
        if (places == 0) {
            continue;
        }
        Draft draft(knowledge, Technique::kOnlyPlaceLeft);
        // A viewing cell whose line has one place left names the reason best.
        forEachView(viewsShowing(knowledge.views(), person), [&](std::size_t view) {
            const CellSet onLine = places & knowledge.lines().crossed[view];
            // The person is seen along this line, so its one remaining place must be theirs, even
            // if other places remain off the line. The test on concluded() stops at the first view
            // that yields news.
            if (draft.concluded() == 0 && std::popcount(onLine) == 1) {
                draft.conclude(Kind::kHoldsPerson, std::countr_zero(onLine), person);
                if (draft.concluded() != 0) {
                    draft.restOnView(view);
                }
            }
        });
        // Without such a line, the person's last place in the whole grid decides, and no viewing
        // cell is named.
        if (draft.concluded() == 0 && std::popcount(places) == 1) {
            draft.conclude(Kind::kHoldsPerson, std::countr_zero(places), person);
        }
        std::move(draft).addTo(found);
    }
    return found;
}

std::vector<Deduction> crossingLines(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    const SightLines& lines = knowledge.lines();
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        const ViewSet showing = viewsShowing(knowledge.views(), person);
        if (std::popcount(showing) < 2) {
            continue;
        }
        const CellSet places = knowledge.cellsThatMayHold(person);
        const CellSet meeting = meetingOf(lines, showing);
        Draft draft(knowledge, Technique::kCrossingLines);
        draft.restOnViews(showing);
        // The person stands on every line that shows them, hence where these lines meet. If no
        // place is left there, the other branch rules out all their places, which amounts to a
        // contradiction.
        if (std::popcount(places & meeting) == 1) {
            draft.conclude(Kind::kHoldsPerson, std::countr_zero(places & meeting), person);
        } else {
            draft.concludeCannotHold(person, places & ~meeting);
        }
        // The search takes one end per line, while the count covers all viewing cells showing the
        // person: three of them, two being ends of one line, give a count of 3 but at most two
        // deciding lines.
        draft.nameDecidingLines(
            decidingLines(lines, oneEndPerLine(lines, showing), places, places & meeting),
            std::popcount(showing));
        std::move(draft).addTo(found);
    }
    return found;
}

std::vector<Deduction> hiddenPerson(const Knowledge& knowledge) {
    std::vector<Deduction> found;
    const SightLines& lines = knowledge.lines();
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        // Only a person no view shows can be hidden; once placed, there is nothing left to find.
        if (viewsShowing(knowledge.views(), person) != 0 || knowledge.placeOf(person)) {
            continue;
        }
        // Each cell is tested by supposing the person stands there. Every line across it must then
        // meet somebody else first, or its view would show this person.
        forEachCell(knowledge.cellsThatMayHold(person), [&](int bit) {
            // Where, in front of this cell, each person seen across it must
            // stand, and the lines that demand it.
            std::array<CellSet, kPersonE + 1> inFront;
            inFront.fill(kAllInnerCells);
            std::array<ViewSet, kPersonE + 1> demanding{};
            for (std::size_t view = 0; view < kViewCount; ++view) {
                if (contains(lines.crossed[view], bit)) {
                    const CellCode seen = knowledge.views()[view];
                    // One person seen on several lines stands in a single cell, so the demands are
                    // intersected. If one line needs them on a or b and another on b or c, only b
                    // will do.
                    inFront[seen] &= lines.metBefore[view][static_cast<std::size_t>(bit)];
                    demanding[seen] |= ViewSet{1} << view;
                }
            }
            for (CellCode seen = kEmpty; seen <= kPersonE; ++seen) {
                // Nobody can stand in front on a blank line.
                const CellSet blockers = seen == kEmpty ? 0 : knowledge.cellsThatMayHold(seen);
                // Without the test on `demanding`, the empty blockers of kEmpty would rule out
                // cells that no blank line crosses.
                if (demanding[seen] != 0 && (inFront[seen] & blockers) == 0) {
                    Draft draft(knowledge, Technique::kHiddenPerson);
                    draft.restOnViews(demanding[seen]);
                    draft.conclude(Kind::kCannotHold, bit, person);
                    std::move(draft).addTo(found);
                    // This leaves the visit of one cell only: the first reason found is enough for
                    // it, and the next cell follows.
                    return;
                }
            }
        });
    }
    return found;
}

}  // namespace sorarito
