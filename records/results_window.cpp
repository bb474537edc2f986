/*
 * Builds and runs the modal results dialog. The constructor loads the ranking, enters the waiting
 * time into that table in memory and lays out the labels from it; the row the time took, if any,
 * decides which label follows the typing. The time reaches the file only when the dialog is left
 * through returnToGame, which hands it to saveRanking with the typed name. clearRecords asks first
 * and writes empty records instead. Both set the shared newTime to 0 before they close the dialog,
 * so a further pass through returnToGame writes nothing.
 */
#include "records/results_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "records/new_time_entry.h"
#include "records/ranking_file.h"
#include "records/results_labels.h"
#include "window_common/control_look.h"
#include "window_common/japanese_font.h"

namespace sorarito {
namespace {

const QColor kBackground(128, 255, 128);
const QColor kNameBoxBackground(128, 128, 255);
const QColor kTitleText(255, 0, 0);
const QColor kRunTitleText(0, 0, 255);
const QColor kPromptText(0, 64, 64);
constexpr int kRowStep = 30;  // pixels between the rows of a list

// How a label is designed; rows of a list repeat their first element's design
// kRowStep pixels further down. No font size means the window's own font.
struct LabelDesign {
    const char* name;
    QRect geometry;
    qreal points;
    Qt::Alignment alignment;
    QColor text = QColor(Qt::black);
};
constexpr qreal kDefaultFont = 0;

const LabelDesign kLabel1{"Label1", {8, 8, 89, 25}, 16.5, Qt::AlignLeft, kTitleText};
const LabelDesign kKyub{"kyub", {128, 8, 41, 25}, 13.5, Qt::AlignHCenter};
// The five rows start at y 48, 78, 108, 138 and 168; a sixth would start at 198 and run across the
// line drawn at 200.
const LabelDesign kJyun{"jyun", {16, 48, 25, 25}, 13.5, Qt::AlignHCenter};
const LabelDesign kNamae{"namae", {64, 48, 113, 25}, 13.5, Qt::AlignLeft};
const LabelDesign kJikan{"jikan", {184, 48, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelDesign kLabel3{"Label3", {8, 208, 121, 25}, 13.5, Qt::AlignLeft, kRunTitleText};
// Three rows from y 208 end at 293, above the line at 304. Label2 and jikan9 lie at the same
// height but end at x 105 or less, left of this column.
const LabelDesign kJyun1{"jyun1", {144, 208, 25, 25}, 13.5, Qt::AlignLeft};
const LabelDesign kJikan1{"jikan1", {184, 208, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelDesign kLabel2{"Label2", {16, 248, 65, 17}, kDefaultFont, Qt::AlignLeft};
const LabelDesign kJikan9{"jikan9", {32, 264, 73, 25}, 13.5, Qt::AlignHCenter};
const LabelDesign kLabel6{"Label6", {8, 312, 257, 25}, 12, Qt::AlignLeft, kPromptText};

// A name as its row shows it: a control character (a NUL of a blank name, a
// tab, a line break, escape, DEL) or a line separator would break the row or
// draw as a box, so each shows as a space.
QString shownName(const QString& name) {
    // Works on a copy, so the name that is saved stays as typed. Each replaced character becomes
    // one space: A, tab, B shows as "A B".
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

// Element `index` of a label array, or a single label when `index` is absent.
QLabel* addLabel(QWidget* window, const LabelDesign& design, const QString& text,
                 std::optional<int> index = std::nullopt) {
    // The window is the label's parent and deletes it; callers only borrow the pointer.
    auto* label = new QLabel(window);
    // Names come from the file and the player: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Index 2 of the namae design gives the object name namae2 and y 48 + 2 * 30 = 108. Without an
    // index the label keeps the design's bare name and place.
    const int row = index.value_or(0);
    label->setObjectName(index ? QStringLiteral("%1%2").arg(design.name).arg(row)
                               : QString::fromLatin1(design.name));
    label->setGeometry(design.geometry.translated(0, kRowStep * row));
    if (design.points != kDefaultFont) {
        label->setFont(japaneseFont(design.points));
    }
    // The designs set only the horizontal alignment; the vertical one is the same for every label.
    label->setAlignment(design.alignment | Qt::AlignTop);
    setBackground(*label, kBackground);
    setTextColour(*label, design.text);
    return label;
}

// A thin horizontal line from (left, y) to (right, y).
void addLine(QWidget* window, const char* name, int left, int right, int y) {
    auto* line = new QFrame(window);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    // Both ends belong to the line, hence the + 1: from 8 to 264 it is 257 pixels wide.
    line->setGeometry(left, y, right - left + 1, 1);
}

QPushButton* addButton(QWidget* window, const char* name, const char* text, QRect geometry) {
    auto* button = new QPushButton(QString::fromUtf8(text), window);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

// Holds shared and messages by reference, so both must outlive the window.
ResultsWindow::ResultsWindow(SharedState& shared, const QString& rankingPath,
                             MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), shared_(shared), rankingPath_(rankingPath), messages_(messages) {
    setWindowTitle(QStringLiteral("結果一覧"));
    setModal(true);
    RankingTable table = loadRanking(rankingPath_);
    // Must follow the load and precede buildControls, which takes the row from entryRow_ to decide
    // whether a name is asked for. The table is a local copy; saving enters the time again into a
    // fresh reading of the file.
    entryRow_ = insertNewTime(shared_, table);
    buildControls(table);
}

void ResultsWindow::buildControls(const RankingTable& table) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(272, 369);
    setBackground(*this, kBackground);

    const ResultsLabels labels = resultsLabels(shared_, table, entryRow_);
    addLabel(this, kLabel1, QStringLiteral("成績一覧"));
    addLabel(this, kKyub, QString::fromStdString(labels.kyub));
    for (int rank = 0; rank < kRanksPerLevel; ++rank) {
        addLabel(this, kJyun, QString::fromStdString(labels.jyun[rank]), rank);
        // Kept as a member because showTypedName rewrites the entered row's label during typing.
        namae_[rank] =
            addLabel(this, kNamae, shownName(QString::fromStdString(labels.namae[rank])), rank);
        addLabel(this, kJikan, QString::fromStdString(labels.jikan[rank]), rank);
    }
    addLine(this, "Line2", 8, 264, 192);
    addLine(this, "Line1", 8, 264, 200);
    addLabel(this, kLabel3, QStringLiteral("あなたの記録"));
    for (int slot = 0; slot < kRunRanksShown; ++slot) {
        addLabel(this, kJyun1, QString::fromStdString(labels.jyun1[slot]), slot);
        addLabel(this, kJikan1, QString::fromStdString(labels.jikan1[slot]), slot);
    }
    addLabel(this, kLabel2, QStringLiteral("今回の記録"));
    addLabel(this, kJikan9, QString::fromStdString(labels.jikan9));
    addLine(this, "Line3", 8, 264, 304);
    QLabel* label6 = addLabel(this, kLabel6, QString::fromStdString(labels.label6));
    label6->setVisible(labels.asksForName);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(104, 336, 105, 27);
    text1_->setFont(japaneseFont(13.5));
    setColour(*text1_, QPalette::Base, kNameBoxBackground);
    // Hidden rather than left out, so that the tab order, the connections and returnToGame can use
    // text1_ without a null check.
    text1_->setVisible(labels.asksForName);

    command1_ = addButton(this, "Command1", "戻る", {216, 336, 49, 25});
    command1_->setFont(japaneseFont(10.5));
    setColour(*command1_, QPalette::Button, kBackground);
    QPushButton* command2 = addButton(this, "Command2", "初期化", {216, 8, 49, 25});

    setTabOrder(text1_, command1_);
    setTabOrder(command1_, command2);
    (labels.asksForName ? static_cast<QWidget*>(text1_) : command1_)->setFocus();

    connect(text1_, &QLineEdit::textChanged, this, &ResultsWindow::showTypedName);
    connect(text1_, &QLineEdit::returnPressed, this, &ResultsWindow::returnToGame);
    connect(command1_, &QPushButton::clicked, this, &ResultsWindow::returnToGame);
    connect(command2, &QPushButton::clicked, this, &ResultsWindow::clearRecords);
}

void ResultsWindow::showTypedName(const QString& name) {
    if (entryRow_) {
        // The labels cover one level only, so the table row is reduced to its rank: row 7, the
        // third of level 1, is label 2.
        namae_[*entryRow_ % kRanksPerLevel]->setText(shownName(name));
    }
}

void ResultsWindow::returnToGame() {
    if (shared_.newTime != 0) {
        // Stays empty for a time that missed the five best; saveRanking then writes the records
        // back without a new one.
        std::optional<RankingEntry> entry;
        if (entryRow_) {
            // Passes level and time, not the row: the file is read again under the lock, and
            // another copy's save may have changed which rank this time takes.
            entry = RankingEntry{shared_.level, shared_.newTime, text1_->text().toStdString()};
        }
        tellIfNotSaved(saveRanking(rankingPath_, entry));
    }
    // Reset before accept(), since closing can deliver a close event whose handler calls
    // returnToGame again; a time still waiting would then be entered twice.
    shared_.newTime = 0;
    accept();
}

void ResultsWindow::clearRecords() {
    const MessageBoxRequest question{MessageIcon::Question, MessageButtons::OkCancelDefaultCancel,
                                     "確認", "成績一覧の名前と時間を消去しますか？"};
    if (messages_.show(question) == MessageAnswer::Ok) {
        tellIfNotSaved(clearRanking(rankingPath_));
    }
    // Must also come before accept(): a close event that found the time still waiting would save
    // it into the file just cleared.
    shared_.newTime = 0;
    accept();
}

void ResultsWindow::tellIfNotSaved(const SaveResult& result) {
    if (result.saved) {
        return;
    }
    // Gives the path as well as the reason, since the ranking file may lie beside the program or
    // in the user's data directory.
    const QString text = tr("成績を保存できませんでした。") + QStringLiteral("\r\n") +
                         QDir::toNativeSeparators(rankingPath_) + QStringLiteral(": ") +
                         result.reason;
    messages_.show({MessageIcon::Exclamation, MessageButtons::Ok, tr("記録の保存").toStdString(),
                    text.toStdString()});
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Leaving through the frame keeps the name typed so far and resets the
    // waiting time, as "戻る" does.
    returnToGame();
    // QDialog's own handler, which can turn a close into reject(), is not called, so the result
    // set by accept() stands.
    event->accept();
}

void ResultsWindow::keyPressEvent(QKeyEvent* event) {
    // Escape has no meaning here: the window is left through its buttons.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape with reject(); taking the key here stops that, while other
        // keys keep their usual handling.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace sorarito
