/*
 * Builds the two boxes that answer a check; the one for a wrong answer states how many cells
 * differ.
 */
#include "rules/answer_messages.h"

#include "rules/text_format.h"

namespace sorarito {

MessageBoxRequest mismatchMessage(int differingCells) {
    return {MessageIcon::Exclamation, MessageButtons::Ok, "誤答",
            "残念です！" + numberText(differingCells) + "ヵ所間違っています。"};
}

MessageBoxRequest successMessage() {
    return {MessageIcon::Exclamation, MessageButtons::Ok, "正答", "おめでとう！　正解です。"};
}

}  // namespace sorarito
