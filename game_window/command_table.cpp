/*
 * Lists the game window's commands as rows of data and works out from them each command's caption,
 * its key sequences and the text of the key list. The rows are built on the first call to
 * commandTable and then shared, unchanged, by every later call. They hold object names and
 * untranslated words, so captions and list lines are translated when asked for, not when the table
 * is made. What a row runs is either a call on the Game or a WindowCommand value, and its enabled
 * and checked tests read a CommandState passed in, so the table keeps no game state. Row order
 * matters twice: it is the order of the menu items and that of the command lines in keyList.
 */
#include "game_window/command_table.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QStringList>
#include <array>
#include <vector>

#include "board_view/board_keys.h"
#include "engine/generation.h"
#include "game_window/game_texts.h"
#include "game_window/hint_texts.h"
#include "window_common/level_names.h"

namespace sorarito {

namespace {

// The translation context of the list's words.
constexpr const char* kContext = "sorarito::CommandTable";

// A row keeps the pointer to its menu's name, not a copy, so a name used here must live as long as
// the table does; string literals do.
constexpr const char* kGameMenu = "menu1";
constexpr const char* kLevelMenu = "menu2";
constexpr const char* kBandMenu = "bandMenu";
constexpr const char* kCheckMenu = "menu3";
constexpr const char* kEditMenu = "editMenu";
constexpr const char* kViewMenu = "viewMenu";
constexpr const char* kHelpMenu = "menu4";

// Rows are appended strictly in menu order, with the loops for levels and bands run between the
// fixed lists. The designated initializers must follow the order of CommandRow's fields, and a
// field left out keeps its default: without an enabled test the command is always available,
// without a checked test it is not checkable.
std::vector<CommandRow> buildCommandTable() {
    std::vector<CommandRow> rows = {
        {.name = "m1a",
         .menu = kGameMenu,
         .button = "kaisi",
         .keys = {Qt::Key_F2},
         .handler = &Game::startPuzzle},
        {.name = "m1b", .menu = kGameMenu, .button = "sakusei", .handler = &Game::enterCreateMode},
        {.name = "m1c",
         .menu = kGameMenu,
         .separatorBefore = "s1",
         .button = "itiran",
         .handler = WindowCommand::ShowResults},
        // The day is the player's local one; the rules make the puzzle from it.
        {.name = "dayPuzzleItem",
         .menu = kGameMenu,
         .separatorBefore = "s2",
         .handler =
             [](Game& game) {
                 // The date is read once, so year, month and day belong to the same day even when
                 // the call falls at midnight.
                 const QDate today = QDate::currentDate();
                 return game.startPuzzleOfTheDay({today.year(), today.month(), today.day()});
             }},
        {.name = "resumeItem",
         .menu = kGameMenu,
         .handler = WindowCommand::ResumeGame,
         .enabled = [](const CommandState& state) { return state.resumable; }},
        {.name = "openItem",
         .menu = kGameMenu,
         .standardKeys = QKeySequence::Open,
         .keys = {Qt::CTRL | Qt::Key_O},
         .handler = WindowCommand::OpenGame,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "ゲームを開く")},
        {.name = "saveItem",
         .menu = kGameMenu,
         .standardKeys = QKeySequence::Save,
         .keys = {Qt::CTRL | Qt::Key_S},
         .handler = WindowCommand::SaveGame,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "ゲームを保存")},
        // "終了" ends the menu as a desktop's menu ends with its quit item; not
        // every desktop quits with Ctrl+Q.
        {.name = "m1d",
         .menu = kGameMenu,
         .separatorBefore = "gameFileSeparator",
         .button = "owari",
         .standardKeys = QKeySequence::Quit,
         .keys = {Qt::CTRL | Qt::Key_Q},
         .handler = WindowCommand::Quit},
    };
    // The lambdas capture the level by value because they stay in the table long after the loop
    // variable is gone.
    for (int level = 0; level < kLevelCount; ++level) {
        // Indexed by level, so the names must stand in level order. A larger kLevelCount would
        // still compile without a new name here and leave that row's name null.
        static constexpr std::array<const char*, kLevelCount> kLevelItems = {"m2a", "m2b", "m2c"};
        rows.push_back(
            {.name = kLevelItems[static_cast<std::size_t>(level)],
             .menu = kLevelMenu,
             .level = level,
             .handler = [level](Game& game) { return game.chooseLevel(level); },
             .checked =
                 [level](const CommandState& state) { return state.screen.level == level; }});
    }
    // These rows stand between the level items and the band items, so they are added before the
    // band loop runs. The "any" item's band is a present BandChoice that is itself empty, which
    // differs from a row with no band at all: it marks the row as a band item that asks for no
    // particular band.
    const std::vector<CommandRow> more = {
        {.name = "oneAnswerItem",
         .menu = kLevelMenu,
         .separatorBefore = "levelSeparator",
         .handler = WindowCommand::OnlyPuzzlesWithOneAnswer,
         .checked =
             [](const CommandState& state) { return state.screen.onlyPuzzlesWithOneAnswer; }},
        {.name = "anyBandItem",
         .menu = kLevelMenu,
         .separatorBefore = "bandSeparator",
         .submenu = kBandMenu,
         .band = BandChoice{},
         .handler = WindowCommand::ChooseBand,
         .checked = [](const CommandState& state) { return !state.screen.band; }},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    for (const DifficultyBand band : kBands) {
        static constexpr std::array<const char*, kBandCount> kBandItems = {
            "easyBandItem", "mediumBandItem", "hardBandItem", "veryHardBandItem"};
        // The band's enum value serves as index into both kBandItems and bandsReachable, so both
        // must follow the enum's order, counted from 0.
        const auto index = static_cast<std::size_t>(band);
        // Here both layers of the optional are filled. While no band is chosen, state.screen.band
        // is empty and equals none of these values, so the "any" item carries the check mark
        // instead.
        rows.push_back(
            {.name = kBandItems[index],
             .menu = kLevelMenu,
             .submenu = kBandMenu,
             .band = band,
             .handler = WindowCommand::ChooseBand,
             .enabled =
                 [index](const CommandState& state) { return state.screen.bandsReachable[index]; },
             .checked = [band](const CommandState& state) { return state.screen.band == band; }});
    }
    const std::vector<CommandRow> rest = {
        {.name = "m3a",
         .menu = kCheckMenu,
         .button = "hyouka",
         .keys = {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter},
         .handler = &Game::checkAnswer},
        {.name = "undoItem",
         .menu = kEditMenu,
         .standardKeys = QKeySequence::Undo,
         .handler = &Game::undo,
         .enabled = [](const CommandState& state) { return state.screen.canUndo; }},
        // Not every desktop redoes with both.
        {.name = "redoItem",
         .menu = kEditMenu,
         .standardKeys = QKeySequence::Redo,
         .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         .handler = &Game::redo,
         .enabled = [](const CommandState& state) { return state.screen.canRedo; }},
        {.name = "answerCountItem",
         .menu = kEditMenu,
         .separatorBefore = "editSeparator",
         .handler = &Game::showAnswerCount},
        {.name = "hintItem", .menu = kEditMenu, .keys = {Qt::Key_H}, .handler = &Game::showHint},
        {.name = "showAnswerItem", .menu = kEditMenu, .handler = &Game::askToShowAnswer},
        {.name = "copyPuzzleItem",
         .menu = kEditMenu,
         .separatorBefore = "shareSeparator",
         .standardKeys = QKeySequence::Copy,
         .handler = &Game::copyPuzzle},
        {.name = "pastePuzzleItem",
         .menu = kEditMenu,
         .standardKeys = QKeySequence::Paste,
         .handler =
             [](Game& game) {
                 // A clipboard without text gives an empty string, which is passed on like any
                 // other text; toStdString encodes it as UTF-8.
                 return game.pastePuzzle(QGuiApplication::clipboard()->text().toStdString());
             }},
        // The aids to solving, each off until the player turns it on.
        {.name = "markModeItem",
         .menu = kEditMenu,
         .separatorBefore = "aidSeparator",
         .keys = {Qt::Key_M},
         .handler = &Game::toggleMarkMode,
         .checked = [](const CommandState& state) { return state.screen.markMode; },
         .listWords =
             QT_TRANSLATE_NOOP("sorarito::CommandTable", "クリックで印をつける（切り替え）")},
        {.name = "showConflictsItem",
         .menu = kEditMenu,
         .handler = WindowCommand::ShowConflicts,
         .checked = [](const CommandState& state) { return state.screen.showConflicts; }},
        // Ctrl+= is Ctrl++ without Shift on keyboards that type "+" with Shift.
        {.name = "zoomInItem",
         .menu = kViewMenu,
         .standardKeys = QKeySequence::ZoomIn,
         .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
         .handler = WindowCommand::ZoomIn,
         .enabled = [](const CommandState& state) { return state.largerZoomFits; }},
        {.name = "zoomOutItem",
         .menu = kViewMenu,
         .standardKeys = QKeySequence::ZoomOut,
         .keys = {Qt::CTRL | Qt::Key_Minus},
         .handler = WindowCommand::ZoomOut,
         .enabled = [](const CommandState& state) { return !state.zoom.isSmallest(); }},
        {.name = "normalSizeItem",
         .menu = kViewMenu,
         .keys = {Qt::CTRL | Qt::Key_0},
         .handler = WindowCommand::NormalSize},
        {.name = "m4a",
         .menu = kHelpMenu,
         .standardKeys = QKeySequence::HelpContents,
         .handler = WindowCommand::ShowHelp},
        {.name = "keyListItem",
         .menu = kHelpMenu,
         .separatorBefore = "helpSeparator",
         .handler = WindowCommand::ShowKeyList},
        {.name = "aidsItem", .menu = kHelpMenu, .handler = WindowCommand::ShowAids},
        {.name = "finishAction",
         .keys = {Qt::Key_F},
         .handler = [](Game& game) { return game.selectSymbol(kFinishButton); },
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "「終」をクリック（作成中）")},
        {.name = "stopComposingAction",
         .keys = {Qt::Key_Escape},
         .handler = &Game::askToStopComposing,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "作成をやめる")},
        {.name = "sayTimeAction",
         .keys = {Qt::Key_T},
         .handler = WindowCommand::SayTime,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "経過時間を聞く")},
        {.name = "sayLineOfSightAction",
         .keys = {Qt::Key_L},
         .handler = WindowCommand::SayLineOfSight,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "視線を聞く（見るますで）")},
        {.name = "openMenusAction",
         .keys = {Qt::Key_F10},
         .handler = WindowCommand::OpenMenus,
         .listWords = QT_TRANSLATE_NOOP("sorarito::CommandTable", "メニューを開く")},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// The keys the "キー操作" list tells of a command: its own, then the
// desktop's first standard key, the one its menu item shows.
QList<QKeySequence> listedKeys(const CommandRow& row) {
    // Starts from a copy, since the table's rows are shared and must not change.
    QList<QKeySequence> keys = row.keys;
    if (row.standardKeys) {
        const QList<QKeySequence> standard = QKeySequence::keyBindings(*row.standardKeys);
        // A desktop may bind no key to a standard action, so the list is tested before its first
        // entry is taken. A key the row already names is not repeated: if the desktop's first redo
        // key is Ctrl+Y, the redo row still lists two keys, not three.
        if (!standard.isEmpty() && !keys.contains(standard.constFirst())) {
            keys.append(standard.constFirst());
        }
    }
    return keys;
}

// A single key's code, or none for a chord or a key with modifiers.
std::optional<int> singleKey(const QKeySequence& sequence) {
    // The count is tested first, so an empty sequence gives none before its first key is looked
    // at.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier) {
        return std::nullopt;
    }
    return static_cast<int>(sequence[0].key());
}

// The keys as the player's desktop names them, joined; three or more
// letters in a row as the first and the last: "A～E".
QString keysText(const QList<QKeySequence>& keys) {
    // Two letters are not shortened: A and B are listed singly, while A, B and C become "A～C".
    bool lettersInARow = keys.size() >= 3;
    for (qsizetype i = 0; lettersInARow && i < keys.size(); ++i) {
        const std::optional<int> key = singleKey(keys[i]);
        // Each key must be a letter whose code is one above its predecessor's: H, J, K fails at J.
        // The predecessor can be dereferenced without a test, because the loop only goes on after
        // that key proved to be a single letter; the test for i == 0 keeps the first key from
        // looking before the list.
        lettersInARow = key && isLetterKey(*key) && (i == 0 || *key == *singleKey(keys[i - 1]) + 1);
    }
    const auto named = [](const QKeySequence& key) {
        return key.toString(QKeySequence::NativeText);
    };
    if (lettersInARow) {
        // The context is written out instead of using kContext because Qt's lupdate collects these
        // strings from the source text and needs a literal there.
        return QCoreApplication::translate("sorarito::CommandTable", "%1～%2")
            .arg(named(keys.constFirst()), named(keys.constLast()));
    }
    QStringList names;
    for (const QKeySequence& key : keys) {
        names << named(key);
    }
    return names.join(QCoreApplication::translate("sorarito::CommandTable", "，"));
}

}  // namespace

std::span<const CommandRow> commandTable() {
    // Built once and kept until the program ends, so the span and references to its rows stay
    // valid for callers that hold on to them.
    static const std::vector<CommandRow> kTable = buildCommandTable();
    return kTable;
}

QString commandCaption(const CommandRow& row) {
    // Tests that a level is present, not its value, so level 0 gets its name too.
    if (row.level) {
        return levelName(*row.level);
    }
    // The outer test asks whether this is a band item, the inner one whether it names a band. The
    // "any" item passes the first and fails the second, so its caption comes from its object name,
    // as for ordinary commands.
    if (row.band && *row.band) {
        return bandName(**row.band);
    }
    return controlWords(row.name).caption;
}

// Unlike listedKeys, which takes just the first standard key for display, this gathers all the
// desktop's bindings, since each of them should work.
QList<QKeySequence> commandKeys(const CommandRow& row) {
    QList<QKeySequence> sequences = row.keys;
    if (row.standardKeys) {
        for (const QKeySequence& standard : QKeySequence::keyBindings(*row.standardKeys)) {
            if (!sequences.contains(standard)) {
                sequences.append(standard);
            }
        }
    }
    // A letter works with Shift too, as on the board.
    for (const QKeySequence& key : row.keys) {
        // Only the row's own keys get a Shift twin, placed after everything else: H yields H and
        // then Shift+H, while Ctrl+O has a modifier, so singleKey returns none and nothing is
        // added.
        if (const std::optional<int> code = singleKey(key); code && isLetterKey(*code)) {
            sequences.append(QKeySequence(Qt::SHIFT | static_cast<Qt::Key>(*code)));
        }
    }
    return sequences;
}

// F2 is a single key but lies in the F1 to F35 range, so it is not plain; Ctrl+S fails earlier, as
// singleKey returns none for it; Escape and H are plain.
bool isPlainKey(const QKeySequence& key) {
    const std::optional<int> code = singleKey(key);
    return code && !(*code >= Qt::Key_F1 && *code <= Qt::Key_F35);
}

QString keyList() {
    // Each line: the keys of a run of rows that share their words, then the words.
    QStringList lines;
    QList<QKeySequence> keys;
    QString words;
    // Holds back the keys of the current run until a row with other words arrives, then writes the
    // line. Rows with keys A and B sharing one text, followed by a different text, give a single
    // line "A，B：" and the shared text. A run that gathered no keys, as when the desktop binds none
    // to a standard action, leaves no line.
    const auto add = [&](const QList<QKeySequence>& rowKeys, const QString& rowWords) {
        if (rowWords != words && !keys.isEmpty()) {
            lines << QCoreApplication::translate("sorarito::CommandTable", "%1：%2")
                         .arg(keysText(keys), words);
            keys.clear();
        }
        words = rowWords;
        keys << rowKeys;
    };
    for (const BoardKeyRow& row : boardKeyTable()) {
        // The words are looked up in kContext at run time, so the board's table must have them
        // marked for translation in that same context, or the untranslated text appears.
        add(row.keys, QCoreApplication::translate(kContext, row.listWords));
    }
    for (const CommandRow& row : commandTable()) {
        // Rows without keys are passed over before add sees them, so they neither make a line nor
        // split a run.
        if (!row.keys.isEmpty() || row.standardKeys) {
            add(listedKeys(row), row.listWords == nullptr
                                     ? commandCaption(row)
                                     : QCoreApplication::translate(kContext, row.listWords));
        }
    }
    // Empty words differ from those of the last run, so this call writes the line still held back;
    // without it the list would lose its last entry.
    add({}, {});
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace sorarito
