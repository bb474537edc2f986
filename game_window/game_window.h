#pragma once

#include <QMainWindow>
#include <array>
#include <optional>

#include "engine/random_source.h"
#include "game_window/user_options.h"
#include "records/unsaved_times.h"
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

class BoardView;

// Form1, the start-up window: the board display, the row and column numbers,
// the symbol palette with its coordinate readouts, the clock, five buttons and
// four menus. It builds the controls, forwards every event to the game's rules
// and draws the screen they compute.
class GameWindow final : public QMainWindow {
    Q_OBJECT

  public:
    GameWindow(RandomSource& random, MonotonicClock& clock);

    // Starts the puzzle of `id`, or tells the player that it is none.
    void startSharedPuzzle(const QString& id);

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
        void copyText(const std::string& text) override;
        // Tries once more to save the times that earlier saves could not write.
        void saveUnsavedTimes();

      private:
        GameWindow& window_;
        QtMessageBoxes boxes_;
        UnsavedTimes unsavedTimes_;
    };

    void buildDesignedControls();
    void buildMenus();
    void buildControlArrays();
    // The keys of keyboard play, which work whatever control has the focus.
    void buildKeys();
    // A control of the design, or element `index` of a control array.
    QPushButton* addButton(const char* designName, const QString& caption, const QRect& designTwips,
                           std::optional<int> index = std::nullopt);
    QLabel* addLabel(const char* designName, const QString& caption, const QRect& designTwips,
                     std::optional<int> index = std::nullopt);
    // Element `index` of a control array, made like its element 0.
    QPushButton* copyButton(const QPushButton& element0, const char* designName, int index);
    QLabel* copyLabel(const QLabel& element0, const char* designName, int index);
    void buildBoard();

    // The start button names the level it starts: "開始：初級" and so on.
    static QString startCaption(int level);
    static QString clockCaption(int seconds);

    // Runs one of the rules' commands, then draws the result.
    template <typename Command>
    void forward(Command command);
    void render();
    // Each cell's colour, lit along the line of sight under the pointer or the
    // cursor, and the cursor's frame on `framed`.
    void renderBoardMarks(std::optional<Cell> framed);

    Shell shell_{*this};
    Game game_;
    UserOptions options_;

    QWidget* client_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* resultsButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    QLabel* clockLabel_ = nullptr;
    std::array<QPushButton*, kPaletteSize>
        palette_{};                                  // button i selects the symbol with code i + 1
    std::array<QLabel*, kPaletteSize> xReadouts_{};  // by palette row
    std::array<QLabel*, kPaletteSize> yReadouts_{};
    BoardView* board_ = nullptr;
    std::array<QAction*, kLevelCount> levelItems_{};
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

}  // namespace sorarito
