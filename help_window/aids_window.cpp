/*
 * Builds a scrolling column of labels from a fixed table, inside the frame that HelpLookWindow
 * supplies. The show and zoom functions share one pointer to the window and leave creating,
 * reusing and placing it to the templates of help_look.h. The constructor makes all the controls
 * without their final places and ends with setZoom, which alone sets sizes and fonts and can run
 * again at any time afterwards.
 */
#include "help_window/aids_window.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "window_common/control_look.h"
#include "window_common/japanese_font.h"

namespace sorarito {

namespace {

// The paragraphs scroll in this box, between the heading and "戻る".
constexpr QRect kParagraphsBox(16, 40, 313, 280);
// Sizes at 100 %; setZoom multiplies them, so at 150 % the font would be 13.5 points and the gap
// 12 pixels.
constexpr qreal kParagraphPoints = 9.0;
constexpr int kParagraphGap = 8;

// The paragraphs, each under its object name and with a description for
// screen readers; each opens with what it tells of.
struct Paragraph {
    // The object name goes to the label as it stands; the other two are source texts that pass
    // through tr when the window is built.
    const char* name;
    const char* text;
    const char* description;
};
// The order here is the order on the screen, and a new entry needs no other code.
// QT_TRANSLATE_NOOP only marks a text for translation: its context must stay the full class name,
// because tr looks the text up under that name.
const Paragraph kParagraphs[] = {
    {"marksText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "印：人がいないと分かったますにカーソルを置いて X を押すと、灰色の「×」"
                       "の印がつきます。もう一度 X を押すと消えます。「編集」の「印をつける」"
                       "（M）がオンの間は、左クリックで印をつけたり消したりでき、盤の上のポイン"
                       "ターは十字になり、クリックする前のますに薄い「×」が出ます。人を置くと、"
                       "そのますの印は消えます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "印について")},
    {"sightText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "見える線：ポインターかカーソルを紫色のますに置くと、そこからの線が鏡で"
                       "曲がりながら、最初に出会う人まで黄色に光ります。その人が紫色のますに書い"
                       "てある人と違うときは、赤い枠で囲まれます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "見える線について")},
    {"conflictsText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "食い違い：「編集」の「食い違いを表示」をオンにすると、いま置いてある人で"
                       "はもう見え方が合わない紫色のますが、赤い枠で囲まれます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "食い違いについて")},
    {"hintsText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "ヒント：行き詰まったら H（「編集」の「ヒント」）を押します。同じ盤で押す"
                       "たびに一段ずつ進みます。一段目はどこを見ればよいか、二段目はそこから何が"
                       "分かるか、三段目はそれを盤に当てはめます（印はよければつけてくれます。人"
                       "は自分で置きます）。ヒントを使った時間は記録に残りません。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "ヒントについて")},
    {"answersText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "答えの数と難しさ：「編集」の「答えの数」は、いまの問題の答えがいくつ"
                       "あるか数えます。答えが一つなら、推理の難しさも「やさしい」「ふつう」"
                       "「むずかしい」「とてもむずかしい」のどれかで示します。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "答えの数と難しさについて")},
    {"oneAnswerText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "答えが一つの問題：「レベル」の「答えが一つの問題だけ」をオンにすると、"
                       "答えがちょうど一つの問題だけが出ます。「ゲーム」の「今日の問題」は、"
                       "その日の日付から作る答えが一つの問題で、その日はどのパソコンでも同じ"
                       "問題です。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "答えが一つの問題について")},
    {"undoText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "元に戻す：Ctrl+Z で一手ずつ戻し、Ctrl+Shift+Z か Ctrl+Y でやり直します。"
                       "新しい問題を始めたあとでも、すぐに Ctrl+Z を押せば前のゲームに戻れます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "元に戻すことについて")},
    {"keptGamesText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "続きとファイル：遊んでいるゲームはひとりでに残り、次に起動したときに"
                       "「ゲーム」の「続きから」で続けられます。「開く…」（Ctrl+O）と「保存…」"
                       "（Ctrl+S）で、ゲームをファイルにしまっておけます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "続きとファイルについて")},
    {"puzzleIdsText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "問題の ID：どの問題にも 36 文字の ID があります。「編集」の「問題をコピー」"
                       "（Ctrl+C）で ID をクリップボードに入れて人に渡すと、その人は「問題を貼り"
                       "付け」（Ctrl+V）で同じ問題を始められます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "問題の ID について")},
    {"zoomText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "大きさ：「表示」の「拡大」（Ctrl++）、「縮小」（Ctrl+-）、「標準の大きさ」"
                       "（Ctrl+0）で、どのウィンドウも大きくしたり小さくしたりできます。画面に"
                       "入らない大きさは選べません。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "大きさについて")},
    {"byEarText",
     QT_TRANSLATE_NOOP("sorarito::AidsWindow",
                       "耳で遊ぶ：Orca などのスクリーンリーダーでも遊べます。キーボードはいつも"
                       "盤に向いていて、矢印キーでますを動くと、その場所と中身が読み上げられます。"
                       "T で経過時間を、紫色のますで L を押すとその線のたどる道を読み上げます。"),
     QT_TRANSLATE_NOOP("sorarito::AidsWindow", "耳で遊ぶことについて")},
};

// Becomes null by itself when the window is destroyed, and already on its closed signal through
// showOneWindow, so the next call builds a new window.
QPointer<AidsWindow> shownWindow;

}  // namespace

void showAidsWindow(const Zoom& zoom, const QWidget* over) {
    showOneWindow(shownWindow, zoom, over);
}

void zoomAidsWindow(const Zoom& zoom) {
    zoomOneWindow(shownWindow, zoom);
}

AidsWindow::AidsWindow(const Zoom& zoom)
    : HelpLookWindow(tr("便利な機能"), tr("便利な機能の見出し")) {
    setWindowTitle(tr("ソラリト：便利な機能"));
    scroll_ = new QScrollArea(this);
    nameControl(*scroll_, QStringLiteral("aidsScroll"), tr("便利な機能の説明"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // With the resizable widget below, the column takes the width of the view and the labels wrap
    // to it, so the text grows only downwards and needs no sideways scrolling.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    // Has no parent yet: setWidget below hands it to the scroll area, which then deletes it
    // together with the labels and the layout.
    auto* paragraphs = new QWidget;
    setBackground(*paragraphs, kHelpBackground);
    auto* column = new QVBoxLayout(paragraphs);
    column->setContentsMargins(0, 0, 0, 0);
    for (const Paragraph& paragraph : kParagraphs) {
        column->addWidget(addLabel(*paragraphs, QLatin1String(paragraph.name), tr(paragraph.text),
                                   tr(paragraph.description)));
    }
    // Takes up any height left over, so that the paragraphs stay together at the top instead of
    // spreading over the box.
    column->addStretch();
    // The layout has to be in place before this call, or the scroll area does not show the widget
    // at its proper size.
    scroll_->setWidget(paragraphs);
    addBackButton(tr("便利な機能を閉じます"));
    // Comes last because it uses the scroll area, its widget's layout and the button, which are
    // null or missing until the lines above have run.
    setZoom(zoom);
}

void AidsWindow::setZoom(const Zoom& zoom) {
    layOutLook(zoom);
    // The paragraph labels have no font of their own and inherit this one from the window. The
    // title, the heading and the button keep the fonts that layOutLook gave them.
    setFont(textFont(zoom.points(kParagraphPoints)));
    // At 100 % the box ends at y 320, which leaves 8 pixels above the button at y 328.
    scroll_->setGeometry(zoom.pixels(kParagraphsBox));
    scroll_->widget()->layout()->setSpacing(zoom.pixels(kParagraphGap));
}

}  // namespace sorarito
