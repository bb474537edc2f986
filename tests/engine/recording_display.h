#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/board_display.h"

namespace sorarito::test {

// A board display made of plain captions, counting its resets.
class RecordingDisplay final : public BoardDisplay {
  public:
    void setCellCaption(int displayIndex, std::string_view text) override {
        captions.at(static_cast<std::size_t>(displayIndex)) = text;
        ++captionWrites;
    }
    void clearBoardDisplay() override {
        captions.fill("");
        ++clears;
    }

    std::array<std::string, 100> captions{};
    int captionWrites = 0;
    int clears = 0;
};

}  // namespace sorarito::test
