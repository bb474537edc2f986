// The digest of what a kept game holds: it moves with every
// change a game file would show, and stays for all the rest.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using Step = std::function<void(GameTest&)>;

// One row of the table: `before` runs ahead of the first readings, so only the effect of `step` is
// measured. `changes` is the expected outcome for the digest and for the kept game alike.
struct KeptChangeCase {
    std::string name;
    Step before;  // brings the game to where the step is taken
    Step step;
    bool changes;
};

// Names the case in the test's output.
void PrintTo(const KeptChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The placed person gives the later steps something to undo, clear, move or press on at (5, 8).
void playing(GameTest& t) {
    t.startStandardPuzzle();
    t.place(kPersonA, 5, 8);
}

void composing(GameTest& t) {
    t.game.enterCreateMode();
    t.place(kPersonA, 4, 4);
}

// The game as a file keeps it, its seconds aside.
std::optional<SavedGame> keptWithoutSeconds(const GameTest& t) {
    // A game that keeps nothing gives an empty optional, which still compares: two empty ones are
    // equal, and an empty one differs from a filled one.
    std::optional<SavedGame> kept = t.game.savedGame();
    if (kept) {
        // The digest is expected to ignore passing time, so the seconds must not count as a
        // difference here either; otherwise the Ticks case would contradict itself.
        kept->seconds = 0;
    }
    return kept;
}

class KeptChanges : public GameTest, public ::testing::WithParamInterface<KeptChangeCase> {};

const std::vector<KeptChangeCase> kCases = {
    {"APlacedPerson", playing, [](GameTest& t) { t.place(kPersonB, 8, 6); }, true},
    {"APersonMoved", playing, [](GameTest& t) { t.place(kPersonA, 8, 6); }, true},
    {"AMark", playing, [](GameTest& t) { t.markWithKey(2, 3); }, true},
    {"AClearedPerson", playing, [](GameTest& t) { t.clearWithKey(5, 8); }, true},
    {"AnUndo", playing, [](GameTest& t) { t.game.undo(); }, true},
    {"ARedo",
     [](GameTest& t) {
         playing(t);
         // The undo belongs to the preparation, as a redo needs an undone step to bring back.
         t.game.undo();
     },
     [](GameTest& t) { t.game.redo(); }, true},
    {"ANewStart", playing, [](GameTest& t) { t.startStandardPuzzle(); }, true},
    {"ASolve", playing,
     [](GameTest& t) {
         t.placeAll(kPuzzlePersons);
         t.game.checkAnswer();
     },
     true},
    {"TheFirstHint", playing, [](GameTest& t) { t.game.showHint(); }, true},
    {"TheAnswerShown", playing, [](GameTest& t) { t.game.showAnswer(); }, true},
    {"ComposingBegun", playing, [](GameTest& t) { t.game.enterCreateMode(); }, true},
    {"AMirrorComposed", composing, [](GameTest& t) { t.place(kSlashMirror, 2, 2); }, true},
    {"ALevelChosenWhileComposing", composing, [](GameTest& t) { t.game.chooseLevel(2); }, true},
    {"ACompositionStopped", composing, [](GameTest& t) { t.game.askToStopComposing(); }, true},
    {"AnotherGameResumed", playing,
     [](GameTest& t) {
         // Only the oldest undo step of the copy is altered, while the current board stays the
         // same, so the digest has to cover the history too. `front()` needs a step to exist,
         // which the person placed by `playing` provides.
         SavedGame other = *t.game.savedGame();
         other.history.undoable.front().board.set({1, 1}, kPersonC);
         t.game.resumeGame(other);
     },
     true},

    {"ThePointer", playing,
     [](GameTest& t) {
         t.game.pointAt(Cell{0, 3});
         t.game.pointAt(std::nullopt);
     },
     false},
    {"TheCursor", playing,
     [](GameTest& t) {
         walkCursorTo(t.game, {0, 5});
     },
     false},
    {"ASelection", playing, [](GameTest& t) { t.select(kPersonC); }, false},
    {"Ticks", playing,
     [](GameTest& t) {
         t.clock.now += 60;
         t.game.tick();
     },
     false},
    {"ASecondHint",
     [](GameTest& t) {
         playing(t);
         // The first hint is a kept change of its own, so it is taken before the readings and only
         // the second one is measured.
         t.game.showHint();
     },
     [](GameTest& t) { t.game.showHint(); }, false},
    {"APressOnAPerson", playing, [](GameTest& t) { t.place(kPersonB, 5, 8); }, false},
    {"AWrongCheck", playing, [](GameTest& t) { t.game.checkAnswer(); }, false},
    {"TheMarkMode", playing, [](GameTest& t) { t.game.toggleMarkMode(); }, false},
    {"TheConflictsOption", playing, [](GameTest& t) { t.game.setShowConflicts(true); }, false},
    {"TheOneAnswerOption", playing, [](GameTest& t) { t.game.setOnlyPuzzlesWithOneAnswer(true); },
     false},
    {"AnAnswerCount", playing, [](GameTest& t) { t.game.showAnswerCount(); }, false},
    {"ACopiedPuzzle", playing, [](GameTest& t) { t.game.copyPuzzle(); }, false},
    {"AHintDismissed",
     [](GameTest& t) {
         playing(t);
         t.game.showHint();
     },
     [](GameTest& t) { t.game.dismissHint(); }, false},
};

TEST_P(KeptChanges, MoveExactlyWhenTheKeptGameChanges) {
    const KeptChangeCase& c = GetParam();
    c.before(*this);
    // Both readings must come after `before` and ahead of `step`.
    const std::uint64_t digest = game.keptDigest();
    const std::optional<SavedGame> kept = keptWithoutSeconds(*this);
    c.step(*this);
    EXPECT_EQ(game.keptDigest() != digest, c.changes);
    // This checks the table against the kept game itself. If only the digest's expectation fails,
    // the digest is at fault; if this one fails, the row's `changes` does not match what the step
    // did.
    EXPECT_EQ(keptWithoutSeconds(*this) != kept, c.changes) << "the case itself is wrong";
    EXPECT_EQ(game.keptDigest(), game.keptDigest()) << "reading it changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Steps, KeptChanges, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeptChangeCase>& param) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores, so a new row's name has to follow that.
                             return param.param.name;
                         });

using LookingAround = GameTest;

// A minute of the pointer over the board, the cursor, the palette and the
// clock's ticks every 200 ms, a hint's marks on the board at first: the game
// state changes in its seconds alone, and the kept game not at all.
TEST_F(LookingAround, AScriptedMinuteChangesNothingKept) {
    playing(*this);
    // The hint comes ahead of the readings because showing it changes the kept game.
    game.showHint();
    const std::uint64_t digest = game.keptDigest();
    const std::optional<SavedGame> kept = keptWithoutSeconds(*this);
    // A copy taken before the loop, to be compared with the state after it.
    GameState expected = state();
    constexpr std::array kArrows = {Key::Up, Key::Right, Key::Down, Key::Left};
    constexpr int kTicks = 300;
    for (int tick = 1; tick <= kTicks; ++tick) {
        const auto n = static_cast<std::size_t>(tick);
        // Every fifth tick takes the pointer off the board; the others walk through the viewing
        // cells, wrapping at the end.
        game.pointAt(tick % 5 == 0 ? std::nullopt
                                   : std::optional(kViewingCells[n % kViewingCells.size()]));
        // Each arrow holds for three ticks: ticks 3 to 5 give 1, Right, ticks 6 to 8 give 2, Down,
        // and tick 12 gives 4 % 4 = 0, Up again.
        game.pressKey(kArrows[n / 3 % kArrows.size()]);
        select(static_cast<CellCode>(kPersonA + tick % kPersonCount));
        // Computed from the tick rather than summed, so rounding errors do not build up; the last
        // tick gives 300 * 0.2 = 60 seconds.
        clock.now = tick * 0.2;
        game.tick();
    }
    EXPECT_EQ(game.keptDigest(), digest);
    EXPECT_EQ(keptWithoutSeconds(*this), kept);
    expected.round.elapsedSeconds = 60;
    EXPECT_EQ(state(), expected);
    // Without this, the equalities above would also hold for a script whose input never reached
    // the game.
    EXPECT_NE(looks(), ScreenLooks{}) << "the script changed no looks";
}

}  // namespace
}  // namespace sorarito::testing
