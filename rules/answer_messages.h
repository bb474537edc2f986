#pragma once

#include "rules/message_box.h"

namespace sorarito {

// "残念です！ Nヵ所間違っています。", titled "誤答".
MessageBoxRequest mismatchMessage(int differingCells);
// "おめでとう！　正解です。", titled "正答".
MessageBoxRequest successMessage();

}  // namespace sorarito
