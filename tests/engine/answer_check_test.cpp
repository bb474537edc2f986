/*
 * Tests the check of a player's answer: how many of the 32 viewing cells agree, and the message
 * boxes for a wrong and a right answer. Computing the views in publish mode stores them as the
 * answer and takes the persons off the board. The tests of checkAnswer then put persons back and
 * compare what these show with the stored views.
 */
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
    // This changes the board's side, the two lines above the answer's side. Either breaks the
    // match at its cell, so 32 - 3 = 29.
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
    // Row 7 and column 7 are otherwise empty, so "Ｂ" is seen from both ends of each: 32 - 4 = 28.
    EXPECT_EQ(checkAnswer(state, display), 28);
}

TEST(AnswerCheck, OneMisplacedPersonCanCostSeveralViews) {
    GameState state = stateWith({{2, 2, 1}});
    RecordingDisplay display;
    computeViews(state, display, kPublishMode);
    state.board(6, 6) = 1;
    // Four viewing cells miss the person at (2, 2), and four others see one at (6, 6).
    EXPECT_EQ(32 - checkAnswer(state, display), 8);
}

TEST(AnswerCheck, MessageTexts) {
    const struct {
        int differing;
        const char* text;
    } cases[] = {
        {1, "残念です！ 1ヵ所間違っています。"},
        {4, "残念です！ 4ヵ所間違っています。"},
        {32, "残念です！ 32ヵ所間違っています。"},
    };
    for (const auto& c : cases) {
        const MessageBoxRequest message = mismatchMessage(c.differing);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.title, "誤答");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    const MessageBoxRequest success = successMessage();
    EXPECT_EQ(success.text, "おめでとう！\u3000正解です。");
    EXPECT_EQ(success.title, "正答");
    EXPECT_EQ(success.icon, MessageIcon::Exclamation);
    EXPECT_EQ(success.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace sorarito
