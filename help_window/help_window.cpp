#include "help_window/help_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <optional>

#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/screen_room.h"
#include "window_common/text_fit.h"

namespace sorarito {

namespace {

const QColor kBackground(0, 0, 128);
const QColor kTextColour(255, 255, 0);

constexpr QSize kWindowSize(339, 377);
// The four paragraphs fit their boxes at this size, the customary default for a
// Japanese window.
constexpr qreal kParagraphPoints = 9.0;
// The credit line keeps its top left corner and takes the size of its text.
constexpr QPoint kCreditPlace(104, 336);
constexpr qreal kCreditPoints = 10.5;
constexpr QRect kBackButtonBox(256, 328, 65, 25);
constexpr qreal kBackButtonPoints = 12;

// The window's labels, each under its object name, by which tests and tools
// find it, and with a description of what it tells for screen readers. The first paragraph opens
// with two half-width spaces and keeps the half-width "(" of "(初級は"; the others open with an
// ideographic space, and "「一覧｣" closes with a half-width bracket.
struct LabelLayout {
    const char* name;
    QRect box;
    const char* text;
    std::optional<qreal> points;  // the paragraphs keep the window's font
    const char* description;
};
const LabelLayout kLabels[] = {
    {"Label1",
     {0, 0, 209, 33},
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "ソラリト1a"),
     22.5,
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "説明の題名")},
    {"Label2",
     {216, 8, 121, 25},
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "ゲームの説明"),
     13.5,
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "説明の見出し")},
    {"Label3",
     {16, 40, 313, 73},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "  "
         "水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が数枚置いてあります。"
         "紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，"
         "どこにＡからＥがあるか当てるパズルです。(初級は両面鏡３枚，中級８枚，上級１３枚です。）"),
     std::nullopt,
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
     std::nullopt,
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "ゲームの進め方")},
    {"Label5",
     {16, 208, 313, 65},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "　評価の仕方は，紫色のところからのぞいて見える見え方が，問題と同じなら正解になり，"
         "違っていたら違っている場所の個数が表示されます。だから，"
         "１ヶ所置き場所が違っていても，４ヶ所の間違いとなる場合があるのです。"),
     std::nullopt,
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "答えの評価の仕方")},
    {"Label6",
     {16, 272, 313, 57},
     QT_TRANSLATE_NOOP(
         "sorarito::HelpWindow",
         "　操作方法・・・ＡからＥは，左クリックで置き，移動したいときは，"
         "移動したいところで左クリックする。ＡからＥの切り替えは，右のボタンで。　　鏡は，"
         "左クリックで表示，右クリックで消去。鏡の向きの切り替えは右下のボタンで。"),
     std::nullopt,
     QT_TRANSLATE_NOOP("sorarito::HelpWindow", "マウスでの操作")},
};

// The one help window; cleared as soon as it is closed through its frame, so that a
// window already on its way to deletion is never shown again.
QPointer<HelpWindow> shownWindow;

}  // namespace

void showHelpWindow(const Zoom& zoom, const QWidget* over) {
    if (!shownWindow) {
        shownWindow = new HelpWindow(zoom);
        QObject::connect(shownWindow, &HelpWindow::closed, [] { shownWindow = nullptr; });
    } else {
        shownWindow->setZoom(zoom);
    }
    if (over != nullptr && !shownWindow->isVisible()) {
        placeOver(*shownWindow, *over);
    }
    shownWindow->show();
    shownWindow->raise();
    shownWindow->activateWindow();
}

void zoomHelpWindow(const Zoom& zoom) {
    if (shownWindow) {
        shownWindow->setZoom(zoom);
        keepOnScreen(*shownWindow);
    }
}

QSize HelpWindow::sizeAt(const Zoom& zoom) {
    return zoom.pixels(kWindowSize);
}

HelpWindow::HelpWindow(const Zoom& zoom) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("ソラリト2"));
    setBackground(*this, kBackground);

    for (const LabelLayout& layout : kLabels) {
        labels_.push_back(
            addLabel(QLatin1String(layout.name), tr(layout.text), tr(layout.description)));
    }
    credit_ =
        addLabel(QStringLiteral("Label7"),
                 tr("ソラリト Ver. %1").arg(QStringLiteral(SORARITO_VERSION)), tr("ゲームの版"));
    credit_->setWordWrap(false);

    back_ = new QPushButton(tr("戻る"), this);
    nameControl(*back_, QStringLiteral("Command1"), tr("説明を閉じます"));
    back_->setFocus();
    connect(back_, &QPushButton::clicked, this, &QWidget::hide);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, back_,
            &QPushButton::click);
    setZoom(zoom);
}

void HelpWindow::setZoom(const Zoom& zoom) {
    setFixedSize(sizeAt(zoom));
    setFont(textFont(zoom.points(kParagraphPoints)));
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const LabelLayout& layout = kLabels[i];
        labels_[i]->setGeometry(zoom.pixels(layout.box));
        if (layout.points) {
            labels_[i]->setFont(textFont(zoom.points(*layout.points)));
            // A translated heading may need a smaller font to fit its box.
            shrinkFontToFit(*labels_[i]);
        }
    }
    credit_->setFont(textFont(zoom.points(kCreditPoints)));
    credit_->move(zoom.pixels(kCreditPlace));
    credit_->adjustSize();
    back_->setGeometry(zoom.pixels(kBackButtonBox));
    back_->setFont(textFont(zoom.points(kBackButtonPoints)));
    shrinkFontToFit(*back_);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

QLabel* HelpWindow::addLabel(const QString& name, const QString& text, const QString& description) {
    auto* label = new QLabel(text, this);
    nameControl(*label, name, description);
    label->setTextFormat(Qt::PlainText);
    // Labels are drawn from the top left of their box, wrapping within its width.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setColour(*label, QPalette::Window, kBackground);
    setTextColour(*label, kTextColour);
    return label;
}

}  // namespace sorarito
