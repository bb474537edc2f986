#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "rules/game.h"
#include "rules/game_screen.h"
#include "window_common/zoom.h"

namespace sorarito {

// A band of difficulty to lay puzzles out in, or none for any.
using BandChoice = std::optional<DifficultyBand>;

// One of the rules' commands, as a control runs it.
using GameCommand = std::function<Outcome(Game&)>;

// The commands that are the window's own rather than the rules'.
enum class WindowCommand {
    ShowResults,  // the results window of the game's level, modal
    ResumeGame,
    OpenGame,
    SaveGame,
    Quit,                      // ends the program
    OnlyPuzzlesWithOneAnswer,  // a checkable option
    ShowConflicts,             // a checkable option
    ChooseBand,                // the row's band for the next starts
    ZoomIn,
    ZoomOut,
    NormalSize,
    ShowHelp,        // the help window, modeless
    ShowKeyList,     // the "キー操作" box
    ShowAids,        // the window of aids, modeless
    OpenMenus,       // opens the first menu, from which the arrow keys reach every item
    SayTime,         // tells screen readers the clock's time
    SayLineOfSight,  // tells screen readers the cursor's viewing cell's line of sight
};

// What decides whether a command can run now and whether its item is checked.
struct CommandState {
    const GameScreen& screen;
    bool resumable;  // a game is kept for "続きから"
    const Zoom& zoom;
    bool largerZoomFits;  // every window fits the screen at the next size up
};

// One command of the game window: its action's object name ("m1a"), the menu
// it stands in and the separator before it, the button that triggers it, its
// keys, what it runs and when it can.
struct CommandRow {
    const char* name = nullptr;
    const char* menu = nullptr;             // the menu's object name, or none
    const char* separatorBefore = nullptr;  // the separator's object name, or none
    // The object name of the submenu of `menu` the item stands in, or none;
    // its separator comes before the submenu.
    const char* submenu = nullptr;
    const char* button = nullptr;         // the button's object name, or none
    std::optional<int> level = {};        // a level item, captioned with the level's name
    std::optional<BandChoice> band = {};  // a band item, captioned with the band's name
    // The desktop's keys for the command, where it is a standard action.
    std::optional<QKeySequence::StandardKey> standardKeys = {};
    // The keys that work on every desktop.
    QList<QKeySequence> keys = {};
    std::variant<GameCommand, WindowCommand> handler = {};
    std::function<bool(const CommandState&)> enabled = {};  // none: always
    std::function<bool(const CommandState&)> checked = {};  // none: not checkable
    // The words of the command's line in the "キー操作" list, untranslated;
    // none for the caption's.
    const char* listWords = nullptr;
};

// Every command, in the order of the menus and their items; those in no
// menu last.
std::span<const CommandRow> commandTable();

// The command's caption, in the player's language.
QString commandCaption(const CommandRow& row);
// The command's keys on this desktop, each once: its own keys first, then
// the desktop's standard ones. The first is the one its menu item shows.
QList<QKeySequence> commandKeys(const CommandRow& row);
// A plain key (no modifier, no function key) works only while the board has
// the focus: it is the board's key, never the window's.
bool isPlainKey(const QKeySequence& key);

// The "キー操作" list: the board's keys, then the commands' keys, one
// translated line for each run of rows that share their words, the lines
// joined by "\r\n".
QString keyList();

}  // namespace sorarito
