#include "help_window/help_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "window_common/control_look.h"
#include "window_common/japanese_font.h"

namespace sorarito {

namespace {

const QColor kBackground(0, 0, 128);
const QColor kTextColour(255, 255, 0);

// The four paragraphs fit their boxes at this size, the customary default for a
// Japanese window.
constexpr qreal kParagraphPoints = 9.0;

// The first paragraph opens with two half-width spaces and keeps the half-width "(" of
// "(初級は"; the others open with an ideographic space, and "「一覧｣" closes with a
// half-width bracket.
const QString kPuzzleText = QStringLiteral(
    "  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が数枚置いてあります。"
    "紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，"
    "どこにＡからＥがあるか当てるパズルです。(初級は両面鏡３枚，中級８枚，上級１３枚です。）");
const QString kGameText = QStringLiteral(
    "　「開始」をクリックすると，ゲームが始まります。ＡからＥを置いていきます。ＡからＥは，"
    "右のボタンで切り替えます。ＡからＥ全て置いたら「評価」をクリックします。"
    "正解か間違いかが表示されます。正解のときは次に成績「一覧｣が表示され，"
    "いい成績だと名前が入力できます。「作成」をクリックすると問題が作れます。"
    "ＡからＥと両面鏡を置きます。級は鏡の枚数で決められます。なお，メニューでも操作ができます。");
const QString kJudgingText = QStringLiteral(
    "　評価の仕方は，紫色のところからのぞいて見える見え方が，問題と同じなら正解になり，"
    "違っていたら違っている場所の個数が表示されます。だから，"
    "１ヶ所置き場所が違っていても，４ヶ所の間違いとなる場合があるのです。");
const QString kMouseText = QStringLiteral(
    "　操作方法・・・ＡからＥは，左クリックで置き，移動したいときは，"
    "移動したいところで左クリックする。ＡからＥの切り替えは，右のボタンで。　　鏡は，"
    "左クリックで表示，右クリックで消去。鏡の向きの切り替えは右下のボタンで。");

const QString kCredit = QStringLiteral("ソラリト Ver. " SORARITO_VERSION);

// The one help window; cleared as soon as it is closed through its frame, so that a
// window already on its way to deletion is never shown again.
QPointer<HelpWindow> shownWindow;

}  // namespace

void showHelpWindow() {
    if (!shownWindow) {
        shownWindow = new HelpWindow;
        QObject::connect(shownWindow, &HelpWindow::closed, [] { shownWindow = nullptr; });
    }
    shownWindow->show();
    shownWindow->raise();
    shownWindow->activateWindow();
}

HelpWindow::HelpWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ソラリト2"));
    setFixedSize(339, 377);
    setFont(japaneseFont(kParagraphPoints));

    setBackground(*this, kBackground);

    addLabel(QStringLiteral("Label1"), QRect(0, 0, 209, 33), QStringLiteral("ソラリト1a"))
        ->setFont(japaneseFont(22.5));
    addLabel(QStringLiteral("Label2"), QRect(216, 8, 121, 25), QStringLiteral("ゲームの説明"))
        ->setFont(japaneseFont(13.5));
    addLabel(QStringLiteral("Label3"), QRect(16, 40, 313, 73), kPuzzleText);
    addLabel(QStringLiteral("Label4"), QRect(16, 112, 313, 97), kGameText);
    addLabel(QStringLiteral("Label5"), QRect(16, 208, 313, 65), kJudgingText);
    addLabel(QStringLiteral("Label6"), QRect(16, 272, 313, 57), kMouseText);

    // The credit line keeps its top left corner and takes the size of its text.
    QLabel* credit = addLabel(QStringLiteral("Label7"), QRect(104, 336, 139, 17), kCredit);
    credit->setFont(japaneseFont(10.5));
    credit->setWordWrap(false);
    credit->adjustSize();

    auto* back = new QPushButton(QStringLiteral("戻る"), this);
    back->setObjectName(QStringLiteral("Command1"));
    back->setGeometry(256, 328, 65, 25);
    back->setFont(japaneseFont(12));
    back->setFocus();
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

QLabel* HelpWindow::addLabel(const QString& name, const QRect& box, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    // Labels are drawn from the top left of their box, wrapping within its width.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setColour(*label, QPalette::Window, kBackground);
    setTextColour(*label, kTextColour);
    return label;
}

}  // namespace sorarito
