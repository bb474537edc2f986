/*
 * Turns a cell's position and what it shows into translated phrases. The path runs from
 * boardCellName, which turns the caption back into a cell code to find its spoken name, picks the
 * inner or the viewing form of the place, and joins the two. The symbol table and the name table
 * are both ordered by cell code, so a change to the codes must be carried into both.
 */
#include "board_view/board_words.h"

#include <QCoreApplication>

#include <array>

#include "window_common/text_format.h"

namespace sorarito {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP marks below; a lookup under another
// context would return the source text untranslated.
constexpr const char* kContext = "sorarito::BoardWords";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QString number(int n) {
    return QString::fromStdString(numberText(n));
}

// The symbol that `caption` shows, as words name it.
QString symbolWord(const QString& caption) {
    // Starts at the first person, so an empty caption matches no symbol and comes back empty,
    // which boardCellName relies on to detect a blank cell.
    for (CellCode code = kPersonA; code <= kBackslashMirror; ++code) {
        if (symbolText(code) == caption) {
            return symbolName(code);
        }
    }
    return caption;
}

}  // namespace

QString symbolText(CellCode code) {
    static const std::array<QString, 8> kSymbols = {QString(),
                                                    QStringLiteral("Ａ"),
                                                    QStringLiteral("Ｂ"),
                                                    QStringLiteral("Ｃ"),
                                                    QStringLiteral("Ｄ"),
                                                    QStringLiteral("Ｅ"),
                                                    QStringLiteral("／"),
                                                    QStringLiteral("＼")};
    // The code itself is the index, so code 0 gives the blank first element and a code past the
    // table gives an empty string.
    return code < kSymbols.size() ? kSymbols[code] : QString();
}

QString symbolName(CellCode code) {
    static constexpr std::array<const char*, kBackslashMirror> kNames = {
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "Ａ"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "Ｂ"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "Ｃ"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "Ｄ"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "Ｅ"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "／"),
        QT_TRANSLATE_NOOP("sorarito::BoardWords", "＼"),
    };
    // The names have no blank entry, so the index is shifted: kPersonA reads element 0.
    return code >= kPersonA && code <= kBackslashMirror
               ? translated(kNames[static_cast<std::size_t>(code - kPersonA)])
               : QString();
}

QString innerCellName(Cell cell) {
    // Both numbers go in by placeholder, so a translation may swap their order.
    return translated(QT_TRANSLATE_NOOP("sorarito::BoardWords", "横%1、縦%2"))
        .arg(number(cell.x), number(cell.y));
}

QString viewingCellName(Cell cell) {
    // The rows are tested before the columns, and whatever is left counts as the right side, so
    // the caller must pass a viewing cell that is no corner. Cell (0, 5) fails both row tests and
    // becomes "左の%1" with 5.
    if (cell.y == 0) {
        return translated(QT_TRANSLATE_NOOP("sorarito::BoardWords", "下の%1")).arg(number(cell.x));
    }
    if (cell.y == kBoardSize - 1) {
        return translated(QT_TRANSLATE_NOOP("sorarito::BoardWords", "上の%1")).arg(number(cell.x));
    }
    if (cell.x == 0) {
        return translated(QT_TRANSLATE_NOOP("sorarito::BoardWords", "左の%1")).arg(number(cell.y));
    }
    return translated(QT_TRANSLATE_NOOP("sorarito::BoardWords", "右の%1")).arg(number(cell.y));
}

QString boardCellName(Cell cell, const QString& caption, bool marked) {
    if (isCorner(cell)) {
        return {};
    }
    const bool inner = isInnerCell(cell);
    QString shown = symbolWord(caption);
    // A symbol wins over the mark: a marked cell that shows one is named by the symbol alone.
    if (shown.isEmpty() && marked) {
        shown = QCoreApplication::translate("sorarito::BoardWords", "印");
    } else if (shown.isEmpty()) {
        shown = inner ? QCoreApplication::translate("sorarito::BoardWords", "空き")
                      : QCoreApplication::translate("sorarito::BoardWords", "見えない");
    }
    return QCoreApplication::translate("sorarito::BoardWords", "%1：%2",
                                       "a cell's place, then what it shows")
        .arg(inner ? innerCellName(cell) : viewingCellName(cell), shown);
}

}  // namespace sorarito
