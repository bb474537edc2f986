// The hint of "ヒント": the placed persons' mistakes, the next placement and
// what it rests on, a placement of one answer when nothing is forced, and a
// solved board; its frame and lit lines until the next press, key or command.
// Neither the hint nor the reveal of "答えを見る" works outside play.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "engine/random_source.h"
#include "engine/techniques.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"
#include "tests/rules/lit_cells.h"

namespace sorarito::testing {
namespace {

using Hint = GameTest;

// The cell a hint frames: the one it names, none when the board is solved.
std::optional<Cell> namedCell(const GameMessage& hint) {
    return std::visit(
        [](const auto& message) -> std::optional<Cell> {
            if constexpr (requires { message.cell; }) {
                return message.cell;
            }
            return std::nullopt;
        },
        hint);
}

// The rungs shown from here on, each with what the board shows with it.
struct Rung {
    GameMessage message;
    std::optional<Cell> frame;
    std::vector<Cell> outlined;
};

std::vector<Cell> outlinedCells(const GameScreen& screen) {
    std::vector<Cell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (screen.hintOutlined[static_cast<std::size_t>(i)]) {
            cells.push_back(cellAt(i));
        }
    }
    return cells;
}

Rung nextRung(GameTest& test) {
    test.game.showHint();
    const GameScreen screen = test.game.screen();
    return {test.shell.messages().back(), screen.hintFrame, outlinedCells(screen)};
}

void startStandard(GameTest& test) {
    test.startStandardPuzzle();
}
void startFourAnswers(GameTest& test) {
    test.startPuzzle(kFourAnswersMirrors, kFourAnswersPersons);
}

struct HintCase {
    const char* name;
    void (*start)(GameTest&);
    std::vector<Placement> placements;  // in this order
    bool undoTheLast;
    GameMessage hint;
    std::vector<Cell> lit;  // the viewing cells whose lines of sight light up
};

void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintCases : public GameTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintCases, TellsFramesAndLightsWithoutPlacingAnyone) {
    GetParam().start(*this);
    placeAll(GetParam().placements);
    if (GetParam().undoTheLast) {
        game.undo();
    }
    ASSERT_TRUE(shell.calls.empty());
    const WholeGame before = whole();
    game.showHint();

    EXPECT_EQ(shell.messages(), std::vector<GameMessage>{GetParam().hint});
    EXPECT_EQ(game.screen().hintFrame, namedCell(GetParam().hint));
    EXPECT_EQ(litCells(game.screen()), linesOf(state().play.board, GetParam().lit));
    EXPECT_EQ(state().play, before.state.play);
    EXPECT_EQ(state().round.history, before.state.round.history);
    EXPECT_TRUE(state().round.hintUsed);
    EXPECT_TRUE(game.screen().clockRunning);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintCases,
                         ::testing::Values(
                             // Rows 3 and 7 are seen by nobody from the left, so nobody stands in
                             // them.
                             HintCase{"APersonWhereNoAnswerPutsIt",
                                      startStandard,
                                      {{8, 6, kPersonB}, {2, 3, kPersonA}},
                                      false,
                                      HintNotThere{kPersonA, {2, 3}},
                                      {}},
                             HintCase{"TheFirstPlacedOfTwoWhereNoAnswerPutsThem",
                                      startStandard,
                                      {{2, 7, kPersonD}, {4, 3, kPersonC}},
                                      false,
                                      HintNotThere{kPersonD, {2, 7}},
                                      {}},
                             HintCase{"TwoThatAgreeAloneButNotTogether",
                                      startFourAnswers,
                                      {{3, 4, kPersonC}, {4, 3, kPersonD}},
                                      false,
                                      HintIncompatible{kPersonD, {4, 3}},
                                      {}},
                             HintCase{"TheSameTwoTheOtherWayRound",
                                      startFourAnswers,
                                      {{4, 3, kPersonD}, {3, 4, kPersonC}},
                                      false,
                                      HintIncompatible{kPersonC, {3, 4}},
                                      {}},
                             // "Ａ" is placed last, but agrees with either of the two.
                             HintCase{"APlacementAfterTheClashIsNotNamed",
                                      startFourAnswers,
                                      {{3, 4, kPersonC}, {4, 3, kPersonD}, {7, 6, kPersonA}},
                                      false,
                                      HintIncompatible{kPersonD, {4, 3}},
                                      {}},
                             // "Ｃ" was moved last, and the move undone: "Ｄ" stands where it was
                             // put after "Ｃ".
                             HintCase{"AnUndoneMoveDoesNotCount",
                                      startFourAnswers,
                                      {{3, 4, kPersonC}, {4, 3, kPersonD}, {3, 3, kPersonC}},
                                      true,
                                      HintIncompatible{kPersonD, {4, 3}},
                                      {}},
                             HintCase{"AllFivePlacedAndTheViewsAgree",
                                      startStandard,
                                      kPuzzlePersons,
                                      false,
                                      HintAlreadySolved{},
                                      {}},
                             // The views agree, but for "Ｄ" in (1, 8) instead of (1, 5).
                             HintCase{"TheOtherAnswerOfTheStandardPuzzle",
                                      startStandard,
                                      {{5, 8, kPersonA},
                                       {8, 6, kPersonB},
                                       {5, 2, kPersonC},
                                       {1, 8, kPersonD},
                                       {3, 1, kPersonE}},
                                      false,
                                      HintAlreadySolved{},
                                      {}},
                             // "Ｂ" in (8, 7) changes four views: no answer puts "Ｂ" there.
                             HintCase{"AllFivePlacedAndAViewDiffers",
                                      startStandard,
                                      {{5, 8, kPersonA},
                                       {8, 7, kPersonB},
                                       {5, 2, kPersonC},
                                       {1, 5, kPersonD},
                                       {3, 1, kPersonE}},
                                      false,
                                      HintNotThere{kPersonB, {8, 7}},
                                      {}}),
                         [](const auto& testCase) { return testCase.param.name; });

// Only "Ｄ" is left, and it may stand in (1, 5) or in (1, 8).
// The hints first teach what the views tell, marking as they go.
TEST_F(Hint, WithNothingForcedNamesAPlacementOfAnAnswer) {
    startStandardPuzzle();
    placeAllBut(kPuzzlePersons, kPersonD);
    GameMessage told;
    for (int hint = 0; hint < 100; ++hint) {
        told = nextRung(*this).message;
        if (std::holds_alternative<HintOneOfSeveralAnswers>(told)) {
            break;
        }
    }
    const auto* hint = std::get_if<HintOneOfSeveralAnswers>(&told);
    ASSERT_NE(hint, nullptr) << ::testing::PrintToString(told);
    EXPECT_EQ(hint->person, kPersonD);
    ASSERT_TRUE(hint->cell == (Cell{1, 5}) || hint->cell == (Cell{1, 8}))
        << ::testing::PrintToString(hint->cell);
    EXPECT_EQ(game.screen().hintFrame, hint->cell);
    EXPECT_TRUE(litCells(game.screen()).empty());
    EXPECT_EQ(onBoard(hint->cell.x, hint->cell.y), kEmpty);

    place(kPersonD, hint->cell.x, hint->cell.y);
    EXPECT_EQ(differingViews(state().play.board, state().round.puzzle.views), 0);
}

// On the one-answer puzzle that needs a trial, the first hint reads the
// blank view of left 2: nobody stands in row 2.
const std::vector<Cell> kRowTwo = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}};
const HintWhereToLook kLookAtLeftTwo{Technique::kNobodySeen, {{0, 2}}, kEmpty};

TEST_F(Hint, ClimbsThreeRungsOnTheSameBoardThenTeachesTheNextDeduction) {
    startPicture(fixtures::kNeedsATrial);
    shell.answersOk = false;

    const Rung look = nextRung(*this);
    EXPECT_EQ(look.message, GameMessage{kLookAtLeftTwo});
    EXPECT_EQ(look.frame, std::nullopt);
    EXPECT_TRUE(look.outlined.empty());
    EXPECT_EQ(litCells(game.screen()), linesOf(state().play.board, {{0, 2}}));

    const Rung follows = nextRung(*this);
    EXPECT_EQ(follows.message,
              (GameMessage{HintWhatFollows{Technique::kNobodySeen, {{0, 2}}, kEmpty, kRowTwo}}));
    EXPECT_EQ(follows.frame, std::nullopt);
    EXPECT_EQ(follows.outlined, kRowTwo);

    const Rung apply = nextRung(*this);
    EXPECT_EQ(apply.message, GameMessage{HintMarkQuestion{}});
    EXPECT_EQ(apply.outlined, kRowTwo);
    EXPECT_TRUE(state().round.hintUsed);

    // Declined, the deduction counts as taught all the same.
    EXPECT_EQ(nextRung(*this).message,
              (GameMessage{HintWhereToLook{Technique::kNobodySeen, {{0, 5}}, kEmpty}}));
    EXPECT_EQ(state().play.marks, CellMarks{});
}

// Each way a board changes between two hints.
struct BoardChange {
    const char* name;
    std::function<void(GameTest&)> change;
};

void PrintTo(const BoardChange& c, std::ostream* os) {
    *os << c.name;
}

class ChangedBoards : public GameTest, public ::testing::WithParamInterface<BoardChange> {};

TEST_P(ChangedBoards, StartAgainAtTheFirstRung) {
    startPicture(fixtures::kNeedsATrial);
    shell.answersOk = false;
    game.showHint();
    game.showHint();
    GetParam().change(*this);
    EXPECT_EQ(nextRung(*this).message, GameMessage{kLookAtLeftTwo});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedBoards,
    ::testing::Values(
        // Away and back: the board is as before, but the climb starts again.
        BoardChange{"AMarkPutAndTakenAway",
                    [](GameTest& test) {
                        test.markWithKey(8, 1);
                        test.markWithKey(8, 1);
                    }},
        BoardChange{"APersonPlacedAndUndone",
                    [](GameTest& test) {
                        test.place(kPersonA, 4, 7);
                        test.game.undo();
                    }},
        BoardChange{"TheSamePuzzleStartedAgain",
                    [](GameTest& test) { test.startPicture(fixtures::kNeedsATrial); }},
        BoardChange{"TheGameResumed",
                    [](GameTest& test) { test.game.resumeGame(*test.game.savedGame()); }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(Hint, AStartForgetsWhatTheHintsTaught) {
    startPicture(fixtures::kNeedsATrial);
    shell.answersOk = false;
    for (int rung = 0; rung < 3; ++rung) {
        game.showHint();
    }
    startPicture(fixtures::kNeedsATrial);
    EXPECT_EQ(nextRung(*this).message, GameMessage{kLookAtLeftTwo});
}

TEST_F(Hint, TheThirdRungMarksTheCellsFoundEmptyAsOneStep) {
    startPicture(fixtures::kNeedsATrial);
    const WholeGame before = whole();
    for (int rung = 0; rung < 3; ++rung) {
        game.showHint();
    }
    for (const Cell& cell : kRowTwo) {
        EXPECT_TRUE(marked(cell.x, cell.y)) << ::testing::PrintToString(cell);
    }
    EXPECT_EQ(state().round.history.undoable.size(), 1u);
    game.undo();
    EXPECT_EQ(state().play, before.state.play);
}

// Marking the row by hand is what the hint would have taught.
TEST_F(Hint, ACorrectMarkSkipsTheDeductionItWouldTeach) {
    startPicture(fixtures::kNeedsATrial);
    for (const Cell& cell : kRowTwo) {
        markWithKey(cell.x, cell.y);
    }
    EXPECT_EQ(nextRung(*this).message,
              (GameMessage{HintWhereToLook{Technique::kNobodySeen, {{0, 5}}, kEmpty}}));
}

// "Ｂ" stands in (4, 7) in the only answer.
TEST_F(Hint, AWrongMarkIsNamedWithThePersonItHides) {
    startPicture(fixtures::kNeedsATrial);
    markWithKey(1, 2);
    markWithKey(4, 7);
    const Rung told = nextRung(*this);
    EXPECT_EQ(told.message, (GameMessage{HintWrongMark{{kPersonB, {4, 7}}}}));
    EXPECT_EQ(told.frame, (Cell{4, 7}));
}

// A placed person's mistake comes before the marks'.
TEST_F(Hint, AMisplacedPersonIsNamedBeforeAWrongMark) {
    startPicture(fixtures::kNeedsATrial);
    markWithKey(4, 7);
    place(kPersonA, 1, 2);
    EXPECT_EQ(nextRung(*this).message, (GameMessage{HintNotThere{{kPersonA, {1, 2}}}}));
}

// Following every rung, marking and placing as told, leads through the
// puzzle to its answer, the trial included.
TEST_F(Hint, FollowedToTheEndTeachesEveryTechniqueThePuzzleNeeds) {
    startPicture(fixtures::kNeedsATrial);
    std::vector<Technique> taught;
    for (int hint = 0; hint < 200; ++hint) {
        const GameMessage told = nextRung(*this).message;
        if (const auto* follows = std::get_if<HintWhatFollows>(&told)) {
            taught.push_back(follows->technique);
        } else if (const auto* placement = std::get_if<HintPlacement>(&told)) {
            place(placement->person, placement->cell.x, placement->cell.y);
        } else if (!std::holds_alternative<HintWhereToLook>(told) &&
                   !std::holds_alternative<HintMarkQuestion>(told)) {
            EXPECT_TRUE(std::holds_alternative<HintAlreadySolved>(told));
            break;
        }
    }
    EXPECT_EQ(differingViews(state().play.board, state().round.puzzle.views), 0);
    for (const Technique technique : {Technique::kNobodySeen, Technique::kSeenFirst,
                                      Technique::kOnlyPlaceLeft, Technique::kWhatIf}) {
        EXPECT_NE(std::find(taught.begin(), taught.end(), technique), taught.end())
            << numberOf(technique);
    }
}

bool anyMarked(const std::array<bool, kCellCount>& cells) {
    return std::find(cells.begin(), cells.end(), true) != cells.end();
}

// Red marks a person that a lit line meets first though its viewing cell
// shows someone else: under the pointer it does, lit by a hint never, as a
// hint's line may run on past a person not placed yet to one placed behind.
TEST_F(Hint, ItsLitLinesMarkNoPersonAsMetFirstWrongly) {
    startPicture(fixtures::kNeedsATrial);
    int redUnderThePointer = 0;
    for (int hint = 0; hint < 200; ++hint) {
        const GameMessage told = nextRung(*this).message;
        EXPECT_FALSE(anyMarked(game.screen().wrongFirstPersons));
        for (const Cell& lit : looks().hint.litSightLines) {
            game.pointAt(lit);
            redUnderThePointer += anyMarked(game.screen().wrongFirstPersons) ? 1 : 0;
            game.pointAt(std::nullopt);
        }
        if (const auto* placement = std::get_if<HintPlacement>(&told)) {
            place(placement->person, placement->cell.x, placement->cell.y);
        } else if (std::holds_alternative<HintAlreadySolved>(told)) {
            break;
        }
    }
    EXPECT_GT(redUnderThePointer, 0);
}

// Whether what a second rung says it found holds in `answer`.
bool holdsIn(const HintWhatFollows& hint, const Board& answer) {
    return std::all_of(hint.cells.begin(), hint.cells.end(), [&](const Cell& cell) {
        switch (hint.technique) {
            case Technique::kNobodySeen:
            case Technique::kSeenFirst:
                return !isPerson(answer.at(cell));
            case Technique::kOnlyPlaceLeft:
            case Technique::kCrossingLines:
                return answer.at(cell) == hint.person;
            case Technique::kHiddenPerson:
            case Technique::kWhatIf:
                break;
        }
        return answer.at(cell) != hint.person;
    });
}

// On generated one-answer puzzles, from random true marks and placements,
// every finding of every second rung holds in the answer.
TEST_F(Hint, EverySecondRungHoldsInTheAnswer) {
    StandardRandom source(29);
    int findings = 0;
    for (int puzzle = 0; puzzle < 60; ++puzzle) {
        const Board answer = generatePuzzleWithOneAnswer(source, puzzle % kLevelCount);
        ASSERT_TRUE(game.pastePuzzle(puzzleId(publish(answer))));
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell = cellAt(i);
            if (!isInnerCell(cell) || source.next() >= 0.25) {
                continue;
            }
            if (answer.at(cell) == kEmpty) {
                markWithKey(cell.x, cell.y);
            } else if (isPerson(answer.at(cell))) {
                place(answer.at(cell), cell.x, cell.y);
            }
        }
        for (int hint = 0; hint < 300; ++hint) {
            const GameMessage told = nextRung(*this).message;
            if (const auto* follows = std::get_if<HintWhatFollows>(&told)) {
                ++findings;
                ASSERT_TRUE(holdsIn(*follows, answer)) << puzzleId(publish(answer)) << "\n"
                                                       << ::testing::PrintToString(follows->cells);
            } else if (const auto* placement = std::get_if<HintPlacement>(&told)) {
                place(placement->person, placement->cell.x, placement->cell.y);
            } else if (!std::holds_alternative<HintWhereToLook>(told) &&
                       !std::holds_alternative<HintMarkQuestion>(told)) {
                break;
            }
        }
    }
    EXPECT_GT(findings, 0);
}

// A way into a phase other than play, with a person on the board.
struct OutsidePlay {
    const char* name;
    std::function<void(GameTest&)> enter;
};

inline void PrintTo(const OutsidePlay& phase, std::ostream* os) {
    *os << phase.name;
}

inline const std::vector<OutsidePlay> kOutsidePlay = {
    {"Idle", [](GameTest& test) { test.place(kPersonA, 2, 3); }},
    {"Solved", [](GameTest& test) { test.solveStandardPuzzle(); }},
    {"Composing",
     [](GameTest& test) {
         test.game.enterCreateMode();
         test.place(kPersonA, 2, 3);
     }},
};

class OutsidePlayCases : public GameTest, public ::testing::WithParamInterface<OutsidePlay> {};

TEST_P(OutsidePlayCases, TheHintAndTheRevealDoNothing) {
    GetParam().enter(*this);
    shell.calls.clear();
    const WholeGame before = whole();
    game.showHint();
    game.askToShowAnswer();
    game.showAnswer();
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(whole(), before);
}

INSTANTIATE_TEST_SUITE_P(Phases, OutsidePlayCases, ::testing::ValuesIn(kOutsidePlay),
                         [](const auto& testCase) { return testCase.param.name; });

struct AfterHintCase {
    const char* name;
    std::function<void(GameTest&)> act;
    bool keepsTheMarks;
};

void PrintTo(const AfterHintCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterAHint : public GameTest, public ::testing::WithParamInterface<AfterHintCase> {};

// The second rung of the standard puzzle's first hint outlines cells and
// lights a line.
TEST_P(AfterAHint, TheMarksGoAtTheNextPressKeyOrCommand) {
    startStandardPuzzle();
    game.showHint();
    game.showHint();
    const GameScreen hinted = game.screen();
    ASSERT_FALSE(outlinedCells(hinted).empty());
    ASSERT_FALSE(litCells(hinted).empty());

    GetParam().act(*this);
    const GameScreen after = game.screen();
    if (GetParam().keepsTheMarks) {
        EXPECT_EQ(after.hintOutlined, hinted.hintOutlined);
        EXPECT_EQ(after.lit, hinted.lit);
    } else {
        EXPECT_TRUE(outlinedCells(after).empty());
        EXPECT_TRUE(litCells(after).empty());
        EXPECT_EQ(looks().hint, HintMarks{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterAHint,
    ::testing::Values(
        AfterHintCase{"APressOnAViewingCell", [](GameTest& test) { test.press(0, 3); }, false},
        AfterHintCase{"APlacement", [](GameTest& test) { test.place(kPersonB, 8, 6); }, false},
        AfterHintCase{"APaletteButton", [](GameTest& test) { test.select(kPersonC); }, false},
        AfterHintCase{"AnArrowKey",
                      [](GameTest& test) {
                          test.game.pressKey(Key::Up);
                          test.game.pressKey(
                              Key::Down);  // back onto an inner cell, lighting nothing
                      },
                      false},
        // The window's own commands, such as the results or the help.
        AfterHintCase{"TheHintDismissed", [](GameTest& test) { test.game.dismissHint(); }, false},
        AfterHintCase{"AnUndoWithNothingToUndo", [](GameTest& test) { test.game.undo(); }, false},
        AfterHintCase{"TheAnswerCount", [](GameTest& test) { test.game.showAnswerCount(); }, false},
        AfterHintCase{"TheConflictsOption",
                      [](GameTest& test) { test.game.setShowConflicts(true); }, false},
        AfterHintCase{"TheClocksTick", [](GameTest& test) { test.game.tick(); }, true},
        AfterHintCase{"ThePointerOnAnInnerCell",
                      [](GameTest& test) {
                          test.game.pointAt(Cell{4, 4});
                      },
                      true}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace sorarito::testing
