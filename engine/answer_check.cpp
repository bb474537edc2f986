/*
 * Counts the viewing cells on which the board and the answer have the same code, either after
 * tracing the views afresh or as they stand.
 */
#include "answer_check.h"

#include "sight.h"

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

}  // namespace sorarito
