// The windows in the user's language. The test runs once per language setting;
// SORARITO_EXPECTED_LANGUAGE says which language the windows must then speak
// ("en" or "ja"), and every text must fit its control in it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/random_source.h"
#include "game_window/game_file_fault_text.h"
#include "game_window/game_texts.h"
#include "game_window/game_window.h"
#include "help_window/aids_window.h"
#include "help_window/help_window.h"
#include "results_window/ranking_failure_text.h"
#include "results_window/results_visit.h"
#include "rules/game_clock.h"
#include "tests/game_window/message_box_watcher.h"
#include "translations/user_language.h"
#include "window_common/file_failure_text.h"
#include "window_common/text_fit.h"

namespace sorarito {
namespace {

bool englishExpected() {
    return qEnvironmentVariable("SORARITO_EXPECTED_LANGUAGE") == QStringLiteral("en");
}

// The palette's symbols and the board's first number, which every language
// shows on its controls; the finish button's is a word in English.
QString symbols() {
    return englishExpected() ? QStringLiteral("ＡＢＣＤＥ／＼１")
                             : QStringLiteral("ＡＢＣＤＥ／＼終１");
}

bool isSymbol(const QString& text) {
    return text.size() == 1 && symbols().contains(text.front());
}

// Kana, the CJK ideographs and symbols (「」 too), and the full-width forms,
// the symbols' letters among them: an English text names the persons with
// plain letters.
bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool containsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), isJapanese);
}

bool speaksTheExpectedLanguage(const QString& text) {
    return englishExpected() ? !containsJapanese(text) : text.isEmpty() || containsJapanese(text);
}

// Whether `text` holds a run of three or more words in Latin letters: a
// sentence in English.
bool holdsAnEnglishSentence(const QString& text) {
    static const QRegularExpression kThreeWords(QStringLiteral("[A-Za-z]+(\\s+[A-Za-z]+){2,}"));
    return kThreeWords.match(text).hasMatch();
}

// Whether Qt's own Japanese texts are installed, which the game then loads.
bool qtSpeaksJapanese() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_ja.qm"));
}

// A control of a window and the text it shows.
struct ShownText {
    QWidget* control;
    QString text;
};

QList<ShownText> shownTexts(QWidget& window) {
    QList<ShownText> texts;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        texts.append({label, label->text()});
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts.append({button, button->text()});
    }
    return texts;
}

// Whether `text` is drawn whole inside `control`: a wrapping label within its
// box, any other on one line within its width.
bool fits(const ShownText& shown) {
    const QWidget& control = *shown.control;
    const QFontMetrics metrics(control.font());
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, control.width(), 100000),
                                                  Qt::TextWordWrap, shown.text);
        return needed.height() <= control.height();
    }
    return metrics.horizontalAdvance(shown.text) <= textRoom(control);
}

QStringList menuTexts(QWidget& window) {
    QStringList texts;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* menuAction : bar->actions()) {
            texts.append(menuAction->text());
            if (QMenu* menu = menuAction->menu()) {
                for (QAction* item : menu->actions()) {
                    texts.append(item->text());
                }
            }
        }
    }
    return texts;
}

// In English no control shows Japanese; in Japanese the controls named in
// `japanese` show the texts it gives. In both, every text fits its control.
void checkLanguageAndFit(QWidget& window, const QMap<QString, QString>& japanese) {
    if (englishExpected()) {
        QVERIFY2(!containsJapanese(window.windowTitle()), qPrintable(window.windowTitle()));
        for (const ShownText& shown : shownTexts(window)) {
            if (isSymbol(shown.text)) {
                continue;
            }
            QVERIFY2(!containsJapanese(shown.text),
                     qPrintable(shown.control->objectName() + QStringLiteral(": ") + shown.text));
        }
        for (const QString& text : menuTexts(window)) {
            QVERIFY2(!containsJapanese(text), qPrintable(text));
        }
    } else {
        for (auto name = japanese.begin(); name != japanese.end(); ++name) {
            const auto* control = window.findChild<QWidget*>(name.key());
            QVERIFY2(control, qPrintable(name.key()));
            const auto* label = qobject_cast<const QLabel*>(control);
            const QString text =
                label ? label->text() : qobject_cast<const QAbstractButton*>(control)->text();
            QCOMPARE(text, name.value());
        }
    }
    for (const ShownText& shown : shownTexts(window)) {
        if (isSymbol(shown.text)) {
            continue;  // the board's and the palette's symbols are no text of a language
        }
        QVERIFY2(fits(shown), qPrintable(shown.control->objectName() +
                                         QStringLiteral(" is too small for: ") + shown.text));
    }
}

// Whether `font` draws a backslash as one: a single stroke falling to the
// right, row by row, where a yen sign has two arms and its bars.
bool drawsABackslash(QFont font) {
    font.setPixelSize(48);
    QImage image(64, 64, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\\"));
    painter.end();
    std::optional<int> firstStart;
    int lastStart = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        QList<int> starts;  // of the row's runs of ink
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128 && (x == 0 || row[x - 1] >= 128)) {
                starts.append(x);
            }
        }
        if (starts.isEmpty()) {
            continue;
        }
        if (starts.size() > 1 || (firstStart && starts.front() < lastStart)) {
            return false;
        }
        firstStart = firstStart.value_or(starts.front());
        lastStart = starts.front();
    }
    return firstStart && lastStart > *firstStart;
}

// Where a top-aligned label's text stands on its line.
int baseline(const QLabel& label) {
    return label.y() + QFontMetrics(label.font()).ascent();
}

void checkMessage(const MessageBoxRequest& request) {
    QVERIFY2(speaksTheExpectedLanguage(QString::fromStdString(request.title)),
             request.title.c_str());
    QVERIFY2(speaksTheExpectedLanguage(QString::fromStdString(request.text)), request.text.c_str());
}

// Answers every message box with Cancel and keeps what it was asked.
class RecordingMessageBoxes final : public MessageBoxes {
  public:
    std::vector<MessageBoxRequest> requests;

    MessageAnswer show(const MessageBoxRequest& request) override {
        requests.push_back(request);
        return MessageAnswer::Cancel;
    }
};

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void gameWindow() {
        SteadyClock clock;
        StandardRandom random(1);
        GameWindow window(random, clock);
        checkLanguageAndFit(window,
                            {{"kaisi", "開始：初級"}, {"hyouka", "評価"}, {"owari", "終了"}});
        // The start button names the level: every level's caption fits.
        for (const char* level : {"m2b", "m2c"}) {
            window.findChild<QAction*>(QLatin1String(level))->trigger();
            checkLanguageAndFit(window, {});
        }
    }

    // The finish button reads "Done" in English; drawn plain or, once pressed,
    // as selected, its word fits it.
    void theFinishButton() {
        SteadyClock clock;
        StandardRandom random(1);
        GameWindow window(random, clock);
        auto& finish = *window.findChild<QPushButton*>(QStringLiteral("kigou7"));
        {
            test::MessageBoxWatcher entry(Qt::Key_Return);
            window.findChild<QPushButton*>(QStringLiteral("sakusei"))->click();
            QVERIFY(entry.box().shown);
        }
        QCOMPARE(finish.text(), englishExpected() ? QStringLiteral("Done") : QStringLiteral("終"));
        const QFont plain = finish.font();
        test::MessageBoxWatcher refusal(Qt::Key_Return);  // not every person is placed
        finish.click();
        QVERIFY(refusal.box().shown);
        const QFont selected = finish.font();
        for (const QFont& font : {plain, selected}) {
            QVERIFY2(QFontMetrics(font).horizontalAdvance(finish.text()) <= textRoom(finish),
                     qPrintable(QString::number(font.pointSizeF())));
        }
        QVERIFY(selected.pointSizeF() >= plain.pointSizeF());
        if (!englishExpected()) {  // the sizes at 100 %
            QCOMPARE(plain.pointSizeF(), 12.0);
            QCOMPARE(selected.pointSizeF(), 16.0);
        }
    }

    // The key list names the mirrors' keys "/" and "\\". In English the font of
    // its box, the game window's, draws the backslash as one, not as the yen
    // sign of the Japanese faces.
    void theKeyListsBackslash() {
        QVERIFY(QString::fromStdString(keyListBox().text).contains(u'\\'));
        if (englishExpected()) {
            SteadyClock clock;
            StandardRandom random(1);
            const GameWindow window(random, clock);
            QVERIFY2(drawsABackslash(window.font()), qPrintable(window.font().toString()));
        }
    }

    void gameWindowMessages() {
        // Every message, the rating and the hints naming persons and cells.
        for (const GameMessage& message : std::initializer_list<GameMessage>{
                 AnswerWrong{4}, Solved{4}, ComposeStart{}, ComposeMissingPerson{},
                 ComposeHandOver{}, AnswerCount{4},
                 AnswerCount{1, Difficulty{.score = 200,
                                .steps = 30,
                                .hardest = Technique::kWhatIf,
                                .hardestSteps = 3,
                                .band = DifficultyBand::kVeryHard}},
                 ManyAnswers{4}, UnreadablePuzzle{}, NotRanked{}, HintNotThere{{3, {6, 6}}},
                 HintIncompatible{{3, {6, 6}}}, HintWrongMark{{3, {6, 6}}},
                 HintPlacement{{3, {6, 6}}}, HintMarkQuestion{},
                 HintOneOfSeveralAnswers{{3, {6, 6}}}, HintAlreadySolved{}, ShowAnswerQuestion{},
                 StopComposingQuestion{}}) {
            checkMessage(messageBox(message));
        }
        checkMessage(keyListBox());
        for (const Technique technique : kLadder) {
            for (const std::vector<Cell>& seen :
                 {std::vector<Cell>{}, {{5, 0}}, {{5, 0}, {9, 3}}, {{2, 9}, {0, 1}, {9, 4}}}) {
                checkMessage(messageBox(HintWhereToLook{technique, seen, 4}));
                for (const std::vector<Cell>& cells :
                     {std::vector<Cell>{{5, 3}}, {{5, 3}, {5, 4}, {5, 5}}}) {
                    checkMessage(messageBox(HintWhatFollows{technique, seen, 4, cells}));
                }
            }
        }
    }

    // The counts of answers and of differing views, word for word: English
    // takes the singular for one.
    void theCountsTakeTheirNumber_data() {
        QTest::addColumn<GameMessage>("message");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("one answer")
            << GameMessage{AnswerCount{1}} << QStringLiteral("This puzzle has 1 answer.")
            << QStringLiteral("この問題の答えは 1 通りです。");
        QTest::newRow("two answers")
            << GameMessage{AnswerCount{2}} << QStringLiteral("This puzzle has 2 answers.")
            << QStringLiteral("この問題の答えは 2 通りです。");
        QTest::newRow("one view") << GameMessage{AnswerWrong{1}}
                                  << QStringLiteral("Sorry! 1 view differs from the puzzle.")
                                  << QStringLiteral("残念です！ 1ヵ所間違っています。");
        QTest::newRow("four views") << GameMessage{AnswerWrong{4}}
                                    << QStringLiteral("Sorry! 4 views differ from the puzzle.")
                                    << QStringLiteral("残念です！ 4ヵ所間違っています。");
    }

    void theCountsTakeTheirNumber() {
        QFETCH(GameMessage, message);
        const MessageBoxRequest box = messageBox(message);
        QTEST(QString::fromStdString(box.text), englishExpected() ? "english" : "japanese");
    }

    // The hint ladder's texts, word for word in each language.
    void theHintLadder_data() {
        QTest::addColumn<GameMessage>("message");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("where to look")
            << GameMessage{HintWhereToLook{Technique::kNobodySeen, {{4, 0}}, kEmpty}}
            << QStringLiteral("Look at bottom 4 (nobody seen).")
            << QStringLiteral("下の 4 を見てください（誰も見えない線）。");
        QTest::newRow("nobody seen")
            << GameMessage{HintWhatFollows{
                   Technique::kNobodySeen, {{4, 0}}, kEmpty, {{4, 1}, {4, 2}, {4, 3}}}}
            << QStringLiteral("Bottom 4 sees nobody, so nobody stands in the 3 cells of its line.")
            << QStringLiteral("下の 4 からは誰も見えないので、この線の 3 マスには誰もいません。");
        QTest::newRow("seen first, one cell")
            << GameMessage{HintWhatFollows{Technique::kSeenFirst, {{9, 5}}, 2, {{8, 5}}}}
            << QStringLiteral(
                   "The first person right 5 sees is B, so nobody stands in the cell "
                   "in front of B.")
            << QStringLiteral(
                   "右の 5 から最初に見えるのは Ｂ なので、Ｂ より手前の 1 マスには"
                   "誰もいません。");
        QTest::newRow("crossing lines")
            << GameMessage{HintWhatFollows{
                   Technique::kCrossingLines, {{5, 0}, {9, 3}}, 4, {{5, 3}}}}
            << QStringLiteral(
                   "Bottom 5 and right 3 both see D, and this is the only free cell "
                   "where the two lines meet.")
            << QStringLiteral(
                   "下の 5 と右の 3 から見えるのは Ｄ で、二本の線が交わる空いたマスは"
                   "ここだけです。");
        QTest::newRow("what if")
            << GameMessage{HintWhatFollows{Technique::kWhatIf, {{2, 9}}, 3, {{2, 5}}}}
            << QStringLiteral(
                   "If C stood at x 2, y 5, the view from top 2 could not hold. So C "
                   "is not there.")
            << QStringLiteral(
                   "Ｃ を 横 2、縦 5 に置くと、上の 2 の見え方が成り立たなくなります。"
                   "だから Ｃ はそこにはいません。");
        QTest::newRow("wrong mark")
            << GameMessage{HintWrongMark{{4, {3, 4}}}}
            << QStringLiteral("The mark at x 3, y 4 is wrong: D stands there.")
            << QStringLiteral("横 3、縦 4 の印は違います。そこには Ｄ がいます。");
        QTest::newRow("mark question")
            << GameMessage{HintMarkQuestion{}} << QStringLiteral("Mark these cells?")
            << QStringLiteral("印をつけますか？");
    }

    void theHintLadder() {
        QFETCH(GameMessage, message);
        const MessageBoxRequest box = messageBox(message);
        QTEST(QString::fromStdString(box.text), englishExpected() ? "english" : "japanese");
    }

    // Every reason why a game file, a puzzle ID or the ranking file could not
    // be read or written: Japanese in Japanese, in English as English has
    // always told it. Some hold a text of Qt's own (a JSON error, a system
    // error), Japanese only where Qt's Japanese translation is installed.
    void theFileReasons_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("qtWords");
        using Kind = GameFileFault::Kind;
        const struct {
            const char* row;
            GameFileFault fault;
            const char* english;
        } gameFaults[] = {
            {"unreadable game file",
             {.file = {FileFailure::Kind::Unreadable}},
             "The file may not be read"},
            {"too large", {.kind = Kind::TooLarge}, "The file is larger than 64 KiB"},
            {"not an object", {.kind = Kind::NotObject}, "Not a JSON object"},
            {"not a game file", {.kind = Kind::NotGameFile}, "Not a Sorarito game file"},
            {"newer version",
             {.kind = Kind::NewerVersion},
             "Written by a newer version of the game"},
            {"unknown version",
             {.kind = Kind::UnknownVersion},
             "A version of the game file that this game does not know"},
            {"unknown state",
             {.kind = Kind::UnknownState},
             "The state is not playing, solved or composing"},
            {"no puzzle ID", {.kind = Kind::NoPuzzleId}, "No puzzle ID"},
            {"broken puzzle ID", {.kind = Kind::BrokenPuzzleId}, "A broken puzzle ID"},
            {"unknown level", {.kind = Kind::UnknownLevel}, "The level is not 0, 1 or 2"},
            {"seconds",
             {.kind = Kind::SecondsOutOfRange},
             "The seconds are not a whole number from 0 to 2,147,483,647"},
            {"malformed",
             {.kind = Kind::Malformed, .name = "persons"},
             "The member \"persons\" is malformed"},
            {"mirror off the grid",
             {.kind = Kind::MirrorOffGrid},
             "A mirror stands outside the grid"},
            {"two mirrors", {.kind = Kind::TwoMirrorsInACell}, "Two mirrors stand in one cell"},
            {"unknown person",
             {.kind = Kind::UnknownPerson},
             "It names a person other than A to E"},
            {"person off the grid",
             {.kind = Kind::PersonOffGrid, .name = "B"},
             "B stands outside the grid"},
            {"person on a mirror",
             {.kind = Kind::PersonOnMirror, .name = "C"},
             "C stands on a mirror"},
            {"two persons", {.kind = Kind::TwoPersonsInACell}, "Two people stand in one cell"},
            {"mark off the grid", {.kind = Kind::MarkOffGrid}, "A mark stands outside the grid"},
            {"mark on a mirror", {.kind = Kind::MarkOnMirror}, "A mark stands on a mirror"},
            {"mark on a person", {.kind = Kind::MarkOnPerson}, "A mark stands on a person"},
            {"two marks", {.kind = Kind::TwoMarksInACell}, "Two marks stand in one cell"},
            {"marks while composing",
             {.kind = Kind::MarksWhileComposing},
             "A composition holds no marks"},
            {"mirrors outside composing",
             {.kind = Kind::MirrorsOutsideComposing},
             "Only a composed puzzle may list mirrors of its own"},
            {"solved board",
             {.kind = Kind::SolvedBoardNoAnswer},
             "The solved board does not show the puzzle's views"},
            {"undo step",
             {.kind = Kind::PersonOffGrid,
              .name = "E",
              .list = GameFileFault::StepList::Undo,
              .step = 2},
             "Undo step 2: E stands outside the grid"},
            {"redo step",
             {.kind = Kind::MarksWhileComposing, .list = GameFileFault::StepList::Redo, .step = 1},
             "Redo step 1: A composition holds no marks"},
        };
        for (const auto& c : gameFaults) {
            QTest::newRow(c.row) << gameFileFaultText(c.fault) << QString::fromUtf8(c.english)
                                 << false;
        }
        const GameFileFault notJson{.kind = GameFileFault::Kind::NotJson,
                                    .jsonError = QJsonParseError::IllegalValue,
                                    .byte = 3};
        QTest::newRow("not JSON") << gameFileFaultText(notJson)
                                  << QStringLiteral("Not JSON: illegal value at byte 3") << true;

        const struct {
            const char* row;
            FileFailure failure;
            const char* english;
        } fileFailures[] = {
            {"symbolic link", {FileFailure::Kind::SymbolicLink}, "Is a symbolic link"},
            {"not a regular file", {FileFailure::Kind::NotRegularFile}, "Not a regular file"},
            {"read-only", {FileFailure::Kind::ReadOnly}, "The file is read-only"},
            {"unreadable", {FileFailure::Kind::Unreadable}, "The file may not be read"},
        };
        for (const auto& c : fileFailures) {
            QTest::newRow(c.row) << fileFailureText(c.failure) << QString::fromUtf8(c.english)
                                 << false;
        }
        QTest::newRow("system error") << fileFailureText({FileFailure::Kind::SystemError, ENOSPC})
                                      << QStringLiteral("No space left on device") << true;

        const QString lock = QStringLiteral("/games/73526.rnk.lock");
        QTest::newRow("lock held elsewhere")
            << rankingFailureText(
                   {.kind = RankingFailure::Kind::LockHeldElsewhere, .lockPath = lock})
            << lock + QStringLiteral(" is in use by another copy of the game") << false;
        QTest::newRow("lock not a regular file")
            << rankingFailureText(
                   {.kind = RankingFailure::Kind::LockNotRegularFile, .lockPath = lock})
            << QStringLiteral("The lock file ") + lock + QStringLiteral(" is not a regular file")
            << false;
        QTest::newRow("ranking file")
            << rankingFailureText({.file = {FileFailure::Kind::SymbolicLink}})
            << QStringLiteral("Is a symbolic link") << false;
        QTest::newRow("unreadable puzzle ID")
            << QString::fromStdString(messageBox(UnreadablePuzzle{}).text)
            << QStringLiteral("This text cannot be read as a puzzle.") << false;
    }

    void theFileReasons() {
        QFETCH(QString, shown);
        QFETCH(bool, qtWords);
        if (englishExpected()) {
            QTEST(shown, "english");
        } else {
            if (qtWords && !qtSpeaksJapanese()) {
                QSKIP("Qt's Japanese translation, qtbase_ja.qm, is not installed");
            }
            QVERIFY2(containsJapanese(shown), qPrintable(shown));
            QVERIFY2(!holdsAnEnglishSentence(shown), qPrintable(shown));
        }
    }

    // Qt's file dialog, as the game opens it, has buttons in the windows'
    // language.
    void theFileDialogsButtons() {
        if (!englishExpected() && !qtSpeaksJapanese()) {
            QSKIP("Qt's Japanese translation, qtbase_ja.qm, is not installed");
        }
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* box = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QVERIFY(!box->buttons().isEmpty());
        for (const QAbstractButton* button : box->buttons()) {
            QVERIFY2(englishExpected() != containsJapanese(button->text()),
                     qPrintable(button->text()));
        }
    }

    void resultsWindow_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("levelName");
        QTest::newRow("easy") << 0 << QStringLiteral("初級");
        QTest::newRow("medium") << 1 << QStringLiteral("中級");
        QTest::newRow("hard") << 2 << QStringLiteral("上級");
    }

    // A new time of the level, so that the prompt and the new entry show too.
    void resultsWindow() {
        QFETCH(int, level);
        QFETCH(QString, levelName);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        RunRecords run;
        run.level = level;
        run.newTime = 95;
        RecordingMessageBoxes messages;
        UnsavedTimes unsaved;
        const std::unique_ptr<ResultsWindow> shown =
            openResults(run, unsaved, directory.filePath(QStringLiteral("73526.rnk")), messages);
        ResultsWindow& window = *shown;
        checkLanguageAndFit(window,
                            {{"Label1", "成績一覧"}, {"kyub", levelName}, {"Command2", "初期化"}});

        // The level's name has the size of the lists' texts. A longer one than
        // the label holds at 100 %, as the English names are, stands on the
        // heading's baseline beside it.
        const auto& levelLabel = *window.findChild<QLabel*>(QStringLiteral("kyub"));
        QCOMPARE(levelLabel.font(), window.findChild<QLabel*>(QStringLiteral("namae0"))->font());
        if (englishExpected()) {
            QCOMPARE(baseline(levelLabel),
                     baseline(*window.findChild<QLabel*>(QStringLiteral("Label1"))));
        } else {
            QCOMPARE(levelLabel.geometry(), QRect(128, 8, 41, 25));
        }

        // The confirmation before the records are erased; answered Cancel, it erases nothing.
        window.findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(messages.requests.size(), std::size_t{1});
        checkMessage(messages.requests.front());
    }

    // Each paragraph of the window of aids names the keys and the menu
    // items it tells of as the menus name them, in either language, and
    // fits its width; in Japanese the difficulty's four bands are named.
    void aidsWindow() {
        AidsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        checkLanguageAndFit(window, {{"Label2", "便利な機能"}, {"Command1", "戻る"}});
        const struct {
            const char* paragraph;
            QStringList keys;
            std::vector<const char*> items;
        } named[] = {
            {"marksText", {"X", "M"}, {"editMenu", "markModeItem"}},
            {"conflictsText", {}, {"editMenu", "showConflictsItem"}},
            {"hintsText", {"H"}, {"editMenu", "hintItem"}},
            {"answersText", {}, {"editMenu", "answerCountItem"}},
            {"oneAnswerText", {}, {"menu2", "oneAnswerItem", "menu1", "dayPuzzleItem"}},
            {"undoText", {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}, {}},
            {"keptGamesText",
             {"Ctrl+O", "Ctrl+S"},
             {"menu1", "resumeItem", "openItem", "saveItem"}},
            {"puzzleIdsText",
             {"Ctrl+C", "Ctrl+V"},
             {"editMenu", "copyPuzzleItem", "pastePuzzleItem"}},
            {"zoomText",
             {"Ctrl++", "Ctrl+-", "Ctrl+0"},
             {"viewMenu", "zoomInItem", "zoomOutItem", "normalSizeItem"}},
            {"byEarText", {"T", "L"}, {}},
        };
        for (const auto& [paragraph, keys, items] : named) {
            const QString text = window.findChild<QLabel*>(QLatin1String(paragraph))->text();
            for (const QString& key : keys) {
                const QRegularExpression alone(QStringLiteral("(?<![A-Za-z+])") +
                                               QRegularExpression::escape(key) +
                                               QStringLiteral("(?![A-Za-z])"));
                QVERIFY2(text.contains(alone), qPrintable(paragraph + QStringLiteral(": ") + key));
            }
            for (const char* item : items) {
                const QString caption = controlWords(item).caption;
                QVERIFY2(text.contains(caption),
                         qPrintable(paragraph + QStringLiteral(": ") + caption));
            }
        }
        if (!englishExpected()) {
            const QString answers =
                window.findChild<QLabel*>(QStringLiteral("answersText"))->text();
            for (const char* band :
                 {"「やさしい」", "「ふつう」", "「むずかしい」", "「とてもむずかしい」"}) {
                QVERIFY2(answers.contains(QString::fromUtf8(band)), band);
            }
        }
    }

    void helpWindow() {
        HelpWindow window;
        checkLanguageAndFit(window, {{"Label2", "ゲームの説明"}, {"Command1", "戻る"}});

        // In English each paragraph ends a blank line above the next one, the
        // last a blank line above the back button.
        if (englishExpected()) {
            const QStringList order = {"Label3", "Label4", "Label5", "Label6", "Command1"};
            for (qsizetype i = 0; i + 1 < order.size(); ++i) {
                const auto& paragraph = *window.findChild<QLabel*>(order[i]);
                const int end = paragraph.y() + paragraph.heightForWidth(paragraph.width());
                const int next = window.findChild<QWidget*>(order[i + 1])->y();
                QVERIFY2(next - end >= QFontMetrics(paragraph.font()).lineSpacing(),
                         qPrintable(order[i]));
            }
        }
    }
};

}  // namespace
}  // namespace sorarito

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sorarito::installUserLanguage(app);
    sorarito::LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
