#include "game_window/board_cell_names.h"

#include <QCoreApplication>

#include "game_window/game_texts.h"
#include "game_window/hint_texts.h"

namespace sorarito {

namespace {

// The symbol that `caption` shows, as words name it.
QString symbolWord(const QString& caption) {
    // The codes are tried in order and the first match wins; a caption that matches none comes
    // back unchanged.
    for (CellCode code = kPersonA; code <= kBackslashMirror; ++code) {
        if (symbolText(code) == caption) {
            return symbolName(code);
        }
    }
    return caption;
}

}  // namespace

QString boardCellName(Cell cell, const QString& caption) {
    if (isCorner(cell)) {
        return {};
    }
    const bool inner = isInnerCell(cell);
    QString shown = symbolWord(caption);
    if (shown.isEmpty()) {
        shown = inner ? QCoreApplication::translate("sorarito::BoardAccessible", "空き")
                      : QCoreApplication::translate("sorarito::BoardAccessible", "見えない");
    }
    // Both values go into one arg() call, so a "%" sequence inside the first is not replaced by
    // the second.
    return QCoreApplication::translate("sorarito::BoardAccessible", "%1：%2",
                                       "a cell's place, then what it shows")
        .arg(inner ? innerCellName(cell) : viewingCellName(cell), shown);
}

}  // namespace sorarito
