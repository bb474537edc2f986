// Composing a puzzle by hand and handing it over.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/message_box.h"
#include "rules/text_format.h"
#include "tests/rules/rules_fixture.h"

namespace sorarito::testing {
namespace {

using CreateMode = RulesTest;

const MessageBoxRequest kEntryMessage{
    MessageIcon::Question, MessageButtons::Ok, "作成",
    "アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。"};
const MessageBoxRequest kMissingPersonMessage{MessageIcon::Exclamation, MessageButtons::Ok, "作成",
                                              "アルファベットをすべてセットしてください。"};
const MessageBoxRequest kHandOverMessage{MessageIcon::Exclamation, MessageButtons::Ok, "作成",
                                         "[OK]をクリックして，誰かに解かせましょう。"};

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

TEST_F(CreateMode, EntryDuringAPuzzleBlanksTheBoardAndStopsTheClock) {
    clock.now = 500.0;
    startStandardPuzzle();
    clock.now = 530.0;
    rules.timerTick();
    place(kPersonB, 7, 7);
    const Puzzle published = rules.state().answer;
    rules.sakuseiClick();

    EXPECT_EQ(shell.messages(), std::vector<MessageBoxRequest>{kEntryMessage});
    const GameState& state = rules.state();
    EXPECT_EQ(state.createMode, 1);
    EXPECT_EQ(state.mirrorCount, 0);
    EXPECT_EQ(state.selected, 1);
    EXPECT_EQ(state.solved, 0);
    EXPECT_EQ(state.board, Board{});
    EXPECT_EQ(state.answer, published);

    const GameScreen& screen = rules.screen();
    EXPECT_EQ(screen.cellCaptions, (std::array<std::string, 100>{}));
    EXPECT_EQ(screen.kixCaptions, (std::array<std::string, 8>{}));
    EXPECT_EQ(screen.timerIntervalMs, 0);
    EXPECT_EQ(screen.jikanCaption, "Time: 0:00:30");
    EXPECT_EQ(screen.kigouVisible,
              (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(screen.readoutVisible,
              (std::array<bool, 8>{true, true, true, true, true, true, true, false}));
    EXPECT_EQ(screen.kigouFontPoints, (std::array<int, 8>{16, 12, 12, 12, 12, 12, 12, 12}));
}

TEST_F(CreateMode, EntryAfterASolvedPuzzleAcceptsPressesAgain) {
    solveStandardPuzzle();
    rules.sakuseiClick();
    EXPECT_EQ(rules.state().solved, 0);
    placeAll(kPuzzlePersons);
    select(kFinishMark);
    place(kPersonA, 2, 2);
    EXPECT_EQ(rules.state().board.at({2, 2}), kPersonA);
}

TEST_F(CreateMode, EnteringAgainStartsOver) {
    rules.sakuseiClick();
    place(kSlashMirror, 2, 2);
    place(kPersonC, 3, 3);
    rules.sakuseiClick();
    EXPECT_EQ(rules.state().board, Board{});
    EXPECT_EQ(rules.state().mirrorCount, 0);
    EXPECT_EQ(rules.state().selected, 1);
    EXPECT_EQ(caption(2, 2), "");
    EXPECT_EQ(readout(kSlashMirror), ",");
    EXPECT_EQ(readout(kPersonC), ",");
    EXPECT_EQ(shell.messages().size(), 2u);
}

TEST_F(CreateMode, ASecondMirrorOfOneKindTakesOverItsReadouts) {
    rules.sakuseiClick();
    for (CellCode mirror : {kSlashMirror, kBackslashMirror}) {
        SCOPED_TRACE(mirror);
        const std::int16_t row = mirror == kSlashMirror ? 2 : 6;
        const std::string text = mirror == kSlashMirror ? "／" : "＼";
        place(mirror, 3, row);
        EXPECT_EQ(caption(3, row), text);
        EXPECT_EQ(rules.state().board.at({3, row}), mirror);
        EXPECT_EQ(readout(mirror), " 3," + numberText(row));
        press(5, row + 1);
        EXPECT_EQ(caption(3, row), text);
        EXPECT_EQ(caption(5, row + 1), text);
        EXPECT_EQ(readout(mirror), " 5," + numberText(row + 1));
    }
    EXPECT_EQ(rules.state().mirrorCount, 4);
}

TEST_F(CreateMode, ALeftPressOnAnOccupiedCellDoesNothing) {
    rules.sakuseiClick();
    place(kSlashMirror, 3, 3);
    place(kPersonA, 4, 4);
    const GameScreen screen = rules.screen();
    const GameState state = rules.state();
    for (CellCode symbol : {kBackslashMirror, kSlashMirror, kPersonB, kPersonA}) {
        select(symbol);
        press(3, 3);
        press(4, 4);
    }
    EXPECT_EQ(rules.state().board, state.board);
    EXPECT_EQ(rules.state().mirrorCount, 1);
    EXPECT_EQ(rules.screen().cellCaptions, screen.cellCaptions);
    EXPECT_EQ(rules.screen().kixCaptions, screen.kixCaptions);
}

TEST_F(CreateMode, APersonMovesAsInPlay) {
    rules.sakuseiClick();
    place(kPersonD, 2, 5);
    press(6, 1);
    EXPECT_EQ(caption(2, 5), "");
    EXPECT_EQ(rules.state().board.at({2, 5}), kEmpty);
    EXPECT_EQ(caption(6, 1), "Ｄ");
    EXPECT_EQ(readout(kPersonD), " 6, 1");
}

TEST_F(CreateMode, TheRightButtonRemovesAMirrorOfEitherKind) {
    rules.sakuseiClick();
    place(kSlashMirror, 2, 2);
    place(kBackslashMirror, 6, 6);
    select(kSlashMirror);
    press(6, 6, kRight);

    EXPECT_EQ(rules.state().board.at({6, 6}), kEmpty);
    EXPECT_EQ(caption(6, 6), "");
    EXPECT_EQ(rules.state().mirrorCount, 1);
    // The selected kind's readouts go, whichever kind the cell held.
    EXPECT_EQ(readout(kSlashMirror), ",");
    EXPECT_EQ(readout(kBackslashMirror), " 6, 6");
    EXPECT_EQ(caption(2, 2), "／");
}

TEST_F(CreateMode, RefusedRightAndMiddlePresses) {
    rules.sakuseiClick();
    place(kSlashMirror, 2, 2);
    place(kPersonA, 4, 4);
    select(kBackslashMirror);
    press(5, 5, kMiddle);  // the middle button places nothing either
    const GameState state = rules.state();

    struct Case {
        CellCode selected;
        int x, y;
        std::int16_t button;
    };
    for (const Case& c : {Case{kPersonA, 2, 2, kRight},          // a mirror, a person selected
                          Case{kPersonB, 2, 2, kRight},          //
                          Case{kSlashMirror, 4, 4, kRight},      // a person cannot be removed
                          Case{kBackslashMirror, 7, 7, kRight},  // an empty cell
                          Case{kSlashMirror, 2, 2, kMiddle}}) {  // the middle button
        select(c.selected);
        const GameScreen screen = rules.screen();
        press(c.x, c.y, c.button);
        EXPECT_EQ(rules.screen(), screen) << c.selected << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(rules.state().board, state.board);
    EXPECT_EQ(rules.state().mirrorCount, state.mirrorCount);
    EXPECT_EQ(rules.state().mirrorCount, 1);
}

TEST_F(CreateMode, AFinishWithAPersonMissingIsRefused) {
    rules.sakuseiClick();
    place(kSlashMirror, 8, 8);
    for (const Placement& p : kPuzzlePersons) {
        if (p.code != kPersonC) {
            place(p.code, p.x, p.y);
        }
    }
    shell.calls.clear();
    const GameState state = rules.state();
    const GameScreen screen = rules.screen();
    select(kFinishMark);

    EXPECT_EQ(shell.messages(), std::vector<MessageBoxRequest>{kMissingPersonMessage});
    EXPECT_EQ(rules.state().createMode, 1);
    EXPECT_EQ(rules.state().board, state.board);
    EXPECT_EQ(rules.state().answer, state.answer);
    EXPECT_EQ(rules.state().selected, kFinishMark);
    GameScreen expected = screen;
    expected.kigouFontPoints = {12, 12, 12, 12, 12, 12, 12, 16};
    EXPECT_EQ(rules.screen(), expected);
}

TEST_F(CreateMode, AfterARefusedFinishTheMarkPlacesNothingAndShrinksAgain) {
    rules.sakuseiClick();
    select(kFinishMark);
    press(3, 3);
    EXPECT_EQ(rules.state().board.at({3, 3}), kEmpty);
    EXPECT_EQ(caption(3, 3), "");
    EXPECT_EQ(rules.state().mirrorCount, 0);

    select(kPersonA);
    EXPECT_EQ(rules.screen().kigouFontPoints[7], 12);
    select(kFinishMark);
    rules.sakuseiClick();
    EXPECT_EQ(rules.screen().kigouFontPoints, (std::array<int, 8>{16, 12, 12, 12, 12, 12, 12, 12}));
}

TEST_F(CreateMode, TheFinishMarkRemovesMirrorsWithTheRightButton) {
    rules.sakuseiClick();
    place(kBackslashMirror, 5, 5);
    select(kFinishMark);  // refused: nobody placed
    press(5, 5, kRight);
    EXPECT_EQ(rules.state().board.at({5, 5}), kEmpty);
    EXPECT_EQ(rules.state().mirrorCount, 0);
}

TEST_F(CreateMode, ALevelCommandWhileComposingStartsNothing) {
    rules.sakuseiClick();
    place(kSlashMirror, 2, 2);
    rules.levelClick(2);  // no draws scripted: a start would fail the test
    EXPECT_EQ(rules.shared().level, 2);
    EXPECT_EQ(rules.screen().kaisiCaption, "開始：上級");
    EXPECT_EQ(rules.screen().levelChecked, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(rules.state().createMode, 1);
    EXPECT_EQ(caption(2, 2), "／");
    rules.kaisiClick();
    EXPECT_EQ(rules.state().createMode, 1);
    EXPECT_EQ(caption(2, 2), "／");
}

TEST_F(CreateMode, TheFinishPublishesTheComposition) {
    rules.sakuseiClick();
    shell.calls.clear();
    placeAll(kPuzzleMirrors);
    placeAll(kPuzzlePersons);
    clock.now = 7000.5;
    select(kFinishMark);

    EXPECT_EQ(shell.messages(), std::vector<MessageBoxRequest>{kHandOverMessage});
    const GameState& state = rules.state();
    EXPECT_EQ(state.createMode, 0);
    EXPECT_EQ(state.selected, 1);
    EXPECT_EQ(state.startSeconds, 7000);
    for (const Placement& p : kPuzzlePersons) {
        EXPECT_EQ(state.answer.board.at({p.x, p.y}), p.code);
        EXPECT_EQ(state.board.at({p.x, p.y}), kEmpty);
        EXPECT_EQ(caption(p.x, p.y), "");
    }
    EXPECT_EQ(caption(4, 8), "＼");
    EXPECT_EQ(caption(1, 4), "／");
    EXPECT_EQ(caption(4, 5), "／");
    EXPECT_EQ(caption(0, 5), "Ｄ");  // a view
    EXPECT_EQ(caption(5, 9), "Ａ");

    const GameScreen& screen = rules.screen();
    EXPECT_EQ(screen.kigouVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.readoutVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.kigouFontPoints, (std::array<int, 8>{16, 12, 12, 12, 12, 12, 12, 12}));
    EXPECT_EQ(screen.kixCaptions, (std::array<std::string, 8>{}));
    EXPECT_EQ(screen.kiyCaptions, (std::array<std::string, 8>{}));
    EXPECT_EQ(screen.timerIntervalMs, 200);
    clock.now = 7000.4;
    rules.timerTick();
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:00:00");

    // It plays like a generated puzzle.
    placeAll(kPuzzlePersons);
    clock.now = 7042.0;
    rules.timerTick();
    rules.hyoukaClick();
    EXPECT_EQ(rules.state().solved, 1);
    EXPECT_EQ(rules.shared().newTime, 42);
}

struct MirrorLevelCase {
    int mirrors;
    std::int16_t level;
    const char* kaisiCaption;
};

void PrintTo(const MirrorLevelCase& c, std::ostream* os) {
    *os << c.mirrors << " mirrors";
}

class CreateModeLevel : public RulesTest, public ::testing::WithParamInterface<MirrorLevelCase> {};

TEST_P(CreateModeLevel, FollowsTheNumberOfMirrors) {
    const MirrorLevelCase& c = GetParam();
    rules.sakuseiClick();
    // Mirrors in rows 1-3, persons in row 8; the removed mirror does not count.
    select(kSlashMirror);
    for (int m = 0; m < c.mirrors; ++m) {
        press(m % 8 + 1, m / 8 + 1);
    }
    press(8, 3);
    press(8, 3, kRight);
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        place(person, person, 8);
    }
    select(kFinishMark);  // no draws scripted: a start would fail the test

    EXPECT_EQ(rules.state().createMode, 0);
    EXPECT_EQ(rules.shared().level, c.level);
    EXPECT_EQ(rules.screen().kaisiCaption, c.kaisiCaption);
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(rules.screen().levelChecked[static_cast<std::size_t>(l)], l == c.level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, CreateModeLevel,
    ::testing::Values(MirrorLevelCase{0, 0, "開始：初級"}, MirrorLevelCase{7, 0, "開始：初級"},
                      MirrorLevelCase{8, 1, "開始：中級"}, MirrorLevelCase{12, 1, "開始：中級"},
                      MirrorLevelCase{13, 2, "開始：上級"}, MirrorLevelCase{20, 2, "開始：上級"}));

}  // namespace
}  // namespace sorarito::testing
