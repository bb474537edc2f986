#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "engine/board.h"
#include "engine/generation.h"
#include "game_window/command_table.h"
#include "rules/game.h"
#include "rules/game_screen.h"
#include "window_common/zoom.h"

class QAction;
class QLabel;
class QMainWindow;
class QPushButton;
class QTimer;
class QWidget;

namespace sorarito {

class BoardView;

// The game window's controls in their 100 % layout: its places in twips made
// pixels, its names as the controls' object names (tests and tools find them
// by these), its fonts and colours, the control arrays made from their
// element 0, and the menus, all of it at the window's zoom. Each command of
// the command table is one action, in its menu and triggered by its button
// and its keys, which hands its row to `runCommand`; the palette's buttons
// and the board's cells and keys hand theirs to `run`. The window owns the
// controls; this only keeps them.
class Announcer;
class PaletteButton;

struct GameForm {
    // The controls laid out at `zoom` (setZoom).
    GameForm(QMainWindow& window, const std::function<void(GameCommand)>& run,
             const std::function<void(const CommandRow&, bool checked)>& runCommand,
             const Zoom& zoom);

    QPushButton* startButton = nullptr;
    QLabel* clockLabel = nullptr;
    std::array<PaletteButton*, kPaletteSize> palette{};  // button i selects the code i + 1
    std::array<QLabel*, kPaletteSize> xReadouts{};       // by palette row
    std::array<QLabel*, kPaletteSize> yReadouts{};
    BoardView* board = nullptr;
    Announcer* announcer = nullptr;
    // The command table's actions, row by row.
    struct CommandAction {
        const CommandRow* row;
        QAction* action;
    };
    std::vector<CommandAction> commands;
    QTimer* clockTimer = nullptr;

    // Lays every control out at `zoom`: each place, size, gap and font is its
    // 100 % value times the zoom, and a translated caption that needs it takes a
    // smaller font again. Nothing else of the controls changes; the palette's
    // fonts follow with the next rendering (paletteFont).
    void setZoom(const Zoom& zoom);
    const Zoom& zoom() const { return zoom_; }
    // The window's size at `zoom`, its frame left out: the client and the
    // menu bar above it, whose texts follow the zoom too.
    QSize windowSize(const Zoom& zoom) const;
    // The palette's font at the zoom, larger for the button drawn as selected.
    QFont paletteFont(bool drawnSelected) const;

  private:
    friend class FormBuilder;

    // A control of the 100 % layout: its place and size in twips, its
    // font's size in points, and whether its size follows its text instead.
    struct PlacedControl {
        QWidget* control;
        QRect twips;
        qreal points;
        bool sizeFollowsText;
    };

    QMainWindow* window_ = nullptr;
    QWidget* client_ = nullptr;
    int menuBarMargin_ = 0;              // the menu bar's height less its text's line
    std::vector<PlacedControl> placed_;  // the single controls and each array's element 0
    // The buttons beside the start button, which share the size that fits all four.
    QList<QPushButton*> commandButtons_;
    Zoom zoom_;
};

// How the board draws a cell: lit along a line of sight, or in the
// colour of its kind; its frames from the edge inward: one for a conflict,
// then one for the last hint or for the keyboard cursor.
QColor cellFill(Cell cell, bool lit);
std::vector<QColor> cellFrames(Cell cell, const GameScreen& screen);
// The colour of the thin outline inside the cell, where the last hint draws one.
std::optional<QColor> cellOutline(Cell cell, const GameScreen& screen);

inline constexpr int kClockTickMs = 200;

}  // namespace sorarito
