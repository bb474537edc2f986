#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "files/regular_file.h"
#include "rules/outcome.h"
#include "saved_games/game_file_text.h"
#include "window_common/message_box.h"

namespace sorarito {

// Every word the game window shows, in the player's language: the controls'
// captions and what each is for, the captions the screen changes, and the
// messages of the rules.

// The caption and the accessible description of the control or menu whose
// object name is `name`: "kaisi", "menu1", "m1a".
struct ControlWords {
    QString caption;
    QString description;  // empty for the menus' items, known by their captions
};
ControlWords controlWords(const char* name);

// The start button names the level it starts: "開始：初級" and so on.
QString startCaption(int level);
// The create button's caption: the small button may want a shorter word than
// the menu item's.
QString createButtonCaption();
QString clockCaption(int seconds);
// A line of sight as a screen reader says it, cell by cell from its viewing
// cell to where it ends, each cell by what `cells` (by cell index) shows:
// "下の 3 から：横 3、縦 1；横 3、縦 2 で ／、右へ；…；右の 2 に出ます", or
// "…；横 5、縦 2 の Ｂ で止まります". Empty for a path of fewer than two cells.
QString spokenLineOfSight(const std::vector<Cell>& path,
                          const std::array<CellCode, kCellCount>& cells);
// The clock's time as a screen reader says it: "経過時間 6 分 37 秒".
QString spokenTime(int seconds);
// The caption of palette button 0-7: its symbol's text, or for the finish
// button a word in a translation.
QString paletteCaption(int button);
// Row or column number i + 1 beside the board: "１", " 2" ... " 8".
QString boardNumberCaption(int i);
// A readout's coordinate of `place`, blank when the symbol is not placed.
QString readoutText(const std::optional<Cell>& place, int Cell::*coordinate);

// The message box that tells the player `message`.
MessageBoxRequest messageBox(const GameMessage& message);
// The box of the "キー操作" item: what the keys do.
MessageBoxRequest keyListBox();

// The saved games' files: the file dialogs' filter, and the boxes that tell
// that the file at `path` could not be read as a game or written, and why.
QString gameFileFilter();
QString openDialogTitle();
QString saveDialogTitle();
MessageBoxRequest unreadableGameFileBox(const QString& path, const GameFileFault& fault);
MessageBoxRequest unsavedGameFileBox(const QString& path, const FileFailure& failure);
// Asks whether the file at `path`, which exists, may be replaced by a save.
MessageBoxRequest replaceFileQuestion(const QString& path);
// Tells that the game in progress cannot be kept at `path` for a later start,
// and why: it goes on all the same.
MessageBoxRequest unkeptGameBox(const QString& path, const FileFailure& failure);

}  // namespace sorarito
