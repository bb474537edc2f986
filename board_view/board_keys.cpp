/*
 * Turns a key press on the board into the rules' key. boardKey() refuses unsuitable modifiers
 * first, then looks the bare key up in the table that boardKeyTable() keeps, whose rows also carry
 * the words for the key list.
 */
#include "board_view/board_keys.h"

#include <QKeyEvent>

namespace sorarito {

bool isLetterKey(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

std::span<const BoardKeyRow> boardKeyTable() {
    constexpr const char* kArrows = QT_TRANSLATE_NOOP("sorarito::CommandTable", "カーソルを動かす");
    constexpr const char* kPersons = QT_TRANSLATE_NOOP("sorarito::CommandTable", "Ａ～Ｅを選ぶ");
    constexpr const char* kMirrors =
        QT_TRANSLATE_NOOP("sorarito::CommandTable", "／，＼を選ぶ（作成中）");
    // Static because the returned span points into it. The words are only marked for translation
    // here, so they must be translated when shown.
    static const BoardKeyRow kTable[] = {
        {{Qt::Key_Up}, Key::Up, kArrows},
        {{Qt::Key_Down}, Key::Down, kArrows},
        {{Qt::Key_Left}, Key::Left, kArrows},
        {{Qt::Key_Right}, Key::Right, kArrows},
        {{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         Key::Press,
         QT_TRANSLATE_NOOP("sorarito::CommandTable", "カーソルのますで左クリック")},
        {{Qt::Key_Delete, Qt::Key_Backspace},
         Key::Clear,
         QT_TRANSLATE_NOOP("sorarito::CommandTable", "人を取り除く（作成中は右クリック）")},
        {{Qt::Key_A}, Key::PersonA, kPersons},
        {{Qt::Key_B}, Key::PersonB, kPersons},
        {{Qt::Key_C}, Key::PersonC, kPersons},
        {{Qt::Key_D}, Key::PersonD, kPersons},
        {{Qt::Key_E}, Key::PersonE, kPersons},
        {{Qt::Key_Slash}, Key::SlashMirror, kMirrors},
        {{Qt::Key_Backslash}, Key::BackslashMirror, kMirrors},
        {{Qt::Key_X}, Key::Mark, QT_TRANSLATE_NOOP("sorarito::CommandTable", "印をつける／外す")},
    };
    return kTable;
}

std::optional<Key> boardKey(const QKeyEvent& event) {
    // Keypad keys carry a modifier of their own, which would make the next test refuse the
    // keypad's Enter.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier &&
        !(isLetterKey(event.key()) && modifiers == Qt::ShiftModifier)) {
        return std::nullopt;
    }
    // Only the key goes in, without Shift, so that Shift+A matches the row of A; Shift+Up and
    // Ctrl+A were refused above.
    const QKeySequence pressed(static_cast<Qt::Key>(event.key()));
    for (const BoardKeyRow& row : boardKeyTable()) {
        if (row.keys.contains(pressed)) {
            return row.key;
        }
    }
    return std::nullopt;
}

}  // namespace sorarito
