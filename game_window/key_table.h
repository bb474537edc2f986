#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>
#include <span>
#include <variant>

#include "rules/game.h"

namespace sorarito {

// The menu items that have keys: of "編集", the game files' of "ゲーム", and
// the window's sizes of "表示".
enum class MenuItem {
    Undo,
    Redo,
    CopyPuzzle,
    PastePuzzle,
    OpenGame,
    SaveGame,
    ZoomIn,
    ZoomOut,
    NormalSize
};

// The window's own keys: F10 opens the first menu, from which the arrow keys
// reach every item, as on desktops whose menus the keyboard opens.
enum class WindowKey { OpenMenus };

// What a key does: one of the rules' keys, the command of a menu item, or
// the window's own.
using KeyCommand = std::variant<Key, MenuItem, WindowKey>;

// One binding of the game window's keys.
struct KeyBinding {
    // The desktop's keys for the command, where the command is a standard
    // action, so that the desktop's conventions apply.
    std::optional<QKeySequence::StandardKey> standardKeys;
    // The keys that work on every desktop.
    QList<QKeySequence> keys;
    KeyCommand command;
    // The line of the "キー操作" list that tells of these keys, untranslated;
    // bindings that share a line stand together in the table. None for keys
    // the list does not tell.
    const char* listLine;
};

// Every key of the game window, in the order the "キー操作" list tells them.
std::span<const KeyBinding> keyTable();

// The binding's keys on this desktop, each once: its own keys first, then the
// desktop's standard ones.
QList<QKeySequence> keySequences(const KeyBinding& binding);
QList<QKeySequence> keySequences(MenuItem item);

// The "キー操作" list: one translated line for each run of bindings that share
// a line, the lines joined by "\r\n".
QString keyList();

}  // namespace sorarito
