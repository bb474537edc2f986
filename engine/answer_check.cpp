#include "answer_check.h"

#include "sight.h"
#include "text_format.h"

namespace sorarito {

int checkAnswer(GameState& state, BoardDisplay& display) {
    computeViews(state, display, kCheckMode);
    return agreementCount(state);
}

int agreementCount(const GameState& state) {
    int agreeing = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (isViewingCell(x, y) && state.answer(x, y) == state.board(x, y)) {
                ++agreeing;
            }
        }
    }
    return agreeing;
}

MessageBoxRequest mismatchMessage(int differingCells) {
    return {MessageIcon::Exclamation, MessageButtons::Ok, "誤答",
            "残念です！" + numberText(differingCells) + "ヵ所間違っています。"};
}

MessageBoxRequest successMessage() {
    return {MessageIcon::Exclamation, MessageButtons::Ok, "正答", "おめでとう！　正解です。"};
}

}  // namespace sorarito
