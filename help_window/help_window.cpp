#include "help_window/help_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "window_common/japanese_font.h"

namespace sorarito {

namespace {

// The four paragraphs fit their boxes at this size, the customary default for a
// Japanese window.
constexpr qreal kParagraphPoints = 9.0;
// The credit line keeps its top left corner and takes the size of its text.
constexpr QPoint kCreditPlace(104, 336);
constexpr qreal kCreditPoints = 10.5;

// The window's paragraphs, each under its object name, by which tests and tools
// find it, and with a description of what it tells for screen readers. The first opens
// with two half-width spaces and keeps the half-width "(" of "(初級は"; the others open with an
// ideographic space, and "「一覧｣" closes with a half-width bracket.
struct LabelLayout {
    const char* name;
    QRect box;
    const char* text;
    const char* description;
};
const LabelLayout kLabels[] = {
    {"Label3",
     {16, 40, 313, 73},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "  "
         "水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が数枚置いてあります。"
         "紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，"
         "どこにＡからＥがあるか当てるパズルです。(初級は両面鏡３枚，中級８枚，上級１３枚です。）"),
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "パズルのあらまし")},
    {"Label4",
     {16, 112, 313, 97},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "　「開始」をクリックすると，ゲームが始まります。ＡからＥを置いていきます。ＡからＥは，"
         "右のボタンで切り替えます。ＡからＥ全て置いたら「評価」をクリックします。"
         "正解か間違いかが表示されます。正解のときは次に成績「一覧｣が表示され，"
         "いい成績だと名前が入力できます。「作成」をクリックすると問題が作れます。"
         "ＡからＥと両面鏡を置きます。級は鏡の枚数で決められます。なお，メニューでも操作ができます"
         "。"),
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "ゲームの進め方")},
    {"Label5",
     {16, 208, 313, 65},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "　評価の仕方は，紫色のところからのぞいて見える見え方が，問題と同じなら正解になり，"
         "違っていたら違っている場所の個数が表示されます。だから，"
         "１ヶ所置き場所が違っていても，４ヶ所の間違いとなる場合があるのです。"),
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "答えの評価の仕方")},
    {"Label6",
     {16, 272, 313, 57},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "　操作方法・・・ＡからＥは，左クリックで置き，移動したいときは，"
         "移動したいところで左クリックする。ＡからＥの切り替えは，右のボタンで。　　鏡は，"
         "左クリックで表示，右クリックで消去。鏡の向きの切り替えは右下のボタンで。"),
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "マウスでの操作")},
};

QPointer<HelpWindow> shownWindow;

}  // namespace

void showHelpWindow(const Zoom& zoom, const QWidget* over) {
    showOneWindow(shownWindow, zoom, over);
}

void zoomHelpWindow(const Zoom& zoom) {
    zoomOneWindow(shownWindow, zoom);
}

HelpWindow::HelpWindow(const Zoom& zoom) : HelpLookWindow(tr("ゲームの説明"), tr("説明の見出し")) {
    setWindowTitle(tr("ソラリト2"));
    for (const LabelLayout& layout : kLabels) {
        paragraphs_.push_back(
            addLabel(*this, QLatin1String(layout.name), tr(layout.text), tr(layout.description)));
    }
    credit_ =
        addLabel(*this, QStringLiteral("Label7"),
                 tr("ソラリト Ver. %1").arg(QStringLiteral(SORARITO_VERSION)), tr("ゲームの版"));
    credit_->setWordWrap(false);
    addBackButton(tr("説明を閉じます"));
    setZoom(zoom);
}

void HelpWindow::setZoom(const Zoom& zoom) {
    layOutLook(zoom);
    setFont(textFont(zoom.points(kParagraphPoints)));
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        paragraphs_[i]->setGeometry(zoom.pixels(kLabels[i].box));
    }
    credit_->setFont(textFont(zoom.points(kCreditPoints)));
    credit_->move(zoom.pixels(kCreditPlace));
    credit_->adjustSize();
}

}  // namespace sorarito
