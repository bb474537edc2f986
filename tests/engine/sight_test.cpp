#include "engine/sight.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "board_fixtures.h"
#include "recording_display.h"

namespace sorarito {
namespace {

using test::forEachViewingCell;
using test::Placement;
using test::RecordingDisplay;
using test::stateWith;

using Cell = std::pair<int, int>;

struct SightCase {
    const char* name;
    std::vector<Placement> placements;
    std::map<Cell, CellCode> expectedViews;  // viewing cells not named here see nobody
};

class SightCaseTest : public testing::TestWithParam<SightCase> {};

TEST_P(SightCaseTest, ViewsOfEveryViewingCell) {
    const SightCase& c = GetParam();
    GameState state = stateWith({});
    for (const Placement& p : c.placements) {
        state.board(p.x, p.y) = p.code;
    }
    RecordingDisplay display;
    computeViews(state, display, kCheckMode);

    forEachViewingCell([&](int x, int y) {
        const auto expected = c.expectedViews.find({x, y});
        const CellCode view = expected == c.expectedViews.end() ? kEmpty : expected->second;
        EXPECT_EQ(state.board(x, y), view) << "viewing cell (" << x << ", " << y << ")";
    });
}

const CellCode A = 1, B = 2, C = 3, D = 4, E = 5;

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SightCaseTest,
    testing::Values(
        // Around the mirror: right along row 2, then up column 3. The lines of
        // (3, 0) and (9, 2) turn at the mirror and leave at each other.
        SightCase{"SlashMirrorAndB",
                  {{3, 2, kSlashMirror}, {3, 6, B}},
                  {{{0, 2}, B}, {{0, 6}, B}, {{9, 6}, B}, {{3, 9}, B}}},
        // "＼" in the start cell sends (0, 5) down column 1 at once.
        SightCase{"MirrorInStartCell",
                  {{1, 5, kBackslashMirror}, {1, 2, C}},
                  {{{0, 2}, C}, {{0, 5}, C}, {{9, 2}, C}, {{1, 0}, C}, {{1, 9}, kEmpty}}},
        SightCase{"FinishMarkIsPassedThrough",
                  {{4, 4, kFinishMark}, {6, 4, A}},
                  {{{0, 4}, A}, {{9, 4}, A}, {{6, 0}, A}, {{6, 9}, A}}},
        SightCase{"TwoPersonsInARow",
                  {{2, 3, A}, {6, 3, B}},
                  {{{0, 3}, A}, {{9, 3}, B}, {{2, 0}, A}, {{2, 9}, A}, {{6, 0}, B}, {{6, 9}, B}}},
        SightCase{"NoPerson", {{2, 2, kSlashMirror}, {5, 7, kBackslashMirror}}, {}},
        // Persons on all four sides hide the one in the middle.
        SightCase{"PersonHiddenFromEveryViewingCell",
                  {{4, 4, B}, {3, 4, A}, {5, 4, C}, {4, 3, D}, {4, 5, E}},
                  {{{0, 4}, A},
                   {{9, 4}, C},
                   {{4, 0}, D},
                   {{4, 9}, E},
                   {{3, 0}, A},
                   {{3, 9}, A},
                   {{5, 0}, C},
                   {{5, 9}, C},
                   {{0, 3}, D},
                   {{9, 3}, D},
                   {{0, 5}, E},
                   {{9, 5}, E}}},
        // A person next to a viewing cell is its view, whatever lies behind.
        SightCase{"PersonInTheFirstCell",
                  {{1, 8, E}, {2, 8, A}},
                  {{{0, 8}, E}, {{9, 8}, A}, {{1, 9}, E}, {{1, 0}, E}, {{2, 9}, A}, {{2, 0}, A}}}),
    [](const testing::TestParamInfo<SightCase>& param) { return param.param.name; });

TEST(Sight, CheckModeChangesOnlyTheViewingCells) {
    GameState state = stateWith({{3, 2, kSlashMirror}, {3, 6, B}, {7, 7, kFinishMark}});
    state.board(0, 1) = E;  // a stale view, overwritten by the trace
    state.answer(5, 5) = C;
    const GameState before = state;
    RecordingDisplay display;

    computeViews(state, display, kCheckMode);

    EXPECT_EQ(state.answer, before.answer);
    EXPECT_EQ(display.captionWrites, 0);
    EXPECT_EQ(state.board(0, 1), kEmpty);
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (!isViewingCell(x, y)) {
                EXPECT_EQ(state.board(x, y), before.board(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(Sight, PublishShowsViewsCopiesTheBoardAndStripsPersons) {
    GameState state = stateWith({{3, 2, kSlashMirror},
                                 {3, 6, B},
                                 {7, 7, kFinishMark},
                                 {5, 5, kBackslashMirror},
                                 {4, 4, D}});
    const Board puzzle = state.board;
    RecordingDisplay display;

    computeViews(state, display, kPublishMode);

    GameState checked = stateWith({});
    checked.board = puzzle;
    computeViews(checked, display, kCheckMode);
    EXPECT_EQ(state.answer, checked.board) << "answer holds persons, mirrors and views";

    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const CellCode kept = puzzle(x, y) > kPersonE ? puzzle(x, y) : kEmpty;
            EXPECT_EQ(state.board(x, y), kept) << x << ", " << y;
            const std::string shown =
                isViewingCell(x, y) ? std::string(kSymbolTexts[state.answer(x, y)]) : "";
            EXPECT_EQ(display.captions[displayIndex(x, y)], shown) << x << ", " << y;
        }
    }
}

TEST(Sight, PublishOfABoardWithoutPersonsShowsNothing) {
    GameState state = stateWith({{2, 2, kSlashMirror}});
    RecordingDisplay display;
    computeViews(state, display, kPublishMode);
    EXPECT_EQ(display.captionWrites, 0);
    forEachViewingCell([&](int x, int y) { EXPECT_EQ(state.answer(x, y), kEmpty); });
}

// Every trace ends even when every inner cell is a mirror: no line can cycle.
TEST(Sight, TracesEndOnBoardsFullOfMirrors) {
    std::mt19937 random(20261222);
    std::bernoulli_distribution slash(0.5);
    for (int round = 0; round < 500; ++round) {
        GameState state = stateWith({});
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                state.board(x, y) = slash(random) ? kSlashMirror : kBackslashMirror;
            }
        }
        RecordingDisplay display;
        computeViews(state, display, kCheckMode);
        forEachViewingCell([&](int x, int y) { ASSERT_EQ(state.board(x, y), kEmpty); });
    }
}

}  // namespace
}  // namespace sorarito

#ifndef NDEBUG
namespace sorarito {
namespace {
TEST(SightDeathTest, DebugBuildsAssertThePreconditions) {
    GameState state = test::stateWith({});
    test::RecordingDisplay display;
    EXPECT_DEATH(traceSight(state, display, 4, 4, 4, 5, 0, 1, kCheckMode), "isViewingCell");
    EXPECT_DEATH(traceSight(state, display, 0, 4, 0, 4, 1, 0, kCheckMode), "isInnerCell");
    EXPECT_DEATH(traceSight(state, display, 0, 4, 1, 4, 1, 1, kCheckMode), "abs");
    EXPECT_DEATH(state.board(10, 0), "onBoard");
}
}  // namespace
}  // namespace sorarito
#endif

namespace sorarito {
namespace {
TEST(Sight, TraceSightShowsThePersonSeenOnlyInPublishMode) {
    for (const std::int16_t mode : {kPublishMode, kCheckMode, std::int16_t{7}}) {
        GameState state = test::stateWith({{3, 2, kSlashMirror}, {3, 6, 2}});
        test::RecordingDisplay display;
        traceSight(state, display, 0, 2, 1, 2, 1, 0, mode);
        EXPECT_EQ(state.board(0, 2), 2);
        EXPECT_EQ(display.captions[2], mode == kPublishMode ? "Ｂ" : "") << mode;
    }
}
}  // namespace
}  // namespace sorarito
