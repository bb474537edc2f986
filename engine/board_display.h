#pragma once

#include <string_view>

namespace sorarito {

// What the engine writes to the game window's board display.
class BoardDisplay {
  public:
    virtual void setCellCaption(int displayIndex, std::string_view text) = 0;
    // Blanks the board display before a new puzzle is laid out.
    virtual void clearBoardDisplay() = 0;

  protected:
    ~BoardDisplay() = default;
};

}  // namespace sorarito
