#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>

#include "engine/random_source.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "rules/game_screen.h"
#include "rules/game_shell.h"
#include "rules/message_box.h"
#include "window_common/qt_message_boxes.h"

class QAction;
class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace sorarito {

class BoardCell;

// Form1, the start-up window: the board display, the row and column numbers,
// the symbol palette with its coordinate readouts, the clock, five buttons and
// four menus. It builds the controls, forwards every event to the game's rules
// and draws the screen they compute.
class GameWindow final : public QMainWindow {
    Q_OBJECT

  public:
    GameWindow(RandomSource& random, MonotonicClock& clock);

    // The message box that tells the player `message`.
    static MessageBoxRequest messageBox(const GameMessage& message);

  protected:
    // Closing the window through its frame ends the program, as "終了" does.
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the rules ask of the window beyond its screen; every call first
    // brings the window up to date, so a modal box never shows stale state.
    class Shell final : public GameShell {
      public:
        explicit Shell(GameWindow& window) : window_(window), boxes_(window) {}
        void tell(const GameMessage& message) override;
        void showResults() override;
        void showHelp() override;
        void quit() override;

      private:
        GameWindow& window_;
        QtMessageBoxes boxes_;
    };

    void buildDesignedControls();
    void buildMenus();
    void buildControlArrays();
    QPushButton* addButton(const QString& name, const QString& caption, const QRect& designTwips);
    QLabel* addLabel(const QString& name, const QString& caption, const QRect& designTwips);
    QPushButton* copyButton(const QPushButton& element0, const QString& name);
    QLabel* copyLabel(const QLabel& element0, const QString& name);
    BoardCell* addCell(int index);

    // Runs one of the rules' commands, then draws the result.
    template <typename Command>
    void forward(Command command);
    void render();

    Shell shell_{*this};
    Game game_;

    QWidget* client_ = nullptr;
    QPushButton* kaisi_ = nullptr;
    QPushButton* hyouka_ = nullptr;
    QPushButton* sakusei_ = nullptr;
    QPushButton* itiran_ = nullptr;
    QPushButton* owari_ = nullptr;
    QLabel* jikan_ = nullptr;
    std::array<QPushButton*, kPaletteSize> kigou_{};
    std::array<QLabel*, kPaletteSize> kix_{};
    std::array<QLabel*, kPaletteSize> kiy_{};
    std::array<QLabel*, 8> tsu_{};
    std::array<QLabel*, 8> ysu_{};
    std::array<BoardCell*, 100> bo_{};  // by 10x + y; element 0 is the hidden template
    std::array<QAction*, 3> levelItems_{};
    QTimer* timer1_ = nullptr;
};

}  // namespace sorarito
