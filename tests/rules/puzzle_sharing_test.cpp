// Copying the shown puzzle's ID and starting a puzzle from a pasted one.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using CopyPuzzle = GameTest;
using PastePuzzle = GameTest;

// The message a paste of anything but an ID must send, built once so that whole message lists can
// be compared with it.
const GameMessage kUnreadable{UnreadablePuzzle{}};

// Persons are set after mirrors, so a person given a mirror's cell would replace it. The lists
// handed in must therefore not share a cell.
Board laidOut(const std::vector<Placement>& mirrors, const std::vector<Placement>& persons) {
    Board board;
    for (const std::vector<Placement>* placements : {&mirrors, &persons}) {
        for (const Placement& p : *placements) {
            board.set({p.x, p.y}, p.code);
        }
    }
    return board;
}

// The ID of the fixture's standard puzzle, as a start publishes it.
std::string standardId() {
    // Built without a game, so it is a yardstick apart from the copy and paste under test.
    return puzzleId(publish(laidOut(kPuzzleMirrors, kPuzzlePersons)));
}

// Before the first puzzle the request is passed over in silence: neither an ID nor a message
// reaches the shell.
TEST_F(CopyPuzzle, InIdleCopiesNothing) {
    game.copyPuzzle();
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(CopyPuzzle, WhilePlayingAndAfterTheSolveCopiesTheShownPuzzle) {
    startStandardPuzzle();
    // A person placed by the player must not find its way into the ID, which comes from the puzzle
    // and not from the board in play.
    place(kPersonB, 7, 7);
    const WholeGame before = whole();
    game.copyPuzzle();
    EXPECT_EQ(shell.copied, std::vector<std::string>{standardId()});
    EXPECT_EQ(whole(), before);

    // This also takes "Ｂ" from (7, 7) to its own cell, as a person stands in one cell at most.
    // Were it left there, the check would not solve the puzzle.
    placeAll(kPuzzlePersons);
    game.checkAnswer();
    ASSERT_EQ(state().play.phase, Phase::Solved);
    game.copyPuzzle();
    // The shell keeps each copied ID, so the second copy adds an equal one to the first.
    EXPECT_EQ(shell.copied, (std::vector<std::string>{standardId(), standardId()}));
    EXPECT_EQ(shell.messages().size(), 1u);  // the congratulation alone
}

TEST_F(CopyPuzzle, WhileComposingCopiesTheCompositionAsItWouldBePublished) {
    game.enterCreateMode();
    placeAll(kPuzzleMirrors);
    placeAll(kPuzzlePersons);
    place(kSlashMirror, 8, 8);
    press(8, 8, kRight);  // a mirror taken away again
    // Drops what composing itself sent to the shell, so that the expectations below see the copy
    // alone.
    shell.calls.clear();
    const WholeGame before = whole();
    game.copyPuzzle();

    EXPECT_EQ(shell.copied, std::vector<std::string>{standardId()});
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_EQ(whole(), before);
}

// A composition lacking a person has no ID to give. The refusal is one message, and the
// composition stays open to be completed.
TEST_F(CopyPuzzle, WhileComposingWithAPersonMissingRefusesAsTheFinishDoes) {
    game.enterCreateMode();
    placeAll(kPuzzleMirrors);
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonE) {
            place(p.code, p.x, p.y);
        }
    }
    shell.calls.clear();
    const WholeGame before = whole();
    game.copyPuzzle();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{ComposeMissingPerson{}});
    EXPECT_TRUE(shell.copied.empty());
    EXPECT_EQ(whole(), before);
}

// The paste and a start of the same puzzle, from the same game, leave the same
// game behind; only the answer on the puzzle's board may be another one.
TEST_F(PastePuzzle, AValidIdStartsItsPuzzleAsAStartDoes) {
    clock.now = 100.0;
    startPuzzle(kOneAnswerMirrors, kOneAnswerPersons);
    // A placement, its undo and a key press leave traces of play behind, and the tick at 160 shows
    // 60 seconds. The paste must treat all of this just as a start does.
    place(kPersonC, 2, 2);
    game.undo();
    game.pressKey(Key::Right);
    clock.now = 160.0;
    game.tick();
    clock.now = 200.0;
    // The copy is taken before either game starts the new puzzle, so both begin from the same
    // state at the same time, 200.
    PresentedGame started = game;
    random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);
    started.startPuzzle();
    shell.calls.clear();

    EXPECT_TRUE(game.pastePuzzle(standardId()));
    EXPECT_TRUE(shell.calls.empty());
    WholeGame expected = started.whole();
    // An ID does not settle which answer stands on the board: "Ｄ" at (1, 5) and at (1, 8) give the
    // same views. The board is therefore left out of the comparison here, and its mirrors are
    // checked on their own below.
    expected.state.round.puzzle.board = state().round.puzzle.board;
    EXPECT_EQ(whole(), expected);
    EXPECT_EQ(withoutPersons(state().round.puzzle.board), laidOut(kPuzzleMirrors, {}));
    // 0.4 seconds after both starts the clocks still show 0. A clock still counting from the first
    // start, at 100, would show 100.
    clock.now = 200.4;
    game.tick();
    started.tick();
    EXPECT_EQ(game.screen(), started.screen());
    EXPECT_EQ(game.screen().clockSeconds, 0);
}

TEST_F(PastePuzzle, APastedPuzzleIsSolvedAndTimedLikeAnyOther) {
    clock.now = 50.0;
    ASSERT_TRUE(game.pastePuzzle(puzzleId(publish(laidOut(kOneAnswerMirrors, kOneAnswerPersons)))));
    // Pasted at 50 and checked at 80, the puzzle counts as solved in 30 seconds, in the message
    // and in the results alike.
    clock.now = 80.0;
    game.tick();
    placeAll(kOneAnswerPersons);
    game.checkAnswer();

    EXPECT_EQ(state().play.phase, Phase::Solved);
    // The order matters: the congratulation comes first, then the results.
    ASSERT_EQ(shell.calls.size(), 2u);
    EXPECT_EQ(shell.calls[0].message, GameMessage{Solved{30}});
    EXPECT_EQ(shell.calls[1].kind, ShellCall::Kind::Results);
    EXPECT_EQ(shell.calls[1].newTime, 30);
    EXPECT_EQ(shell.calls[1].level, 0);
}

TEST_F(PastePuzzle, TheLevelFollowsTheNumberOfMirrors) {
    // Each case changes the level the one before left.
    const struct {
        int mirrors;
        // The cases touch both sides of each boundary: 7 mirrors are level 0, 8 and 12 are level
        // 1, 13 is level 2.
        int level;
    } cases[] = {{13, 2}, {7, 0}, {20, 2}, {8, 1}, {0, 0}, {12, 1}};
    for (const auto& c : cases) {
        // Mirrors in rows 1-3, persons on the diagonal above them.
        Board board;
        for (int m = 0; m < c.mirrors; ++m) {
            // Fills a row of eight before the next: m = 7 gives (8, 1), m = 8 gives (1, 2), and m
            // = 19, the last of twenty, gives (4, 3).
            board.set({m % 8 + 1, m / 8 + 1}, kSlashMirror);
        }
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            // Runs from (1, 4) to (5, 8), clear of the mirrors however many there are.
            board.set({person, person + 3}, person);
        }
        ASSERT_TRUE(game.pastePuzzle(puzzleId(publish(board)))) << c.mirrors << " mirrors";
        EXPECT_EQ(state().options.level, c.level) << c.mirrors << " mirrors";
        EXPECT_EQ(game.screen().level, c.level) << c.mirrors << " mirrors";
    }
}

TEST_F(PastePuzzle, WhiteSpaceAroundTheIdIsPassedOver) {
    // U+3000 is the ideographic space, which takes several bytes in UTF-8, so passing over ASCII
    // white space alone would not be enough.
    for (const std::string& around : {std::string(" "), std::string("\t\r\n"),
                                      std::string("\u3000"), std::string(" \u3000\n ")}) {
        SCOPED_TRACE(::testing::PrintToString(around));
        // Another puzzle comes first in each round. Otherwise the ID check below could pass on the
        // puzzle left by the round before.
        startPuzzle(kOneAnswerMirrors, kOneAnswerPersons);
        EXPECT_TRUE(game.pastePuzzle(around + standardId() + around));
        EXPECT_EQ(state().play.phase, Phase::Playing);
        EXPECT_EQ(puzzleId(state().round.puzzle), standardId());
    }
}

struct UnreadableCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the text,
// which may be a megabyte long.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

// Works on its own copy of the text; `at` must lie inside it.
std::string withCharacter(std::string text, std::size_t at, char c) {
    text[at] = c;
    return text;
}

class PasteUnreadable : public GameTest, public ::testing::WithParamInterface<UnreadableCase> {};

// A paste of anything but an ID tells so and leaves the game as it was, in
// every phase but composing, where it is silent.
TEST_P(PasteUnreadable, TellsSoAndChangesNothing) {
    const std::string& text = GetParam().text;
    EXPECT_FALSE(game.pastePuzzle(text));
    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{kUnreadable});
    // Nothing has been started yet, so the game must still equal a newly made one.
    EXPECT_EQ(whole(), WholeGame{});

    startStandardPuzzle();
    place(kPersonB, 7, 7);
    shell.calls.clear();
    const WholeGame playing = whole();
    EXPECT_FALSE(game.pastePuzzle(text));
    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{kUnreadable});
    EXPECT_EQ(whole(), playing);

    // While composing, the same text gets no message at all, and the unfinished composition must
    // survive it.
    game.enterCreateMode();
    place(kSlashMirror, 3, 3);
    shell.calls.clear();
    const WholeGame composing = whole();
    EXPECT_FALSE(game.pastePuzzle(text));
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(whole(), composing);
}

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores. The changed character must differ from the one the ID has at index 12, or the text
// would still be valid. The last case is an ID made by `puzzleId` itself, refused for its puzzle
// and not for its spelling.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteUnreadable,
    ::testing::Values(UnreadableCase{"Nothing", ""}, UnreadableCase{"WhiteSpaceAlone", " \t\n"},
                      UnreadableCase{"Words", "この文字列"},
                      UnreadableCase{"OneCharacterChanged", withCharacter(standardId(), 12, '-')},
                      UnreadableCase{"SpaceInside", withCharacter(standardId(), 12, ' ')},
                      UnreadableCase{"TwoIds", standardId() + " " + standardId()},
                      UnreadableCase{"AMegabyte", std::string(1 << 20, 'S')},
                      // Without mirrors every inner cell is on some line, and all see nobody.
                      UnreadableCase{"NoPlacementGivesTheViews", puzzleId(Puzzle{})}),
    [](const ::testing::TestParamInfo<UnreadableCase>& param) { return param.param.name; });

// Composing outranks the text: even a readable ID is refused without a word, so a paste cannot
// wipe out a composition.
TEST_F(PastePuzzle, AValidIdWhileComposingDoesNothing) {
    game.enterCreateMode();
    place(kBackslashMirror, 2, 5);
    place(kPersonA, 6, 6);
    shell.calls.clear();
    const WholeGame before = whole();
    EXPECT_FALSE(game.pastePuzzle(standardId()));
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(whole(), before);
}

}  // namespace
}  // namespace sorarito::testing
