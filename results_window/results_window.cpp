#include "results_window/results_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "results_window/results_labels.h"
#include "window_common/announcer.h"
#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/level_names.h"
#include "window_common/spoken_time.h"
#include "window_common/text_fit.h"
#include "window_common/text_format.h"

namespace sorarito {
namespace {

const QColor kBackground(128, 255, 128);
const QColor kNameBoxBackground(128, 128, 255);
const QColor kTitleText(255, 0, 0);
const QColor kRunTitleText(0, 0, 255);
const QColor kPromptText(0, 64, 64);
constexpr int kRowStep = 30;  // pixels between the rows of a list

// The window's controls.
enum class Control {
    Window,
    Heading,
    Level,
    ClearButton,
    Rank,
    Name,
    Time,
    DoubleLineTop,
    DoubleLineBottom,
    RunHeading,
    RunRank,
    RunTime,
    NewTimeHeading,
    NewTime,
    PromptLine,
    Prompt,
    NameBox,
    BackButton,
};

// The name of each control, which becomes its object name:
// tools and tests find controls by it. An element of a row array adds its
// index: "namae0" to "namae4", "jikan10" to "jikan12". The description, what
// the control is for in the player's words, is for screen readers.
struct ControlName {
    Control control;
    const char* name;
    const char* description;
};
constexpr ControlName kControlNames[] = {
    {Control::Window, "Form3", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "各レベルの速い記録")},
    {Control::Heading, "Label1", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "成績一覧の見出し")},
    {Control::Level, "kyub", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "一覧のレベル")},
    {Control::ClearButton, "Command2",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "一覧の記録を消します")},
    {Control::Rank, "jyun", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "順位")},
    {Control::Name, "namae", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "この順位の名前")},
    {Control::Time, "jikan", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "この順位の時間")},
    {Control::DoubleLineTop, "Line2", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "区切りの線")},
    {Control::DoubleLineBottom, "Line1",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "区切りの線")},
    {Control::RunHeading, "Label3",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "今回遊んだ間の記録の見出し")},
    {Control::RunRank, "jyun1", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "今回遊んだ間の順位")},
    {Control::RunTime, "jikan1",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "今回遊んだ間のこの順位の時間")},
    {Control::NewTimeHeading, "Label2",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "今回の記録の見出し")},
    {Control::NewTime, "jikan9", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "今回解いた時間")},
    {Control::PromptLine, "Line3", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "区切りの線")},
    {Control::Prompt, "Label6", QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "名前の入力の案内")},
    {Control::NameBox, "Text1",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "一覧に載せる名前を入力します")},
    {Control::BackButton, "Command1",
     QT_TRANSLATE_NOOP("sorarito::ResultsWindow", "一覧を閉じます")},
};

void giveObjectName(QWidget& widget, Control control, std::optional<int> index = std::nullopt) {
    const auto* entry =
        std::find_if(std::begin(kControlNames), std::end(kControlNames),
                     [control](const ControlName& name) { return name.control == control; });
    QString name = QString::fromLatin1(entry->name);
    if (index) {
        name += QString::number(*index);
    }
    nameControl(widget, name, ResultsWindow::tr(entry->description));
}

// How a label is laid out at 100 %; rows of a list repeat their first
// element's layout kRowStep pixels further down. No font size means the window's own font.
struct LabelLayout {
    Control control;
    QRect geometry;
    qreal points;
    Qt::Alignment alignment;
    QColor text = QColor(Qt::black);
};
constexpr qreal kDefaultFont = 0;

const LabelLayout kHeadingLabel{Control::Heading, {8, 8, 89, 25}, 16.5, Qt::AlignLeft, kTitleText};
const LabelLayout kLevelLabel{Control::Level, {128, 8, 41, 25}, 13.5, Qt::AlignHCenter};
const LabelLayout kRankLabel{Control::Rank, {16, 48, 25, 25}, 13.5, Qt::AlignHCenter};
const LabelLayout kNameLabel{Control::Name, {64, 48, 113, 25}, 13.5, Qt::AlignLeft};
const LabelLayout kTimeLabel{Control::Time, {184, 48, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelLayout kRunHeadingLabel{
    Control::RunHeading, {8, 208, 121, 25}, 13.5, Qt::AlignLeft, kRunTitleText};
const LabelLayout kRunRankLabel{Control::RunRank, {144, 208, 25, 25}, 13.5, Qt::AlignLeft};
const LabelLayout kRunTimeLabel{Control::RunTime, {184, 208, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelLayout kNewTimeHeadingLabel{
    Control::NewTimeHeading, {16, 248, 65, 17}, kDefaultFont, Qt::AlignLeft};
const LabelLayout kNewTimeLabel{Control::NewTime, {32, 264, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelLayout kPromptLabel{Control::Prompt, {8, 312, 257, 25}, 12, Qt::AlignLeft, kPromptText};
const QRect kClearButtonPlace{216, 8, 49, 25};

// A name as its row shows it: a control character (a NUL of a blank name, a
// tab, a line break, escape, DEL) or a line separator would break the row or
// draw as a box, so each shows as a space.
QString shownName(const QString& name) {
    QString shown = name;
    for (QChar& c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            c = u' ';
        }
    }
    return shown;
}

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Element `index` of a label array, or a single label when `index` is absent,
// laid out at `zoom`.
QLabel* addLabel(QWidget* window, const Zoom& zoom, const LabelLayout& layout, const QString& text,
                 std::optional<int> index = std::nullopt) {
    auto* label = new QLabel(window);
    // Names come from the file and the player: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    giveObjectName(*label, layout.control, index);
    label->setGeometry(zoom.pixels(layout.geometry.translated(0, kRowStep * index.value_or(0))));
    if (layout.points != kDefaultFont) {
        label->setFont(japaneseFont(zoom.points(layout.points)));
    }
    label->setAlignment(layout.alignment | Qt::AlignTop);
    setBackground(*label, kBackground);
    setTextColour(*label, layout.text);
    return label;
}

// A thin horizontal line from (left, y) to (right, y), one pixel thick at
// 100 %.
void addLine(QWidget* window, const Zoom& zoom, Control control, int left, int right, int y) {
    auto* line = new QFrame(window);
    giveObjectName(*line, control);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(zoom.pixels(1));
    line->setGeometry(zoom.pixels(QRect(left, y, right - left + 1, 1)));
}

// What a screen reader says as the window opens: the new time, and the rank
// it entered; nothing without a new time.
QString spokenNews(const ResultsLabels& labels) {
    if (labels.newSeconds == 0) {
        return {};
    }
    const QString time =
        QCoreApplication::translate("sorarito::ResultsWindow", "今回の記録は %1です。")
            .arg(spokenDuration(labels.newSeconds));
    if (!labels.entryRank) {
        return time;
    }
    //: Said by a screen reader; %1 is the rank in plain digits.
    return QCoreApplication::translate("sorarito::ResultsWindow",
                                       "%1 位です！ 名前を入力してください。")
               .arg(*labels.entryRank + 1) +
           QLatin1Char(' ') + time;
}

// The level's name beside the heading. Names longer than the label's 100 % width (a
// translation's) take the room between the heading and the clear button, which
// begins at `clearButtonLeft`, at 100 %, which the lists' texts
// share, on the heading's baseline; only names that still do not fit get a
// smaller font.
void placeLevelName(QLabel& level, const QLabel& heading, int clearButtonLeft) {
    const QStringList names{levelName(0), levelName(1), levelName(2)};
    if (fittingFont(level.font(), names, level.size()) == level.font()) {
        return;
    }
    const int left = heading.geometry().right() + 1;
    level.setGeometry(left, level.y(), clearButtonLeft - left, level.height());
    shrinkFontToFit(level, names);
    level.move(left, heading.y() + QFontMetrics(heading.font()).ascent() -
                         QFontMetrics(level.font()).ascent());
}

QPushButton* addButton(QWidget* window, const Zoom& zoom, Control control, const QString& text,
                       QRect geometry) {
    auto* button = new QPushButton(text, window);
    giveObjectName(*button, control);
    button->setGeometry(zoom.pixels(geometry));
    return button;
}

}  // namespace

ResultsWindow::ResultsWindow(const ResultsLabels& labels, int level, MessageBoxes& messages,
                             const Zoom& zoom, QWidget* parent)
    : QDialog(parent), messages_(messages), entryRank_(labels.entryRank) {
    setWindowTitle(tr("結果一覧"));
    setModal(true);
    buildControls(labels, level, zoom);
}

QSize ResultsWindow::sizeAt(const Zoom& zoom) {
    return zoom.pixels(QSize(272, 369));
}

void ResultsWindow::buildControls(const ResultsLabels& labels, int level, const Zoom& zoom) {
    giveObjectName(*this, Control::Window);
    setFixedSize(sizeAt(zoom));
    // The controls without a font of their own draw with the window's.
    setFont(zoom.font(font()));
    setBackground(*this, kBackground);

    // A translation may need a smaller font to fit its control's size.
    QLabel* heading = addLabel(this, zoom, kHeadingLabel, tr("成績一覧"));
    shrinkFontToFit(*heading);
    placeLevelName(*addLabel(this, zoom, kLevelLabel, levelName(level)), *heading,
                   zoom.pixels(kClearButtonPlace).left());
    for (int rank = 0; rank < kRanksPerLevel; ++rank) {
        const auto r = static_cast<std::size_t>(rank);
        addLabel(this, zoom, kRankLabel, fromUtf8(labels.ranks[r]), rank);
        //: Shown in the new time's row until the player types a name.
        const QString name =
            rank == labels.entryRank ? tr("ここです！") : shownName(fromUtf8(labels.names[r]));
        nameLabels_[r] = addLabel(this, zoom, kNameLabel, name, rank);
        addLabel(this, zoom, kTimeLabel, fromUtf8(labels.times[r]), rank);
    }
    addLine(this, zoom, Control::DoubleLineTop, 8, 264, 192);
    addLine(this, zoom, Control::DoubleLineBottom, 8, 264, 200);
    shrinkFontToFit(*addLabel(this, zoom, kRunHeadingLabel, tr("あなたの記録")));
    for (int slot = 0; slot < kRunBestTimes; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        //: The first rank of the run's three best: a full-width digit.
        const QString rank = slot == 0 ? tr("１") : fromUtf8(labels.runRanks[s]);
        addLabel(this, zoom, kRunRankLabel, rank, slot);
        addLabel(this, zoom, kRunTimeLabel, fromUtf8(labels.runTimes[s]), slot);
    }
    shrinkFontToFit(*addLabel(this, zoom, kNewTimeHeadingLabel, tr("今回の記録")));
    addLabel(this, zoom, kNewTimeLabel, fromUtf8(labels.newTime));
    addLine(this, zoom, Control::PromptLine, 8, 264, 304);

    const bool asksForName = labels.entryRank.has_value();
    //: %1 is the rank the new time entered, written with a space before it: " 3".
    const QString prompt = asksForName ? tr("%1番です。名前を入力して下さい。")
                                             .arg(fromUtf8(numberText(*labels.entryRank + 1)))
                                       : QString();
    QLabel* promptLabel = addLabel(this, zoom, kPromptLabel, prompt);
    shrinkFontToFit(*promptLabel);
    promptLabel->setVisible(asksForName);

    nameBox_ = new QLineEdit(this);
    giveObjectName(*nameBox_, Control::NameBox);
    // The box has no label on the screen; a screen reader names it.
    nameBox_->setAccessibleName(tr("名前"));
    nameBox_->setGeometry(zoom.pixels(QRect(104, 336, 105, 27)));
    nameBox_->setFont(japaneseFont(zoom.points(13.5)));
    setColour(*nameBox_, QPalette::Base, kNameBoxBackground);
    nameBox_->setVisible(asksForName);

    backButton_ = addButton(this, zoom, Control::BackButton, tr("戻る"), {216, 336, 49, 25});
    backButton_->setFont(japaneseFont(zoom.points(10.5)));
    setColour(*backButton_, QPalette::Button, kBackground);
    QPushButton* clearButton =
        addButton(this, zoom, Control::ClearButton, tr("初期化"), kClearButtonPlace);
    shrinkFontToFit(*backButton_);
    shrinkFontToFit(*clearButton);

    announcer_ = new Announcer(*this);
    news_ = spokenNews(labels);

    setTabOrder(nameBox_, backButton_);
    setTabOrder(backButton_, clearButton);
    (asksForName ? static_cast<QWidget*>(nameBox_) : backButton_)->setFocus();

    connect(nameBox_, &QLineEdit::textChanged, this, &ResultsWindow::showTypedName);
    connect(nameBox_, &QLineEdit::returnPressed, this, &ResultsWindow::returnToGame);
    connect(backButton_, &QPushButton::clicked, this, &ResultsWindow::returnToGame);
    connect(clearButton, &QPushButton::clicked, this, &ResultsWindow::clearRecords);
}

void ResultsWindow::showTypedName(const QString& name) {
    if (entryRank_) {
        nameLabels_[static_cast<std::size_t>(*entryRank_)]->setText(shownName(name));
    }
}

void ResultsWindow::returnToGame() {
    leave(ResultsChoice::Kind::Back);
}

void ResultsWindow::clearRecords() {
    const MessageBoxRequest question{MessageIcon::Question, MessageButtons::OkCancelDefaultCancel,
                                     tr("確認").toStdString(),
                                     tr("成績一覧の名前と時間を消去しますか？").toStdString()};
    leave(messages_.show(question) == MessageAnswer::Ok ? ResultsChoice::Kind::Clear
                                                        : ResultsChoice::Kind::Dismissed);
}

void ResultsWindow::leave(ResultsChoice::Kind kind) {
    emit left({kind, entryRank_ ? nameBox_->text().toStdString() : std::string()});
    accept();
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Leaving through the frame keeps the name typed so far and resets the
    // waiting time, as "戻る" does.
    returnToGame();
    event->accept();
}

void ResultsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the window and its focus, which a screen reader says first.
    if (!news_.isEmpty()) {
        QTimer::singleShot(kScreenReaderPauseMs, announcer_,
                           [this] { announcer_->announce(news_); });
    }
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape leaves as "戻る" does, keeping the name typed so far, where a
    // dialog would otherwise be rejected without it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        returnToGame();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace sorarito
