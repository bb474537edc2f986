#include "engine/answer_check.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "engine/sight.h"
#include "recording_display.h"

namespace sorarito {
namespace {

using test::RecordingDisplay;
using test::stateWith;

TEST(AnswerCheck, CountsOnlyTheViewingCellsThatAgree) {
    GameState state = stateWith({});
    // Inner cells and corners never count, however they differ.
    state.answer(4, 4) = 3;
    state.answer(0, 0) = 1;
    EXPECT_EQ(agreementCount(state), 32);
    state.answer(0, 4) = 2;
    state.answer(9, 1) = 5;
    state.board(3, 9) = 1;
    EXPECT_EQ(agreementCount(state), 29);
}

TEST(AnswerCheck, APlacementWithTheSameViewsIsAcceptedEvenWithAPersonLeftOut) {
    // "Ｂ" stands hidden behind the other four, so the views do not depend on it.
    GameState state = stateWith({{4, 4, 2}, {3, 4, 1}, {5, 4, 3}, {4, 3, 4}, {4, 5, 5}});
    RecordingDisplay display;
    computeViews(state, display, kPublishMode);
    for (const auto& [x, y, code] : {test::Placement{3, 4, 1}, {5, 4, 3}, {4, 3, 4}, {4, 5, 5}}) {
        state.board(x, y) = code;
    }
    EXPECT_EQ(checkAnswer(state, display), 32);
    state.board(7, 7) = 2;  // where it is seen, it spoils the views
    EXPECT_EQ(checkAnswer(state, display), 28);
}

TEST(AnswerCheck, OneMisplacedPersonCanCostSeveralViews) {
    GameState state = stateWith({{2, 2, 1}});
    RecordingDisplay display;
    computeViews(state, display, kPublishMode);
    state.board(6, 6) = 1;
    EXPECT_EQ(32 - checkAnswer(state, display), 8);
}

}  // namespace
}  // namespace sorarito
