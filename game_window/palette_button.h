#pragma once

#include <QPushButton>

namespace sorarito {

// A button of the palette, which accessibility tools know as checkable and
// checked while its symbol is the chosen one. It is drawn as a plain button:
// the chosen one's larger font shows the choice.
class PaletteButton final : public QPushButton {
    Q_OBJECT

  public:
    PaletteButton(const QString& caption, QWidget* parent);

    bool chosen() const { return chosen_; }
    void setChosen(bool chosen);

  private:
    bool chosen_ = false;
};

}  // namespace sorarito
