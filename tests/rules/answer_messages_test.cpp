/*
 * Pins the wording, title, icon and button of the boxes that mismatchMessage and successMessage
 * build, the first for one- and two-digit counts so that the number is seen to reach the text.
 */
#include "rules/answer_messages.h"

#include <gtest/gtest.h>

namespace sorarito {
namespace {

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
    // Success uses the same icon as a mismatch, so only title and text tell the two boxes apart.
    EXPECT_EQ(success.icon, MessageIcon::Exclamation);
    EXPECT_EQ(success.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace sorarito
