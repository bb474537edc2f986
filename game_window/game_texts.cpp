/*
 * Puts the game window's words together: captions, spoken sentences and message boxes, all
 * returned as values and none of them shown here. The Japanese literals are the keys of the
 * translation lookup as well as its fallback, and QT_TRANSLATE_NOOP marks them for collection
 * without translating them. Fixed words of controls come from a table searched by object name,
 * while changing captions are worked out from the value passed in. A GameMessage goes through
 * messageBox to the `box` overload for its type, which builds the request with `told` or `asked`.
 * Lookups happen at each call, so the translator installed at that moment decides the language.
 */
#include "game_window/game_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <variant>

#include "board_view/board_words.h"
#include "game_window/command_table.h"
#include "game_window/game_file_fault_text.h"
#include "game_window/hint_texts.h"
#include "rules/game_model.h"
#include "window_common/file_failure_text.h"
#include "window_common/level_names.h"
#include "window_common/spoken_time.h"
#include "window_common/text_format.h"

namespace sorarito {
namespace {

// The translations' context of the game window's texts.
constexpr const char* kContext = "sorarito::GameWindow";

// Gives back `text` itself when no translation is found, which is how the Japanese wording
// appears. The text has to be a literal marked under the same context as kContext, or the lookup
// misses it.
QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A text whose translation takes the grammatical number of `count`, as
// "1 answer" and "2 answers" do.
QString translatedCount(const char* text, int count) {
    // The null argument is the disambiguation, unused here; `count` only picks the plural form. Qt
    // fills in %n by itself but not %1, so callers still put the number in with arg.
    return QCoreApplication::translate(kContext, text, nullptr, count);
}

QString fromUtf8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Holds source texts and not QStrings, because the table is built at compile time, when no
// translator exists. A null caption or description means that the control has no such text here.
struct NamedWords {
    const char* name;
    const char* caption;
    const char* description;
};

// Captions the screen changes (the start button's, the clock's, the
// palette's and the readouts') are the ones the window opens with here.
constexpr NamedWords kControlWords[] = {
    {"Form1", QT_TRANSLATE_NOOP("sorarito::GameWindow", "ソラリト１a (Tavin)"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "鏡の盤に五人を置くパズル")},
    {"client", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "ゲームの画面")},
    {"kaisi", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "新しい問題を始めます")},
    {"hyouka", QT_TRANSLATE_NOOP("sorarito::GameWindow", "評価"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "置いた人が正しいか調べます")},
    {"sakusei", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "問題を作ります")},
    {"itiran", QT_TRANSLATE_NOOP("sorarito::GameWindow", "一覧"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "成績一覧を開きます")},
    {"owari", QT_TRANSLATE_NOOP("sorarito::GameWindow", "終了"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "ゲームを終わります")},
    {"jikan", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "問題を始めてからの時間")},
    {"Label1", QT_TRANSLATE_NOOP("sorarito::GameWindow", "横"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "この下に記号の横の位置が出ます")},
    {"Label2", QT_TRANSLATE_NOOP("sorarito::GameWindow", "縦"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "この下に記号の縦の位置が出ます")},
    {"kigou", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "この記号を選びます")},
    {"kix", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "左の記号の横の位置")},
    {"kiy", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "左の記号の縦の位置")},
    {"bo", nullptr, QT_TRANSLATE_NOOP("sorarito::GameWindow", "盤：ますを押して記号を置きます")},
    {"menu1", QT_TRANSLATE_NOOP("sorarito::GameWindow", "ゲーム"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "ゲームのメニュー")},
    {"m1a", QT_TRANSLATE_NOOP("sorarito::GameWindow", "開始"), nullptr},
    {"m1b", QT_TRANSLATE_NOOP("sorarito::GameWindow", "作成"), nullptr},
    {"m1c", QT_TRANSLATE_NOOP("sorarito::GameWindow", "一覧"), nullptr},
    {"m1d", QT_TRANSLATE_NOOP("sorarito::GameWindow", "終了"), nullptr},
    {"dayPuzzleItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "今日の問題"), nullptr},
    {"resumeItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "続きから"), nullptr},
    {"openItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "開く…"), nullptr},
    {"saveItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "保存…"), nullptr},
    {"menu2", QT_TRANSLATE_NOOP("sorarito::GameWindow", "レベル"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "レベルのメニュー")},
    {"oneAnswerItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えが一つの問題だけ"), nullptr},
    {"bandMenu", QT_TRANSLATE_NOOP("sorarito::GameWindow", "推理の難しさ"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "始める問題の推理の難しさを選びます")},
    {"anyBandItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "指定しない"), nullptr},
    {"menu3", QT_TRANSLATE_NOOP("sorarito::GameWindow", "評価"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "評価のメニュー")},
    {"m3a", QT_TRANSLATE_NOOP("sorarito::GameWindow", "答え合わせ"), nullptr},
    {"editMenu", QT_TRANSLATE_NOOP("sorarito::GameWindow", "編集"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "編集のメニュー")},
    {"undoItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "元に戻す"), nullptr},
    {"redoItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "やり直し"), nullptr},
    {"answerCountItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えの数"), nullptr},
    {"hintItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "ヒント"), nullptr},
    {"showAnswerItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えを見る"), nullptr},
    {"copyPuzzleItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "問題をコピー"), nullptr},
    {"pastePuzzleItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "問題を貼り付け"), nullptr},
    {"markModeItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "印をつける"), nullptr},
    {"showConflictsItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "食い違いを表示"), nullptr},
    {"viewMenu", QT_TRANSLATE_NOOP("sorarito::GameWindow", "表示"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "表示のメニュー")},
    {"zoomInItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "拡大"), nullptr},
    {"zoomOutItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "縮小"), nullptr},
    {"normalSizeItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "標準の大きさ"), nullptr},
    {"menu4", QT_TRANSLATE_NOOP("sorarito::GameWindow", "ヘルプ"),
     QT_TRANSLATE_NOOP("sorarito::GameWindow", "ヘルプのメニュー")},
    {"m4a", QT_TRANSLATE_NOOP("sorarito::GameWindow", "説明"), nullptr},
    {"keyListItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "キー操作"), nullptr},
    {"aidsItem", QT_TRANSLATE_NOOP("sorarito::GameWindow", "便利な機能"), nullptr},
};

// Turns the table's null into an empty QString without a lookup.
QString translatedOrEmpty(const char* text) {
    return text == nullptr ? QString() : translated(text);
}

}  // namespace

ControlWords controlWords(const char* name) {
    // Compares the characters with strcmp, since equal names may lie at different addresses. The
    // first match wins, so a second row with the same name would have no effect.
    const auto* words =
        std::find_if(std::begin(kControlWords), std::end(kControlWords),
                     [name](const NamedWords& w) { return std::strcmp(w.name, name) == 0; });
    // An unknown name is not an error: both texts come back empty, just as for a row with two
    // nulls. A control whose object name differs from the table by one letter therefore appears
    // without words.
    if (words == std::end(kControlWords)) {
        return {};
    }
    return {translatedOrEmpty(words->caption), translatedOrEmpty(words->description)};
}

QString startCaption(int level) {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "開始：%1")).arg(levelName(level));
}

QString createButtonCaption() {
    // Calls translate directly because it passes a disambiguation text. This makes the entry
    // separate from the menu item's 作成 in the same context, so a translator can give the narrow
    // button a shorter word. The disambiguation is part of the key: changing it detaches existing
    // translations.
    return QCoreApplication::translate("sorarito::GameWindow", "作成",
                                       "the create button, 41 pixels wide");
}

QString clockCaption(int seconds) {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "Time: %1"))
        .arg(fromUtf8(timeDisplay(seconds)));
}

namespace {

// The way from one cell of a line of sight to the next.
QString directionWord(Cell from, Cell to) {
    // Neighbouring cells of a path differ in one coordinate, so y matters only when x is equal. A
    // larger y is further up: from x 3, y 2 to x 3, y 3 reads 上へ, and to x 4, y 2 reads 右へ.
    if (to.x != from.x) {
        return to.x > from.x ? translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "右へ"))
                             : translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "左へ"));
    }
    return to.y > from.y ? translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "上へ"))
                         : translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "下へ"));
}

}  // namespace

QString spokenLineOfSight(const std::vector<Cell>& path,
                          const std::array<CellCode, kCellCount>& cells) {
    // Below, front and back need a cell each, and the sentence needs a start and an end that
    // differ. An empty result tells the caller that there is nothing to say.
    if (path.size() < 2) {
        return {};
    }
    const auto shown = [&cells](Cell cell) {
        return cells[static_cast<std::size_t>(cellIndex(cell))];
    };
    QStringList steps;
    // Visits the cells strictly between the two ends: in a path of four cells, i is 1 and 2. The
    // first cell is named in the opening words and the last one after the loop. The bound also
    // guarantees that path[i + 1] exists for the direction, and a path of two cells skips the
    // loop.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Cell cell = path[i];
        // Only a mirror adds its symbol and the onward direction, as the line can turn there;
        // other cells are just named. Passing the three texts to one arg call fills the places in
        // one go, so an inserted text is not searched for further place markers.
        steps << (isMirror(shown(cell))
                      ? translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "%1 で %2、%3"))
                            .arg(innerCellName(cell), symbolName(shown(cell)),
                                 directionWord(cell, path[i + 1]))
                      : innerCellName(cell));
    }
    // The path ends either at a viewing cell, where the line comes out, or inside the board, where
    // the symbol shown in that last cell stops it.
    const Cell last = path.back();
    steps << (isViewingCell(last)
                  ? translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "%1 に出ます"))
                        .arg(viewingCellName(last))
                  : translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "%1 の %2 で止まります"))
                        .arg(innerCellName(last), symbolName(shown(last))));
    // The separator is translated too, so that a language can join the steps with its own
    // punctuation.
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "%1 から：%2"))
        .arg(viewingCellName(path.front()),
             steps.join(translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "；"))));
}

QString spokenTime(int seconds) {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "経過時間 %1"))
        .arg(spokenDuration(seconds));
}

// The finish button stands for no symbol, so it is dealt with before symbolOf is asked. The other
// buttons take the text of their symbol, which is not translated here.
QString paletteCaption(int button) {
    return button == kFinishButton ? translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "終"))
                                   : symbolText(symbolOf(button));
}

QString boardNumberCaption(int i) {
    // The first number is a fixed full-width digit; the others come from numberText with a space
    // in front. So i = 0 gives "１" and i = 3 gives numberText(4), " 4".
    return i == 0 ? QStringLiteral("１") : fromUtf8(numberText(i + 1));
}

// The pointer to member picks the coordinate, so one function serves both readouts: for a place
// with x 3 and y 5, &Cell::y gives the text of 5.
QString readoutText(const std::optional<Cell>& place, int Cell::*coordinate) {
    return place ? fromUtf8(numberText((*place).*coordinate)) : QString();
}

namespace {

// Takes the title as a marked source text and translates it here, but expects `text` already
// translated, since callers first fill in numbers or join lines. The request carries UTF-8
// strings, which is what toStdString produces.
MessageBoxRequest told(MessageIcon icon, const char* title, const QString& text) {
    return MessageBoxRequest{icon, MessageButtons::Ok, translated(title).toStdString(),
                             text.toStdString()};
}

// Takes its arguments like `told`, but offers OK and Cancel with Cancel as the default, so that
// pressing Enter unread does not agree. The answer has an effect only if the outcome that carries
// the message also has a request that depends on it; see GameWindow::present.
MessageBoxRequest asked(const char* title, const QString& text) {
    return MessageBoxRequest{MessageIcon::Question, MessageButtons::OkCancelDefaultCancel,
                             translated(title).toStdString(), text.toStdString()};
}

// The box of each message.

MessageBoxRequest box(const AnswerWrong& message) {
    // The number is used twice: as an int to choose the plural form, and as numberText's string to
    // fill %1. For 4 wrong views the inserted text is " 4", so a translation should not add a
    // space of its own before %1.
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "誤答"),
                //: %1 is the number written with a space before it: " 4".
                translatedCount(
                    QT_TRANSLATE_N_NOOP("sorarito::GameWindow", "残念です！%1ヵ所間違っています。"),
                    message.differingViews)
                    .arg(fromUtf8(numberText(message.differingViews))));
}

MessageBoxRequest box(const Solved&) {
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "正答"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "おめでとう！　正解です。")));
}

// The question icon does not make this a question: `told` gives the box an OK button alone. The
// line break is part of the source text and so of the translation key.
MessageBoxRequest box(const ComposeStart&) {
    return told(MessageIcon::Question, QT_TRANSLATE_NOOP("sorarito::GameWindow", "作成"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                             "アルファベットや鏡をセットしましょう。\r\n"
                                             "できたら「終」をクリックしてください。")));
}

MessageBoxRequest box(const ComposeMissingPerson&) {
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "作成"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                             "アルファベットをすべてセットしてください。")));
}

MessageBoxRequest box(const ComposeHandOver&) {
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "作成"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                             "[OK]をクリックして，誰かに解かせましょう。")));
}

MessageBoxRequest box(const AnswerCount& message) {
    QString text = translatedCount(QT_TRANSLATE_N_NOOP("sorarito::GameWindow",
                                                       "この問題の答えは %1 通りです。"),
                                   message.answers)
                       .arg(message.answers);
    // The difficulty is optional. With one, the box gets a second line below the count; without
    // one, the count stands alone.
    if (message.difficulty) {
        text += QStringLiteral("\r\n") +
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "推理の難しさ：%1"))
                    .arg(difficultyText(*message.difficulty));
    }
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えの数"),
                text);
}

// States the limit as a lower bound and not as the exact count: a limit of 100 reads 100 通り以上. It
// uses the plain lookup, so the wording does not vary with the number.
MessageBoxRequest box(const ManyAnswers& message) {
    return told(
        MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えの数"),
        translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "この問題の答えは %1 通り以上です。"))
            .arg(message.limit));
}

MessageBoxRequest box(const UnreadablePuzzle&) {
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "問題"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                             "この文字列は問題として読めません。")));
}

MessageBoxRequest box(const NotRanked&) {
    return told(MessageIcon::Exclamation, QT_TRANSLATE_NOOP("sorarito::GameWindow", "記録"),
                translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                             "ヒントを使ったので、この時間は記録に残りません。")));
}

// Accepts each message type that hintText has a wording for, so hints need no overload of their
// own. The constraint takes this template out of the choice for other types; without it, they
// would match here and fail inside the body.
template <typename Hint>
requires requires(const Hint& hint) {
    hintText(hint);
}
MessageBoxRequest box(const Hint& hint) {
    return told(MessageIcon::Question, QT_TRANSLATE_NOOP("sorarito::GameWindow", "ヒント"),
                hintText(hint));
}

MessageBoxRequest box(const HintMarkQuestion&) {
    return asked(QT_TRANSLATE_NOOP("sorarito::GameWindow", "ヒント"), markQuestionText());
}

MessageBoxRequest box(const ShowAnswerQuestion&) {
    return asked(QT_TRANSLATE_NOOP("sorarito::GameWindow", "答えを見る"),
                 translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                              "答えを表示して、このゲームを終わりにしますか？")));
}

MessageBoxRequest box(const StopComposingQuestion&) {
    return asked(QT_TRANSLATE_NOOP("sorarito::GameWindow", "作成"),
                 translated(QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                              "作成をやめますか？作りかけの問題は消えます。")));
}

}  // namespace

// The overload is chosen at compile time for each alternative of the variant. A new message type
// therefore needs a `box` overload declared above this function, or a hintText for the template;
// otherwise this line does not compile.
MessageBoxRequest messageBox(const GameMessage& message) {
    return std::visit([](const auto& each) { return box(each); }, message);
}

MessageBoxRequest keyListBox() {
    return told(MessageIcon::Question, QT_TRANSLATE_NOOP("sorarito::GameWindow", "キー操作"),
                keyList());
}

namespace {

// Lays out the explanation on the first line, then the path, a colon and the reason on the second.
// `title` and `text` are marked source texts, while `reason` comes already worded. The path is
// joined on and not inserted with arg, so a percent sign in a file name stays as it is. Native
// separators show backslashes on Windows.
MessageBoxRequest fileBox(const char* title, const char* text, const QString& path,
                          const QString& reason) {
    const QString lines = translated(text) + QStringLiteral("\r\n") +
                          QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return {MessageIcon::Exclamation, MessageButtons::Ok, translated(title).toStdString(),
            lines.toStdString()};
}

}  // namespace

// The file dialog reads the pattern in the parentheses, so a translation may change the words but
// has to keep (*.sorarito).
QString gameFileFilter() {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "ソラリトのゲーム (*.sorarito)"));
}

QString openDialogTitle() {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "開く"));
}

QString saveDialogTitle() {
    return translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "保存"));
}

MessageBoxRequest unreadableGameFileBox(const QString& path, const GameFileFault& fault) {
    return fileBox(QT_TRANSLATE_NOOP("sorarito::GameWindow", "開く"),
                   QT_TRANSLATE_NOOP("sorarito::GameWindow",
                                     "このファイルはソラリトのゲームとして読めません。"),
                   path, gameFileFaultText(fault));
}

MessageBoxRequest unsavedGameFileBox(const QString& path, const FileFailure& failure) {
    return fileBox(QT_TRANSLATE_NOOP("sorarito::GameWindow", "保存"),
                   QT_TRANSLATE_NOOP("sorarito::GameWindow", "ゲームを保存できませんでした。"),
                   path, fileFailureText(failure));
}

// Built like the boxes of `asked`: Cancel is the default, so an unread Enter leaves the existing
// file alone. The path is filled in by a single arg call, so place markers inside a file name are
// not replaced.
MessageBoxRequest replaceFileQuestion(const QString& path) {
    return {
        MessageIcon::Question, MessageButtons::OkCancelDefaultCancel,
        translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "保存")).toStdString(),
        translated(QT_TRANSLATE_NOOP("sorarito::GameWindow", "%1 はもうあります。置き換えますか？"))
            .arg(QDir::toNativeSeparators(path))
            .toStdString()};
}

// Serves two occasions: a failure reported while the game goes on, and one found when the window
// quits. Both reach it through GameWindow::tellUnkept.
MessageBoxRequest unkeptGameBox(const QString& path, const FileFailure& failure) {
    return fileBox(
        QT_TRANSLATE_NOOP("sorarito::GameWindow", "続きから"),
        QT_TRANSLATE_NOOP("sorarito::GameWindow",
                          "このゲームは続けられますが、次に起動したときには続きから遊べません。"),
        path, fileFailureText(failure));
}

}  // namespace sorarito
