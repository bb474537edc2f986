#include "engine/answer_count.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "engine/cell_set.h"
#include "engine/puzzle.h"
#include "engine/sight_lines.h"

namespace sorarito {

namespace {

// Some persons placed, the others not yet. `allowed` and `taken` carry what
// the placed persons demand of the others (see placed()), so every full
// placement reached gives the views counted for; each is still confirmed by
// tracing its views.
struct Partial {
    std::array<CellSet, kPersonCount> allowed{};  // per person not yet placed
    std::array<int, kPersonCount> bitOfPerson{};  // per person placed
    unsigned placed = 0;                          // bit p for the person with code p + 1
    CellSet taken = 0;                            // cells no further person may stand on
};

class AnswerCounter {
  public:
    AnswerCounter(const Board& mirrors, const Views& views, int limit)
        : board_(withoutPersons(mirrors)),
          views_(views),
          lines_(sightLinesThrough(board_)),
          limit_(limit) {}

    int count() {
        if (limit_ <= 0 ||
            std::any_of(views_.begin(), views_.end(), [](CellCode v) { return v > kPersonE; })) {
            return 0;
        }
        extend(start());
        return found_;
    }

    // The board of the first answer count() found.
    const std::optional<Board>& firstAnswer() const { return firstAnswer_; }

  private:
    // A person stands on a free cell, on no line that sees nobody, and on
    // every line that sees it.
    Partial start() const {
        CellSet free = 0;
        for (int bit = 0; bit < kInnerCellCount; ++bit) {
            if (board_.at(cellOfBit(bit)) == kEmpty) {
                free |= CellSet{1} << bit;
            }
        }
        Partial partial;
        partial.allowed.fill(free);
        for (std::size_t i = 0; i < kViewCount; ++i) {
            if (views_[i] == kEmpty) {
                for (CellSet& cells : partial.allowed) {
                    cells &= ~lines_.crossed[i];
                }
            } else {
                partial.allowed[views_[i] - 1u] &= lines_.crossed[i];
            }
        }
        return partial;
    }

    // Places the person with the fewest cells left first, so that a dead
    // end shows as early as possible.
    void extend(const Partial& partial) {
        if (partial.placed == (1u << kPersonCount) - 1) {
            confirm(partial);
            return;
        }
        int person = -1;
        CellSet options = 0;
        for (int p = 0; p < kPersonCount; ++p) {
            const CellSet left = partial.allowed[static_cast<std::size_t>(p)] & ~partial.taken;
            if ((partial.placed >> p & 1) == 0 &&
                (person < 0 || std::popcount(left) < std::popcount(options))) {
                person = p;
                options = left;
            }
        }
        for (; options != 0 && found_ < limit_; options &= options - 1) {
            extend(placed(partial, person, std::countr_zero(options)));
        }
    }

    // On each line through the new person's cell, the person the line sees
    // is met first: if that is the new person, nobody may stand in front of
    // it; otherwise the one seen must stand in front of it. (If the one seen
    // is placed already, it does: the cells in front of it are taken.)
    Partial placed(const Partial& partial, int person, int bit) const {
        Partial next = partial;
        next.placed |= 1u << person;
        next.bitOfPerson[static_cast<std::size_t>(person)] = bit;
        next.taken |= CellSet{1} << bit;
        for (std::size_t i = 0; i < kViewCount; ++i) {
            if ((lines_.crossed[i] >> bit & 1) == 0) {
                continue;
            }
            const CellSet inFront = lines_.metBefore[i][static_cast<std::size_t>(bit)];
            const int seen = views_[i] - 1;  // never nobody: such lines are left out
            if (seen == person) {
                next.taken |= inFront;
            } else {
                next.allowed[static_cast<std::size_t>(seen)] &= inFront;
            }
        }
        return next;
    }

    // Counts a full placement that gives the views.
    void confirm(const Partial& partial) {
        Board board = board_;
        for (int p = 0; p < kPersonCount; ++p) {
            board.set(cellOfBit(partial.bitOfPerson[static_cast<std::size_t>(p)]),
                      static_cast<CellCode>(kPersonA + p));
        }
        if (views(board) != views_) {
            return;
        }
        if (found_ == 0) {
            firstAnswer_ = board;
        }
        ++found_;
    }

    const Board board_;
    const Views& views_;
    const SightLines lines_;
    const int limit_;
    int found_ = 0;
    std::optional<Board> firstAnswer_;
};

}  // namespace

int countAnswers(const Board& mirrors, const Views& views, int limit) {
    return AnswerCounter(mirrors, views, limit).count();
}

std::optional<Board> findAnswer(const Board& mirrors, const Views& views) {
    AnswerCounter counter(mirrors, views, 1);
    counter.count();
    return counter.firstAnswer();
}

}  // namespace sorarito
