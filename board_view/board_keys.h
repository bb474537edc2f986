#pragma once

#include <QKeySequence>
#include <QList>
#include <optional>
#include <span>

#include "rules/game.h"

class QKeyEvent;

namespace sorarito {

// One of the board's own keys: what it does in the rules, and the words of
// its line in the "キー操作" list, untranslated.
struct BoardKeyRow {
    QList<QKeySequence> keys;
    Key key;
    const char* listWords;
};
std::span<const BoardKeyRow> boardKeyTable();
// The rules' key that a key press on the board gives, if any: a letter with
// or without Shift, the keypad's keys as the others.
std::optional<Key> boardKey(const QKeyEvent& event);

// Whether `key` is one of the letters A to Z.
bool isLetterKey(int key);

}  // namespace sorarito
