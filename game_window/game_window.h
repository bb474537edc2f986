#pragma once

#include <QMainWindow>
#include <array>
#include <optional>

#include "engine/random_source.h"
#include "game_window/user_options.h"
#include "ranking/run_records.h"
#include "records/unsaved_times.h"
#include "rules/game.h"
#include "rules/game_clock.h"
#include "rules/game_screen.h"
#include "rules/outcome.h"
#include "window_common/message_box.h"
#include "window_common/qt_message_boxes.h"

class QAction;
class QCloseEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace sorarito {

class BoardView;

// Form1, the start-up window: the board display, the row and column numbers,
// the symbol palette with its coordinate readouts, the clock, five buttons, the
// design's four menus and the edit menu. It builds the controls, forwards every
// event and key (key_table.h) to the game's rules and draws the screen they
// compute.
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
    void buildDesignedControls();
    void buildMenus();
    void buildControlArrays();
    // The keys of keyboard play, which work whatever control has the focus.
    void buildKeys();
    // A control of the design, or element `index` of a control array, with
    // the accessible description that tells the player what it is for.
    QPushButton* addButton(const char* designName, const QString& caption,
                           const QString& description, const QRect& designTwips,
                           std::optional<int> index = std::nullopt);
    QLabel* addLabel(const char* designName, const QString& caption, const QString& description,
                     const QRect& designTwips, std::optional<int> index = std::nullopt);
    // Element `index` of a control array, made like its element 0, its
    // description included.
    QPushButton* copyButton(const QPushButton& element0, const char* designName, int index);
    QLabel* copyLabel(const QLabel& element0, const char* designName, int index);
    void buildBoard();

    // The start button names the level it starts: "開始：初級" and so on.
    static QString startCaption(int level);
    static QString clockCaption(int seconds);

    // Runs one of the rules' commands, draws the new screen, then presents
    // what the command returned.
    template <typename Command>
    void forward(Command command);
    void render();
    // The clipboard, the messages one modal box after the other, then the
    // request; nothing of the rules is running meanwhile.
    void present(const Outcome& outcome);
    void showResults(const std::optional<Solve>& solve);
    // Tries once more to save the times that earlier saves could not write,
    // then ends the program.
    void quit();
    // Each cell's colour, lit along the lines of sight the screen lights, and
    // the cursor's frame.
    void renderBoardMarks(const GameScreen& screen);

    Game game_;
    UserOptions options_;
    QtMessageBoxes boxes_{*this};
    RunRecords runRecords_;
    UnsavedTimes unsavedTimes_;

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
    QAction* oneAnswerItem_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

}  // namespace sorarito
