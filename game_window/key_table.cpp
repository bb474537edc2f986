/*
 * Holds the game window's keys in one table, from which both the shortcuts and the help list are
 * drawn, so the two are changed in one place. A row ties a command to fixed keys, to a standard
 * action of the desktop, or to both; keySequences merges them when called, and keyList walks the
 * same rows for their text. The order of the rows matters: it is the order of the list, and rows
 * that share a line must be neighbours to be told once.
 */
#include "game_window/key_table.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace sorarito {

namespace {

// The translation context of the list's lines.
constexpr const char* kContext = "sorarito::KeyTable";

// Lines shared by several rows are named once here, so that their texts cannot drift apart and
// split one line of the list into two.
constexpr const char* kArrows =
    QT_TRANSLATE_NOOP("sorarito::KeyTable", "矢印キー：カーソルを動かす");
constexpr const char* kPress =
    QT_TRANSLATE_NOOP("sorarito::KeyTable", "スペース，Enter：カーソルのますで左クリック");
constexpr const char* kClear = QT_TRANSLATE_NOOP(
    "sorarito::KeyTable", "Delete，BackSpace：人を取り除く（作成中は右クリック）");
constexpr const char* kPersons = QT_TRANSLATE_NOOP("sorarito::KeyTable", "A～E：Ａ～Ｅを選ぶ");
constexpr const char* kMirrors =
    QT_TRANSLATE_NOOP("sorarito::KeyTable", "/，\\：／，＼を選ぶ（作成中）");

// A letter key, with or without Shift.
QList<QKeySequence> letter(Qt::Key key) {
    // Qt matches modifiers exactly, so a sequence for A alone would not answer to Shift+A.
    return {QKeySequence(key), QKeySequence(Qt::SHIFT | key)};
}

}  // namespace

std::span<const KeyBinding> keyTable() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    // Return and Enter are listed separately because Qt tells the main key from the one on the
    // number pad. Standard actions are stored by name only; their keys are looked up in
    // keySequences.
    static const KeyBinding kTable[] = {
        {std::nullopt, {Qt::Key_Up}, Key::Up, kArrows},
        {std::nullopt, {Qt::Key_Down}, Key::Down, kArrows},
        {std::nullopt, {Qt::Key_Left}, Key::Left, kArrows},
        {std::nullopt, {Qt::Key_Right}, Key::Right, kArrows},
        {std::nullopt, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, Key::Press, kPress},
        {std::nullopt, {Qt::Key_Delete, Qt::Key_Backspace}, Key::Clear, kClear},
        {std::nullopt, letter(Qt::Key_A), Key::PersonA, kPersons},
        {std::nullopt, letter(Qt::Key_B), Key::PersonB, kPersons},
        {std::nullopt, letter(Qt::Key_C), Key::PersonC, kPersons},
        {std::nullopt, letter(Qt::Key_D), Key::PersonD, kPersons},
        {std::nullopt, letter(Qt::Key_E), Key::PersonE, kPersons},
        {std::nullopt, {Qt::Key_Slash}, Key::SlashMirror, kMirrors},
        {std::nullopt, {Qt::Key_Backslash}, Key::BackslashMirror, kMirrors},
        {std::nullopt, letter(Qt::Key_F), Key::Finish,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "F：「終」をクリック（作成中）")},
        {std::nullopt,
         {Qt::Key_Escape},
         Key::StopComposing,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "Esc：作成をやめる")},
        {std::nullopt,
         {Qt::Key_F2},
         Key::Start,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "F2：開始")},
        {std::nullopt,
         {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter},
         Key::Check,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "Ctrl+Enter：答え合わせ")},
        {QKeySequence::HelpContents,
         {},
         Key::Help,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "F1：説明")},
        {QKeySequence::Undo,
         {},
         MenuItem::Undo,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "Ctrl+Z：元に戻す")},
        // Not every desktop redoes with both.
        {QKeySequence::Redo,
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         MenuItem::Redo,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "Ctrl+Shift+Z，Ctrl+Y：やり直し")},
        {std::nullopt, letter(Qt::Key_H), Key::Hint,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "H：ヒント")},
        {std::nullopt, letter(Qt::Key_X), Key::Mark,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "X：印をつける／外す")},
        {std::nullopt, letter(Qt::Key_M), Key::MarkMode,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "M：クリックで印をつける（切り替え）")},
        {std::nullopt,
         {Qt::Key_F10},
         WindowKey::OpenMenus,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "F10：メニューを開く")},
        // Not every desktop quits with Ctrl+Q.
        {QKeySequence::Quit,
         {Qt::CTRL | Qt::Key_Q},
         Key::Quit,
         QT_TRANSLATE_NOOP("sorarito::KeyTable", "Ctrl+Q：終了")},
        // The menu shows these beside its items, as every desktop does.
        {QKeySequence::Copy, {}, MenuItem::CopyPuzzle, nullptr},
        {QKeySequence::Paste, {}, MenuItem::PastePuzzle, nullptr},
        {QKeySequence::Open, {Qt::CTRL | Qt::Key_O}, MenuItem::OpenGame, nullptr},
        {QKeySequence::Save, {Qt::CTRL | Qt::Key_S}, MenuItem::SaveGame, nullptr},
        // Ctrl+= is Ctrl++ without Shift on keyboards that type "+" with Shift.
        {QKeySequence::ZoomIn,
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
         MenuItem::ZoomIn,
         nullptr},
        {QKeySequence::ZoomOut, {Qt::CTRL | Qt::Key_Minus}, MenuItem::ZoomOut, nullptr},
        {std::nullopt, {Qt::CTRL | Qt::Key_0}, MenuItem::NormalSize, nullptr},
    };
    return kTable;
}

QList<QKeySequence> keySequences(const KeyBinding& binding) {
    QList<QKeySequence> sequences = binding.keys;
    if (binding.standardKeys) {
        // keyBindings may return several sequences or none, depending on the desktop. For Redo the
        // row already has Ctrl+Shift+Z and Ctrl+Y, so a desktop that answers Ctrl+Shift+Z adds
        // nothing. A row with no keys of its own, such as Undo, relies wholly on this loop.
        for (const QKeySequence& standard : QKeySequence::keyBindings(*binding.standardKeys)) {
            if (!sequences.contains(standard)) {
                sequences.append(standard);
            }
        }
    }
    return sequences;
}

QList<QKeySequence> keySequences(MenuItem item) {
    const std::span<const KeyBinding> table = keyTable();
    const auto binding = std::find_if(table.begin(), table.end(), [item](const KeyBinding& b) {
        // Variants are equal only if they hold the same type and value, so a Key with the same
        // underlying number as the menu item does not match. The first matching row wins, so an
        // item's keys belong in a single row.
        return b.command == KeyCommand(item);
    });
    return binding == table.end() ? QList<QKeySequence>() : keySequences(*binding);
}

QString keyList() {
    QStringList lines;
    const char* previous = nullptr;
    for (const KeyBinding& binding : keyTable()) {
        // Skipped before previous is updated, so a row without a line does not interrupt a run.
        if (binding.listLine == nullptr) {
            continue;
        }
        // Compares the text, not the pointers, since equal literals need not share an address. The
        // four arrow rows give one line, and the first thirteen rows, up to the mirrors, give
        // five.
        if (previous == nullptr || std::strcmp(binding.listLine, previous) != 0) {
            lines << QCoreApplication::translate(kContext, binding.listLine);
        }
        previous = binding.listLine;
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace sorarito
