// The game window's load, play mode and the state table of its four states.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "rules/game_rules.h"
#include "rules/text_format.h"
#include "tests/rules/rules_fixture.h"

namespace sorarito::testing {
namespace {

using GameRulesLoad = RulesTest;
using GameRulesStart = RulesTest;
using GameRulesPalette = RulesTest;
using GameRulesPress = RulesTest;
using GameRulesCommands = RulesTest;

// The list is built by the lambda on the first call and kept in a static, so later callers share
// one vector by reference. It holds board indexes in ascending order, ready to be passed to
// boMouseDown.
const std::vector<int>& viewingCellIndexes() {
    static const std::vector<int> indexes = [] {
        std::vector<int> all;
        for (int i = 0; i < kBoardSize * kBoardSize; ++i) {
            if (isViewingCell(cellAt(i))) {
                all.push_back(i);
            }
        }
        return all;
    }();
    return indexes;
}

// Looks at the rules as the fixture leaves them, before any click, so the values here are what the
// other tests may take for granted until a puzzle starts.
TEST_F(GameRulesLoad, SetsTheStartValuesOfTheIdleWindow) {
    const GameState& state = rules.state();
    EXPECT_EQ(state.symbols, kSymbolTexts);
    EXPECT_EQ(state.selected, 1);
    EXPECT_EQ(state.createMode, 0);
    EXPECT_EQ(state.solved, 0);
    EXPECT_EQ(state.board, Board{});
    EXPECT_EQ(state.answer, Puzzle{});
    EXPECT_EQ(rules.shared().level, 0);
    for (const auto& levelTimes : rules.shared().yourBest) {
        for (std::int16_t time : levelTimes) {
            EXPECT_EQ(time, 3600);
        }
    }

    const GameScreen& screen = rules.screen();
    EXPECT_EQ(screen.kaisiCaption, "開始：初級");
    EXPECT_EQ(screen.jikanCaption, "Time: 0:00:00");
    // An interval of 0 means that the clock is not running; windowState below tells "Idle" from
    // "Playing" by this value alone.
    EXPECT_EQ(screen.timerIntervalMs, 0);
    EXPECT_EQ(screen.levelChecked, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(screen.kigouVisible, kPersonRowsOnly);
    EXPECT_EQ(screen.readoutVisible, kPersonRowsOnly);
    // "Ａ" is selected, but no button is drawn as selected yet.
    EXPECT_EQ(screen.kigouFontPoints, (std::array<int, 8>{12, 12, 12, 12, 12, 12, 12, 12}));
    EXPECT_EQ(screen.kixCaptions, (std::array<std::string, 8>{}));
    EXPECT_EQ(screen.kiyCaptions, (std::array<std::string, 8>{}));
    EXPECT_EQ(screen.cellCaptions, (std::array<std::string, 100>{}));
    // Loading changes only state and screen: no message box or other window is requested from the
    // shell.
    EXPECT_TRUE(shell.calls.empty());
}

// The index counts from 0 while the caption counts from 1. Index 0 gives a full-width digit with
// no space before it; indexes 1 to 7 give a space and a half-width digit, so the two forms must
// not be unified.
TEST(GameRulesBoardNumbers, RowOneKeepsItsFullWidthDigit) {
    const std::vector<std::string> expected = {"１", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(boardNumberCaption(i), expected[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(GameRulesStart, ShowsTheMirrorsAndViewsAndHidesThePersons) {
    place(kPersonC, 7, 7);  // a readout and a caption left from before
    clock.now = 1000.5;
    startStandardPuzzle();

    EXPECT_EQ(caption(4, 8), "＼");
    EXPECT_EQ(caption(1, 4), "／");
    EXPECT_EQ(caption(4, 5), "／");
    for (const Placement& person : kPuzzlePersons) {
        EXPECT_EQ(caption(person.x, person.y), "") << person.x << "," << person.y;
        // The drawn persons go into the answer's board only. The player's board keeps their cells
        // empty, which is what allows persons to be placed there.
        EXPECT_EQ(rules.state().board.at({person.x, person.y}), kEmpty);
        EXPECT_EQ(rules.state().answer.board.at({person.x, person.y}), person.code);
    }
    EXPECT_EQ(caption(7, 7), "");
    // A readout is the column caption, a comma and the row caption, so a lone comma means that
    // both captions are blank.
    EXPECT_EQ(readout(kPersonC), ",");
    // Two of the views: "Ｄ" next to (0, 5), and "Ａ" at the top of column 5.
    EXPECT_EQ(caption(0, 5), "Ｄ");
    // The person at (5, 8) stands directly below this viewing cell, with no mirror between them,
    // so the view is "Ａ".
    EXPECT_EQ(caption(5, 9), "Ａ");
    EXPECT_EQ(rules.state().answer.views[4], 4);  // (0, 5), fifth of the left column

    EXPECT_EQ(rules.state().selected, 1);
    EXPECT_EQ(rules.screen().kigouFontPoints, (std::array<int, 8>{16, 12, 12, 12, 12, 12, 12, 12}));
    EXPECT_EQ(rules.screen().timerIntervalMs, 200);
    EXPECT_EQ(rules.state().startSeconds, 1000);  // the half goes to the even second
    EXPECT_EQ(rules.state().solved, 0);
}

// Starts from a solved game, because that state has the most to undo: the solved flag, five placed
// persons with their readouts, and the old mirrors.
TEST_F(GameRulesStart, DropsAPreviousPuzzleWithoutTrace) {
    solveStandardPuzzle();
    const std::vector<Placement> mirrors = {
        {8, 1, kSlashMirror}, {7, 1, kSlashMirror}, {6, 1, kBackslashMirror}};
    const std::vector<Placement> persons = {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {6, 8, 4}, {7, 8, 5}};
    startPuzzle(mirrors, persons);

    EXPECT_EQ(rules.state().solved, 0);
    EXPECT_EQ(caption(4, 8), "");  // the old mirrors are gone
    EXPECT_EQ(caption(1, 4), "");
    EXPECT_EQ(caption(8, 1), "／");
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        EXPECT_EQ(readout(person), ",");
    }
    // A press is accepted again.
    place(kPersonB, 4, 4);
    // A solved puzzle refuses presses, so this placement succeeds only if the start has really
    // reopened the board.
    EXPECT_EQ(rules.state().board.at({4, 4}), kPersonB);
}

using GameRulesDisplay = RulesTest;

// clearBoardDisplay works on the screen alone. Cell captions, readouts and the enlarged button are
// reset, while the board keeps its contents, so after the call the two no longer agree until
// something draws again.
TEST_F(GameRulesDisplay, ClearingOutsideCreateModeBlanksMirrorsToo) {
    startStandardPuzzle();
    place(kPersonC, 7, 7);
    // Both are copies, not references, so they still hold the values from before the call.
    // Comparing whole screens also catches a change to a member not named below, such as the timer
    // interval or the level checks.
    const GameState state = rules.state();
    const GameScreen screen = rules.screen();
    rules.clearBoardDisplay();

    GameScreen expected = screen;
    expected.cellCaptions = {};
    expected.kixCaptions = {};
    expected.kiyCaptions = {};
    expected.kigouFontPoints = {12, 12, 12, 12, 12, 12, 12, 12};
    EXPECT_EQ(rules.screen(), expected);
    EXPECT_EQ(rules.state().board, state.board);
}

// In create mode the captions of mirrors survive the clearing and those of persons do not. The
// readouts are blanked for all eight symbols, mirrors included, and the board is again left alone.
TEST_F(GameRulesDisplay, ClearingWhileComposingKeepsTheMirrors) {
    rules.sakuseiClick();
    place(kSlashMirror, 3, 4);
    place(kBackslashMirror, 6, 2);
    place(kPersonA, 5, 5);
    select(kFinishMark);  // refused, and drawn large
    const GameState state = rules.state();
    const GameScreen screen = rules.screen();
    rules.clearBoardDisplay();

    GameScreen expected = screen;
    expected.cellCaptions[cellIndex({5, 5})] = "";
    expected.kixCaptions = {};
    expected.kiyCaptions = {};
    expected.kigouFontPoints = {12, 12, 12, 12, 12, 12, 12, 12};
    EXPECT_EQ(rules.screen(), expected);
    EXPECT_EQ(caption(3, 4), "／");
    EXPECT_EQ(caption(6, 2), "＼");
    EXPECT_EQ(rules.state().board, state.board);
}

struct LevelCase {
    std::int16_t level;
    const char* kaisiCaption;
    std::array<bool, 3> checked;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so it
// has to stay in the namespace of LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class GameRulesLevel : public RulesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameRulesLevel, SetsChecksCaptionAndStartsAPuzzleOfThatLevel) {
    const LevelCase& c = GetParam();
    // Persons in row 8, mirrors in rows 1 and 2.
    std::vector<Placement> mirrors;
    // The number of mirrors grows with the level: 3, 8 and 13 for levels 0, 1 and 2. They fill row
    // 1 from the left and then row 2: m = 7 gives (8, 1), m = 8 gives (1, 2), and the last one of
    // level 2, m = 12, gives (5, 2). Row 8 stays free for the persons.
    for (int m = 0; m < 5 * c.level + 3; ++m) {
        mirrors.push_back({static_cast<std::int16_t>(m % 8 + 1),
                           static_cast<std::int16_t>(m / 8 + 1), kSlashMirror});
    }
    const std::vector<Placement> persons = {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {4, 8, 4}, {5, 8, 5}};
    random.draws = drawsFor(mirrors, persons);
    rules.levelClick(c.level);

    // The script must be used up exactly. Draws left over would mean that no puzzle was started,
    // or one with fewer mirrors than the level asks for.
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(rules.shared().level, c.level);
    EXPECT_EQ(rules.screen().kaisiCaption, c.kaisiCaption);
    EXPECT_EQ(rules.screen().levelChecked, c.checked);
    EXPECT_EQ(rules.screen().timerIntervalMs, 200);
    int shownMirrors = 0;
    // Only mirrors are drawn as "／", since the viewing cells show persons, so counting this text
    // over all 100 captions counts the mirrors.
    for (const std::string& text : rules.screen().cellCaptions) {
        shownMirrors += text == "／" ? 1 : 0;
    }
    EXPECT_EQ(shownMirrors, 5 * c.level + 3);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, GameRulesLevel,
                         ::testing::Values(LevelCase{0, "開始：初級", {true, false, false}},
                                           LevelCase{1, "開始：中級", {false, true, false}},
                                           LevelCase{2, "開始：上級", {false, false, true}}));

TEST_F(GameRulesStart, TheCheckedLevelStartsANewPuzzleToo) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    // The first start has used up its scripted draws, so the click needs a new script. The same
    // puzzle will do: what proves the restart is that the person placed at (2, 2) is gone.
    random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);
    rules.levelClick(0);
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(caption(2, 2), "");
    EXPECT_EQ(readout(kPersonA), ",");
}

// Starting sets a new start time but leaves the label and elapsedSeconds as they were; only a tick
// recomputes them. The first game shows 95 - 10 = 85 s, or 0:01:25, and this stays until the tick
// at 200.2, which is 0.2 s after the start and rounds to 0.
TEST_F(GameRulesStart, TheClockLabelKeepsThePreviousGameUntilTheFirstTick) {
    clock.now = 10.0;
    startStandardPuzzle();
    clock.now = 95.0;
    rules.timerTick();
    ASSERT_EQ(rules.screen().jikanCaption, "Time: 0:01:25");

    clock.now = 200.0;
    startStandardPuzzle();
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:01:25");
    EXPECT_EQ(rules.state().elapsedSeconds, 85);
    clock.now = 200.2;
    rules.timerTick();
    EXPECT_EQ(rules.screen().jikanCaption, "Time: 0:00:00");
}

TEST_F(GameRulesPalette, DrawsOnlyTheSelectedButtonLarge) {
    startStandardPuzzle();
    for (std::int16_t i = 0; i < 5; ++i) {
        rules.kigouClick(i);
        // The selection is a symbol code counted from 1, the button index counts from 0: button 2
        // selects code 3.
        EXPECT_EQ(rules.state().selected, i + 1);
        for (std::size_t b = 0; b < 8; ++b) {
            EXPECT_EQ(rules.screen().kigouFontPoints[b], b == static_cast<std::size_t>(i) ? 16 : 12)
                << "selected " << i << ", button " << b;
        }
    }
}

// Buttons 5 to 7 carry the two mirrors and the finishing mark and are hidden while playing. The
// clicks are sent to the rules directly, so the rules themselves have to ignore these indexes and
// not rely on the buttons being invisible.
TEST_F(GameRulesPalette, HiddenButtonsDoNothingOutsideCreateMode) {
    startStandardPuzzle();
    place(kPersonA, 2, 2);
    const GameScreen before = rules.screen();
    for (std::int16_t i : {5, 6, 7}) {
        rules.kigouClick(i);
    }
    EXPECT_EQ(rules.screen(), before);
    EXPECT_EQ(rules.state().selected, 1);
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(GameRulesPress, ViewingCellsNeverReact) {
    startStandardPuzzle();
    place(kPersonC, 2, 2);
    // The first pass runs in the started puzzle, the second in create mode. The mirror placed at
    // (3, 3) for the second pass gives mirrorCount something to lose, so a press that wrongly
    // removed or added a mirror would show.
    for (int composing = 0; composing < 2; ++composing) {
        if (composing == 1) {
            rules.sakuseiClick();
            place(kSlashMirror, 3, 3);
        }
        for (CellCode symbol : {kPersonA, kSlashMirror}) {
            if (composing == 0 && symbol == kSlashMirror) {
                continue;  // no mirror on the palette while playing
            }
            select(symbol);
            // Taken after the selection, because selecting changes which button is drawn large and
            // the whole screen is compared below.
            const GameScreen screen = rules.screen();
            const GameState state = rules.state();
            for (int index : viewingCellIndexes()) {
                for (std::int16_t button : {1, 2, 4}) {
                    rules.boMouseDown(static_cast<std::int16_t>(index), button);
                }
            }
            EXPECT_EQ(rules.screen(), screen) << "composing " << composing;
            EXPECT_EQ(rules.state().board, state.board) << "composing " << composing;
            EXPECT_EQ(rules.state().mirrorCount, state.mirrorCount);
        }
    }
}

TEST_F(GameRulesPress, OccupiedCellsRefuseEveryPerson) {
    startStandardPuzzle();
    place(kPersonB, 6, 6);
    const GameScreen screen = rules.screen();
    const Board board = rules.state().board;
    // "Ｂ" takes its turn too, so a press on the cell where the selected person already stands is
    // covered along with presses on a mirror and on somebody else's cell.
    for (CellCode person = kPersonA; person <= kPersonE; ++person) {
        select(person);
        press(4, 5);  // a mirror
        press(6, 6);  // "Ｂ"
    }
    select(kPersonB);
    EXPECT_EQ(rules.state().board, board);
    EXPECT_EQ(rules.screen().cellCaptions, screen.cellCaptions);
    EXPECT_EQ(readout(kPersonB), " 6, 6");
}

TEST_F(GameRulesPress, EveryMouseButtonPlacesInPlayMode) {
    startStandardPuzzle();
    for (std::int16_t button : {1, 2, 3}) {
        SCOPED_TRACE(button);
        // Each button gets a column of its own, 2 to 4 in row 7, because an occupied cell would
        // refuse the press. "Ｅ" therefore moves one cell to the right each time.
        const int x = button + 1;
        place(kPersonE, x, 7, button);
        EXPECT_EQ(caption(x, 7), "Ｅ");
        EXPECT_EQ(rules.state().board.at({x, 7}), kPersonE);
        EXPECT_EQ(readout(kPersonE), numberText(x) + ", 7");
    }
}

TEST_F(GameRulesPress, MovingAPersonClearsItsOldCell) {
    startStandardPuzzle();
    const GameScreen before = rules.screen();
    place(kPersonC, 6, 3);
    // The first placement blanks nothing: only the new cell and readouts change.
    GameScreen expected = before;
    // A cell's index is ten times its column plus its row, so (6, 3) is 63. Readouts are indexed
    // by symbol code less one, which puts "Ｃ", code 3, at 2.
    expected.cellCaptions[63] = "Ｃ";
    expected.kixCaptions[2] = " 6";
    expected.kiyCaptions[2] = " 3";
    expected.kigouFontPoints = {12, 12, 16, 12, 12, 12, 12, 12};
    EXPECT_EQ(rules.screen(), expected);

    // No new selection is needed, as "Ｃ" stays selected after being placed. A person stands on one
    // cell at most, so this second press must empty (6, 3) in the captions and on the board alike.
    press(2, 7);
    EXPECT_EQ(caption(6, 3), "");
    EXPECT_EQ(rules.state().board.at({6, 3}), kEmpty);
    EXPECT_EQ(caption(2, 7), "Ｃ");
    EXPECT_EQ(rules.state().board.at({2, 7}), kPersonC);
    EXPECT_EQ(readout(kPersonC), " 2, 7");
}

// The start-up selection is already "Ａ", so a press works without a click on the palette. Placing
// must not start the clock, or the window would count as "Playing".
TEST_F(GameRulesPress, BeforeAnyPuzzleAPressPlacesWithoutAClock) {
    press(3, 3);
    EXPECT_EQ(caption(3, 3), "Ａ");
    EXPECT_EQ(rules.state().board.at({3, 3}), kPersonA);
    EXPECT_EQ(readout(kPersonA), " 3, 3");
    EXPECT_EQ(rules.screen().timerIntervalMs, 0);
}

TEST_F(GameRulesPress, ASolvedPuzzleRefusesEveryPress) {
    solveStandardPuzzle();
    const GameScreen screen = rules.screen();
    const Board board = rules.state().board;
    place(kPersonA, 2, 2);
    place(kPersonB, 7, 7, 2);
    EXPECT_EQ(rules.state().board, board);
    // Only captions are compared, not the whole screen: selecting a person may still change which
    // button is drawn large, even though the press that follows is refused.
    EXPECT_EQ(rules.screen().cellCaptions, screen.cellCaptions);
    EXPECT_EQ(rules.screen().kixCaptions, screen.kixCaptions);
}

TEST_F(GameRulesCommands, ForwardResultsHelpAndQuitToTheWindow) {
    clock.now = 50.0;
    startStandardPuzzle();
    rules.itiranClick();
    rules.helpClick();
    rules.owariClick();
    // An assertion that ends the test, since the lines below index into the calls. The exact count
    // also shows that starting the puzzle made no call of its own.
    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(shell.calls[0].kind, ShellCall::Kind::Results);
    EXPECT_EQ(shell.calls[1].kind, ShellCall::Kind::Help);
    EXPECT_EQ(shell.calls[2].kind, ShellCall::Kind::Quit);
    // Neither window stops the clock.
    EXPECT_EQ(rules.screen().timerIntervalMs, 200);
    clock.now = 60.0;
    rules.timerTick();
    EXPECT_EQ(rules.state().elapsedSeconds, 10);
}

// The four states of the game window, told by what the rules show.
std::string windowState(const GameRules& rules) {
    // The order of the checks matters. Create mode comes first and so wins over whatever the
    // solved flag and the timer hold; "Solved" comes before the timer is looked at, and "Idle" is
    // what remains.
    if (rules.state().createMode == 1) {
        return "Composing";
    }
    if (rules.state().solved == 1) {
        return "Solved";
    }
    return rules.screen().timerIntervalMs == kClockIntervalMs ? "Playing" : "Idle";
}

// The two states are names that windowState returns, and the action is one of the names act knows.
// All are compared as text, so a new row must spell them exactly as they stand there.
struct Transition {
    const char* from;
    const char* action;
    const char* to;
    std::vector<std::string> messageTitles;  // shown by the action
};

void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.from << " --" << t.action << "-> " << t.to;
}

class GameRulesStates : public RulesTest, public ::testing::WithParamInterface<Transition> {
  protected:
    // "Idle" needs no step, being the state after loading. The assertion then confirms that the
    // wanted state was really reached before the action is tried.
    void enter(const std::string& state) {
        if (state == "Playing") {
            startStandardPuzzle();
        } else if (state == "Solved") {
            solveStandardPuzzle();
        } else if (state == "Composing") {
            rules.sakuseiClick();
        }
        ASSERT_EQ(windowState(rules), state);
        // Getting to "Solved" or "Composing" shows a message box of its own. Without this, its
        // title would be counted among those of the action under test.
        shell.calls.clear();
    }

    void act(const std::string& action) {
        // Set for each action alike, because any of them might start a puzzle. Those that do not
        // leave the draws unused, which is why they are dropped at the end and not checked.
        random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);  // for a start, if any
        if (action == "kaisi") {
            rules.kaisiClick();
        } else if (action == "level") {
            rules.levelClick(0);
        } else if (action == "sakusei") {
            rules.sakuseiClick();
        } else if (action == "right answer") {
            placeAll(kPuzzlePersons);
            rules.hyoukaClick();
        } else if (action == "wrong answer") {
            placeAll(kPuzzlePersons);
            // Moves "Ｂ" from its right cell (8, 6) to the free cell (8, 7), leaving the other four
            // persons where the puzzle has them.
            place(kPersonB, 8, 7);
            rules.hyoukaClick();
        } else if (action == "finish") {
            placeAll(kPuzzlePersons);
            // Selecting the finishing mark is itself the command to finish; no press on the board
            // follows. The persons must be placed first, as choosing another symbol afterwards
            // would change the selection.
            select(kFinishMark);
        }
        random.draws.clear();
    }
};

TEST_P(GameRulesStates, Transition) {
    const Transition& t = GetParam();
    enter(t.from);
    act(t.action);
    EXPECT_EQ(windowState(rules), t.to);
    std::vector<std::string> titles;
    for (const MessageBoxRequest& message : shell.messages()) {
        titles.push_back(message.title);
    }
    // Compares number, order and titles of the messages, so an empty list in the table demands
    // that the action shows none.
    EXPECT_EQ(titles, t.messageTitles);
}

// In "Composing", starting, choosing a level and checking an answer are all ignored without a
// message, and only finishing leads out. In "Solved", checking again is silent and does not repeat
// the message for a right answer.
INSTANTIATE_TEST_SUITE_P(
    StateTable, GameRulesStates,
    ::testing::Values(Transition{"Idle", "kaisi", "Playing", {}},
                      Transition{"Idle", "level", "Playing", {}},
                      Transition{"Idle", "sakusei", "Composing", {"作成"}},
                      // Nothing was published: "Ａ" is seen and the views cannot agree.
                      Transition{"Idle", "right answer", "Idle", {"誤答"}},
                      Transition{"Playing", "kaisi", "Playing", {}},
                      Transition{"Playing", "level", "Playing", {}},
                      Transition{"Playing", "sakusei", "Composing", {"作成"}},
                      Transition{"Playing", "right answer", "Solved", {"正答"}},
                      Transition{"Playing", "wrong answer", "Playing", {"誤答"}},
                      Transition{"Playing", "finish", "Playing", {}},
                      Transition{"Solved", "kaisi", "Playing", {}},
                      Transition{"Solved", "level", "Playing", {}},
                      Transition{"Solved", "sakusei", "Composing", {"作成"}},
                      Transition{"Solved", "right answer", "Solved", {}},
                      Transition{"Composing", "kaisi", "Composing", {}},
                      Transition{"Composing", "level", "Composing", {}},
                      Transition{"Composing", "sakusei", "Composing", {"作成"}},
                      Transition{"Composing", "right answer", "Composing", {}},
                      Transition{"Composing", "finish", "Playing", {"作成"}}));

}  // namespace
}  // namespace sorarito::testing
