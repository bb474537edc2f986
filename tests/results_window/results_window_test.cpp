/*
 * Drives the results window as a player would and checks what it shows, what it writes to the
 * ranking file and which message boxes it asks for. Each ShownWindow prepares a temporary ranking
 * file, opens the window on it through openResults and shows it; a test then types or clicks and
 * reads the file, the run and the recorded requests. Opening already enters the new time in the
 * run's bests, while leaving the window writes the file and sets the new time back to 0. The file
 * is compared as raw 12-byte records, five to a level.
 */
#include "results_window/results_visit.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tests/ranking/lock_held_elsewhere.h"
#include "tests/ranking/temporary_ranking_file.h"
#include "tests/support/process_limits.h"
#include "window_common/announcer.h"
#include "window_common/japanese_font.h"
#include "window_common/zoom.h"

namespace sorarito {
namespace {

// Answers every message box with `answer` and keeps what it was asked.
class FakeMessageBoxes : public MessageBoxes {
  public:
    // One answer serves each box of a test, the reset question and a failure notice alike. Cancel
    // is the default, so a test that wants the reset carried out has to set Ok.
    MessageAnswer answer = MessageAnswer::Cancel;
    std::vector<MessageBoxRequest> requests;

    MessageAnswer show(const MessageBoxRequest& request) override {
        // Kept in the order asked, so back() is the latest box and size() tells whether an
        // unexpected one came up.
        requests.push_back(request);
        return answer;
    }
};

// Ten bytes, the width of a record's name field.
const std::string kBlank(10, ' ');

RunRecords runRecords(std::int16_t level, std::int16_t newTime) {
    // Leaves yourBest at its defaults. Tests that look at yourBest[level][0] after opening rely on
    // this: the new time then comes first.
    RunRecords run;
    run.level = level;
    run.newTime = newTime;
    return run;
}

// Level 1 full with 100 to 500 seconds for "p1" to "p5"; the other levels empty.
std::string level1FullFile() {
    std::string bytes = fileOf(recordBytes(kBlank, 0));
    // Record 5 * level + rank starts at twelve times that number, so level 1 covers records 5 to
    // 9. A name is "p", a digit and eight spaces, which fills the ten name bytes and leaves two
    // for the time.
    for (std::size_t rank = 0; rank < 5; ++rank) {
        bytes.replace((5 + rank) * 12, 12,
                      recordBytes("p" + std::to_string(rank + 1) + std::string(8, ' '),
                                  static_cast<std::int16_t>(100 * (rank + 1))));
    }
    return bytes;
}

// A results window shown on a ranking file that holds `fileBytes`, or on a
// missing one, or on whatever `makePlace` puts in the file's place.
struct ShownWindow {
    // The window works on the run, the messages and the file below for as long as it lives.
    // Members are destroyed in reverse order, so window must stay last to go before the things it
    // uses.
    TemporaryRankingFile file;
    RunRecords run;
    UnsavedTimes unsaved;
    FakeMessageBoxes messages;
    std::unique_ptr<ResultsWindow> window;

    // Turns the optional bytes into a makePlace function. With std::nullopt nothing is written, so
    // the window opens on a missing file. Capturing fileBytes by reference is enough because the
    // function is called only inside the constructor it is passed to.
    ShownWindow(const RunRecords& runBefore, const std::optional<std::string>& fileBytes,
                const Zoom& zoom = {})
        : ShownWindow(
              runBefore,
              [&fileBytes](const TemporaryRankingFile& place) {
                  if (fileBytes) {
                      place.write(*fileBytes);
                  }
              },
              zoom) {}

    ShownWindow(const RunRecords& runBefore,
                const std::function<void(const TemporaryRankingFile&)>& makePlace,
                const Zoom& zoom = {})
        : run(runBefore) {
        // The place has to be ready before openResults, which reads the ranking to fill the rows.
        makePlace(file);
        window = openResults(run, unsaved, file.path(), messages, zoom);
        window->show();
    }
};

// What the player is told when the records could not be written.
void checkToldOfAFailedSave(const MessageBoxRequest& told, const QString& path) {
    // QCOMPARE and QVERIFY return from this helper alone, so after a failure here the calling test
    // is marked failed but runs on.
    QCOMPARE(told.title, std::string("記録の保存"));
    QVERIFY(told.icon == MessageIcon::Exclamation);
    QVERIFY(told.buttons == MessageButtons::Ok);
    // The path opens the second line and is followed by a colon and the reason. The wording of the
    // reason depends on the system, so the last check only asks that something follows the colon.
    const QString firstLines = QStringLiteral("成績を保存できませんでした。\r\n") + path + ": ";
    QVERIFY2(QString::fromStdString(told.text).startsWith(firstLines), told.text.c_str());
    QVERIFY2(QString::fromStdString(told.text).size() > firstLines.size(), "no reason given");
}

}  // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data fills a table, and
// the slot without that ending then runs once for each row. The helpers above the slots look
// controls up by object name, so renaming a control in the window breaks these tests.
class ResultsWindowTest : public QObject {
    Q_OBJECT

    template <typename T = QWidget>
    static T* control(const QWidget& window, const char* name) {
        // Both the type and the object name must match. A missing control ends the whole program
        // through qFatal, so callers can use the result without a null check.
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    static QString text(const QWidget& window, const char* name) {
        return control<QLabel>(window, name)->text();
    }

  private slots:
    // At 100 %, and twice as large at the game window's 200 %:
    // every place, size, line and font.
    void placesEveryControlAtItsPlace_data() {
        // The percentage goes in as text because the test builds its Zoom through Zoom::fromText.
        // The size is read by QTEST from the column of that name: 272 x 369 at 100 %, and 544 x
        // 738 at 200 %.
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("normal") << QStringLiteral("100") << QSize(272, 369) << 1;
        QTest::newRow("twice") << QStringLiteral("200") << QSize(544, 738) << 2;
    }

    void placesEveryControlAtItsPlace() {
        QFETCH(QString, percent);
        QFETCH(int, lineWidth);
        const Zoom zoom = Zoom::fromText(percent.toStdString());
        // Level 0 without a new time and without a file: the name box and its prompt stay hidden,
        // yet their geometry and fonts are still checked below.
        ShownWindow shown(runRecords(0, 0), std::nullopt, zoom);
        const ResultsWindow& window = *shown.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("結果一覧"));
        QTEST(window.size(), "size");
        QCOMPARE(window.font().pointSizeF(), zoom.points(QApplication::font().pointSizeF()));
        QVERIFY(window.isModal());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(128, 255, 128));

        // Places are given at 100 % and scaled by the zoom before they are compared. Rows are 30
        // apart, so rank 5 of the ranking is at 48 + 4 * 30 = 168 and the third of the run's times
        // at 208 + 2 * 30 = 268. For the repeated rows a few samples stand for the rest.
        const struct {
            const char* name;
            QRect geometry;
            qreal points;  // 0: the window's own font
        } controls[] = {
            {"Label1", {8, 8, 89, 25}, 16.5},       {"kyub", {128, 8, 41, 25}, 13.5},
            {"Command2", {216, 8, 49, 25}, 0},      {"jyun0", {16, 48, 25, 25}, 13.5},
            {"jyun4", {16, 168, 25, 25}, 13.5},     {"namae0", {64, 48, 113, 25}, 13.5},
            {"namae3", {64, 138, 113, 25}, 13.5},   {"jikan0", {184, 48, 73, 25}, 13.5},
            {"jikan4", {184, 168, 73, 25}, 13.5},   {"Label3", {8, 208, 121, 25}, 13.5},
            {"jyun10", {144, 208, 25, 25}, 13.5},   {"jyun12", {144, 268, 25, 25}, 13.5},
            {"jikan10", {184, 208, 73, 25}, 13.5},  {"jikan12", {184, 268, 73, 25}, 13.5},
            {"Label2", {16, 248, 65, 17}, 0},       {"jikan9", {32, 264, 73, 25}, 13.5},
            {"Label6", {8, 312, 257, 25}, 12},      {"Text1", {104, 336, 105, 27}, 13.5},
            {"Command1", {216, 336, 49, 25}, 10.5}, {"Line2", {8, 192, 257, 1}, 0},
            {"Line1", {8, 200, 257, 1}, 0},         {"Line3", {8, 304, 257, 1}, 0},
        };
        for (const auto& expected : controls) {
            const QWidget* widget = control(window, expected.name);
            // Screen readers hear what the control is for, never its object name.
            QVERIFY2(!widget->accessibleDescription().isEmpty() &&
                         widget->accessibleDescription() != QLatin1String(expected.name),
                     expected.name);
            QVERIFY2(widget->geometry() == zoom.pixels(expected.geometry), expected.name);
            // The window's own font has been scaled already, so passing it through zoom.points
            // again would double it twice at 200 %.
            const qreal points =
                expected.points == 0 ? window.font().pointSizeF() : zoom.points(expected.points);
            // Scaled point sizes are floating-point values, so they are compared with a relative
            // tolerance.
            QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), points), expected.name);
        }
        // The name box has no label on the screen, but a name for screen readers.
        QCOMPARE(control(window, "Text1")->accessibleName(), QStringLiteral("名前"));
        // QLabel derives from QFrame, so without the name pattern the search would return the
        // labels as well.
        for (const QFrame* line : window.findChildren<QFrame*>(QRegularExpression("^Line\\d$"))) {
            QCOMPARE(line->lineWidth(), lineWidth);
        }
        // Counts the rows, which the sampled table above cannot do. The second pattern needs a
        // digit after "jikan1", so it finds jikan10 to jikan12 and skips jikan1, a row of the
        // ranking.
        QCOMPARE(window.findChildren<QLabel*>(QRegularExpression("^namae\\d$")).size(), 5);
        QCOMPARE(window.findChildren<QLabel*>(QRegularExpression("^jikan1\\d$")).size(), 3);

        const struct {
            const char* name;
            QColor text;
        } colours[] = {{"Label1", QColor(255, 0, 0)},
                       {"Label3", QColor(0, 0, 255)},
                       {"Label6", QColor(0, 64, 64)},
                       {"namae2", QColor(Qt::black)}};
        for (const auto& c : colours) {
            const QLabel* label = control<QLabel>(window, c.name);
            QVERIFY2(label->palette().color(QPalette::WindowText) == c.text, c.name);
            QVERIFY2(label->palette().color(QPalette::Window) == QColor(128, 255, 128), c.name);
            // A QLabel does not paint its background colour unless autoFillBackground is on, so
            // the palette check alone would not prove that the colour shows.
            QVERIFY2(label->autoFillBackground(), c.name);
        }
        QCOMPARE(control(window, "Text1")->palette().color(QPalette::Base), QColor(128, 128, 255));
        QCOMPARE(control(window, "Command1")->palette().color(QPalette::Button),
                 QColor(128, 255, 128));
        QCOMPARE(control(window, "Label1")->font().family(), japaneseFont(16.5).family());
    }

    void showsTheRankingAndLeavesTheFileAloneWithoutANewTime() {
        RunRecords run = runRecords(1, 0);
        // The zeros lie beyond the three times on show. The first three come out as 0:01:15,
        // 0:59:59 and 1:00:00.
        run.yourBest[1] = {75, 3599, 3600, 0, 0};
        ShownWindow shown(run, level1FullFile());
        const ResultsWindow& window = *shown.window;

        QCOMPARE(text(window, "kyub"), QStringLiteral("中級"));
        const char* ranks[] = {"jyun0", "jyun1", "jyun2", "jyun3", "jyun4"};
        const char* names[] = {"namae0", "namae1", "namae2", "namae3", "namae4"};
        const char* times[] = {"jikan0", "jikan1", "jikan2", "jikan3", "jikan4"};
        // 100 to 500 seconds in steps of 100; the last is 8 * 60 + 20 = 500.
        const char* shownTimes[] = {"0:01:40", "0:03:20", "0:05:00", "0:06:40", "0:08:20"};
        for (int rank = 0; rank < 5; ++rank) {
            QCOMPARE(text(window, ranks[rank]), QStringLiteral(" %1").arg(rank + 1));
            QCOMPARE(text(window, names[rank]), QStringLiteral("p%1        ").arg(rank + 1));
            QCOMPARE(text(window, times[rank]), QString::fromLatin1(shownTimes[rank]));
        }
        // The first of the run's ranks is a full-width digit, unlike the ranking's " 1" above.
        QCOMPARE(text(window, "jyun10"), QStringLiteral("１"));
        QCOMPARE(text(window, "jyun11"), QStringLiteral(" 2"));
        QCOMPARE(text(window, "jyun12"), QStringLiteral(" 3"));
        QCOMPARE(text(window, "jikan10"), QStringLiteral("0:01:15"));
        QCOMPARE(text(window, "jikan11"), QStringLiteral("0:59:59"));
        QCOMPARE(text(window, "jikan12"), QStringLiteral("1:00:00"));
        QCOMPARE(text(window, "jikan9"), QStringLiteral("0:00:00"));
        QVERIFY(!control(window, "Label6")->isVisible());
        QVERIFY(!control(window, "Text1")->isVisible());
        // With the name box hidden, the focus falls to the button that leaves.
        QCOMPARE(window.focusWidget(), control(window, "Command1"));

        QTest::mouseClick(control(window, "Command1"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(shown.file.read(), level1FullFile());  // the empty records keep their 0
        QCOMPARE(shown.run.newTime, std::int16_t{0});
        QVERIFY(shown.messages.requests.empty());
    }

    // 450 lies between the fourth time, 400, and the fifth, 500, so it takes rank 5 and pushes
    // "p5" out. The row holds a placeholder until the player types.
    void asksForTheNameOfARank5EntryAndStoresItsFirstTenCharactersOnEnter() {
        ShownWindow shown(runRecords(1, 450), level1FullFile());
        const ResultsWindow& window = *shown.window;
        QVERIFY(control(window, "Label6")->isVisible());
        QCOMPARE(text(window, "Label6"), QStringLiteral(" 5番です。名前を入力して下さい。"));
        QCOMPARE(text(window, "namae4"), QStringLiteral("ここです！"));
        QCOMPARE(text(window, "jikan4"), QStringLiteral("0:07:30"));
        QCOMPARE(text(window, "jikan9"), QStringLiteral("0:07:30"));
        // Opening has already put the time into the run's bests, before any name is typed.
        QCOMPARE(text(window, "jikan10"), QStringLiteral("0:07:30"));
        QCOMPARE(window.focusWidget(), control(window, "Text1"));

        // Twelve characters, two more than a record holds. The row shows them all, and the cut to
        // "ABCDEFGHIJ" appears only in the file.
        QTest::keyClicks(control(window, "Text1"), "ABCDEFGHIJKL");
        QCOMPARE(text(window, "namae4"), QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(text(window, "namae3"), QStringLiteral("p4        "));
        QTest::keyClick(control(window, "Text1"), Qt::Key_Return);

        QVERIFY(!window.isVisible());
        QCOMPARE(shown.run.newTime, std::int16_t{0});
        QCOMPARE(shown.run.yourBest[1][0], std::int16_t{450});
        std::string expected = level1FullFile();  // the untouched records byte for byte
        // Record 9 is level 1, rank 5: 5 * 1 + 4. The neighbouring levels keep their stored 0, so
        // a save must not rewrite empty records of an existing file as 3600.
        expected.replace(9 * 12, 12, recordBytes("ABCDEFGHIJ", 450));
        QCOMPARE(shown.file.read(), expected);
    }

    void namesTheLevelAndPromptsForTheEnteredRank() {
        // Only level 1 is filled, so 100 at level 0 meets an empty ranking and takes rank 1, while
        // 250 falls between 200 and 300 and takes rank 3. The last case is the edge: 3600 reads
        // the same as an empty row, 1:00:00, but still enters at rank 1.
        const struct {
            std::int16_t level;
            std::int16_t newTime;
            const char* levelName;
            const char* prompt;
            const char* placeholderRow;
        } cases[] = {
            {0, 100, "初級", " 1番です。名前を入力して下さい。", "namae0"},
            {1, 250, "中級", " 3番です。名前を入力して下さい。", "namae2"},
            {2, 3600, "上級", " 1番です。名前を入力して下さい。", "namae0"},
        };
        for (const auto& c : cases) {
            ShownWindow shown(runRecords(c.level, c.newTime), level1FullFile());
            QCOMPARE(text(*shown.window, "kyub"), QString::fromUtf8(c.levelName));
            QCOMPARE(text(*shown.window, "Label6"), QString::fromUtf8(c.prompt));
            QCOMPARE(text(*shown.window, c.placeholderRow), QStringLiteral("ここです！"));
        }
    }

    // Once shown, the window tells a screen reader the new time and the rank
    // it entered; opened without a new time, it tells nothing.
    void tellsAScreenReaderTheNewTimeAndItsRank() {
        // 250 seconds are spoken as 4 minutes 10 seconds. 501 is slower than the slowest stored
        // time, 500, so the time is told without a rank and without the request for a name.
        const struct {
            std::int16_t level;
            std::int16_t newTime;
            const char* told;
        } cases[] = {
            {0, 100, "1 位です！ 名前を入力してください。 今回の記録は 1 分 40 秒です。"},
            {1, 250, "3 位です！ 名前を入力してください。 今回の記録は 4 分 10 秒です。"},
            {1, 501, "今回の記録は 8 分 21 秒です。"},
            {1, 0, ""},
        };
        for (const auto& c : cases) {
            ShownWindow shown(runRecords(c.level, c.newTime), level1FullFile());
            const auto* announcer = shown.window->findChild<Announcer*>();
            QVERIFY(announcer != nullptr);
            // Runs the event loop, because the announcement may come some time after show(). For
            // the silent case the same wait gives an unwanted message the chance to appear.
            QTest::qWait(500);
            QCOMPARE(announcer->message(), QString::fromUtf8(c.told));
        }
    }

    // A second save would enter the time a second time, at rank 2.
    void enterWithAnEmptyNameBoxSavesABlankNameOnce() {
        ShownWindow shown(runRecords(0, 100), std::nullopt);
        const ResultsWindow& window = *shown.window;
        QCOMPARE(text(window, "Label6"), QStringLiteral(" 1番です。名前を入力して下さい。"));
        QTest::keyClick(control(window, "Text1"), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        // A file that did not exist is written in full, with 3600 in its empty records; compare
        // the reset, which writes 0.
        std::string expected = fileOf(recordBytes(kBlank, 3600));
        expected.replace(0, 12, recordBytes(kBlank, 100));
        QCOMPARE(shown.file.read(), expected);
    }

    // One second slower than the fifth time, 500, so no name is asked for. The run's best is
    // checked before the click because opening the window sets it, not leaving.
    void savesWithoutAskingWhenTheTimeMissesTheRanking() {
        ShownWindow shown(runRecords(1, 501), level1FullFile());
        const ResultsWindow& window = *shown.window;
        QVERIFY(!control(window, "Text1")->isVisible());
        QCOMPARE(shown.run.yourBest[1][0], std::int16_t{501});
        QTest::mouseClick(control(window, "Command1"), Qt::LeftButton);
        QCOMPARE(shown.file.read(), level1FullFile());  // every record kept
    }

    // 50 would have taken rank 1, and a name is typed as well, but leaving through the reset
    // button with Cancel stores neither. The new time is still cleared, and the run's best keeps
    // the 50.
    void resetAnsweredCancelWritesNothingButLeaves() {
        ShownWindow shown(runRecords(1, 50), level1FullFile());
        shown.messages.answer = MessageAnswer::Cancel;
        const ResultsWindow& window = *shown.window;
        QTest::keyClicks(control(window, "Text1"), "NAME");
        QTest::mouseClick(control(window, "Command2"), Qt::LeftButton);

        const MessageBoxRequest expected{MessageIcon::Question,
                                         MessageButtons::OkCancelDefaultCancel, "確認",
                                         "成績一覧の名前と時間を消去しますか？"};
        // Exactly one box: a second would mean that a save was tried and failed.
        QCOMPARE(shown.messages.requests.size(), std::size_t{1});
        QVERIFY(shown.messages.requests[0] == expected);
        QVERIFY(!window.isVisible());
        QCOMPARE(shown.file.read(), level1FullFile());
        QCOMPARE(shown.run.newTime, std::int16_t{0});
        QCOMPARE(shown.run.yourBest[1][0], std::int16_t{50});
    }

    void resetAnsweredOkEmptiesEveryLevel() {
        // Bytes after the last record are not part of the ranking, and the reset has to carry them
        // over unchanged.
        ShownWindow shown(runRecords(1, 50), level1FullFile() + "tail");
        shown.messages.answer = MessageAnswer::Ok;
        QTest::mouseClick(control(*shown.window, "Command2"), Qt::LeftButton);
        QVERIFY(!shown.window->isVisible());
        // The reset stores blank names with time 0, and the new time of 50 is dropped with the
        // rest. It clears the file only: the run's best below survives.
        QCOMPARE(shown.file.read(), fileOf(recordBytes(kBlank, 0)) + "tail");
        QCOMPARE(shown.run.newTime, std::int16_t{0});
        QCOMPARE(shown.run.yourBest[1][0], std::int16_t{50});
    }

    // The frame's close box and Escape leave as "戻る" does.
    void closingThroughTheFrameOrEscapeStoresTheNameTypedSoFar_data() {
        // Both rows must give the same stored record; only the way out differs.
        QTest::addColumn<bool>("escape");
        QTest::newRow("the frame") << false;
        QTest::newRow("Escape") << true;
    }

    void closingThroughTheFrameOrEscapeStoresTheNameTypedSoFar() {
        QFETCH(bool, escape);
        ShownWindow shown(runRecords(2, 60), std::nullopt);
        ResultsWindow& window = *shown.window;
        // Puts the full-width text in at the cursor in one step, without going through key events.
        control<QLineEdit>(window, "Text1")->insert(QStringLiteral("ＡＢ"));  // typed
        if (escape) {
            QTest::keyClick(control<QLineEdit>(window, "Text1"), Qt::Key_Escape);
        } else {
            window.close();
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(shown.run.newTime, std::int16_t{0});
        // Record 10 is level 2, rank 1: 5 * 2 + 0. Each full-width letter takes two bytes in code
        // page 932, so two letters and six spaces fill the ten-byte field.
        QCOMPARE(shown.file.read().substr(10 * 12, 12), recordBytes("\x82\x60\x82\x61      ", 60));
    }

    // Names read from the file (code page 932 bytes) and typed into the name
    // box show as the characters they are, each on one line.
    void showsEveryNameAsPlainTextOnOneLine() {
        const QString longName(40, u'Ｗ');
        // A stored field is exactly ten bytes. The NUL case passes its length, since a literal
        // would otherwise end at the first NUL. NULs, tabs, line breaks and other control
        // characters each show as one space, so "AB" with eight NULs becomes "AB" with eight
        // spaces. Five full-width letters fill the ten bytes but are only five characters, and the
        // row pads them to ten.
        const struct {
            const char* what;
            std::string storedField;  // none: only typed
            QStringView typed;
            QStringView shown;
        } names[] = {
            {"markup", "<u>ABC</u>", u"<u>ABC</u>", u"<u>ABC</u>"},
            {"a heading", "<h1>BIG   ", u"<h1>BIG   ", u"<h1>BIG   "},
            {"NULs", std::string("AB\0\0\0\0\0\0\0\0", 10), QStringView(u"AB\0\0\0\0\0\0\0\0", 10),
             u"AB        "},
            {"control characters", "A\tB\rC\nD\x1b\x7f ", u"A\tB\rC\nD\x1b\x7f ", u"A B C D   "},
            {"line separators", "", u"A\u2028B\u2029C\u0085D", u"A B C D"},
            {"the widest name", "\x82\x76\x82\x76\x82\x76\x82\x76\x82\x76", u"ＷＷＷＷＷ     ",
             u"ＷＷＷＷＷ     "},
            {"a long name", "", longName, longName},
        };
        for (const auto& name : names) {
            // Each name is tried by up to two routes, from the file and from the name box, and
            // both must lead to the same row text. Names without a stored field take the second
            // route only.
            std::vector<std::unique_ptr<ShownWindow>> shownWindows;
            if (!name.storedField.empty()) {
                std::string bytes = fileOf(recordBytes(kBlank, 0));
                bytes.replace(0, 12, recordBytes(name.storedField, 100));
                // No new time here, so row 0 shows the stored name and not the placeholder.
                shownWindows.push_back(std::make_unique<ShownWindow>(runRecords(0, 0), bytes));
            }
            // 50 on a missing file enters at rank 1, which ties the name box to the same row,
            // namae0.
            auto typedIn = std::make_unique<ShownWindow>(runRecords(0, 50), std::nullopt);
            // setText emits textChanged but not textEdited, so a row that followed only textEdited
            // would still show the placeholder.
            control<QLineEdit>(*typedIn->window, "Text1")->setText(name.typed.toString());
            shownWindows.push_back(std::move(typedIn));

            for (const auto& shown : shownWindows) {
                const auto* row = control<QLabel>(*shown->window, "namae0");
                const auto* blankRow = control<QLabel>(*shown->window, "namae1");
                QVERIFY2(row->text() == name.shown, name.what);
                // text() returns the same string whether or not the label renders markup, so the
                // format needs its own check: with QLabel's default, "<u>ABC</u>" could be drawn
                // as underlined text.
                QVERIFY2(row->textFormat() == Qt::PlainText, name.what);
                QVERIFY2(!row->wordWrap(), name.what);
                // A line break that slipped through, or a heading drawn large, would make the row
                // taller than a blank one.
                QVERIFY2(row->sizeHint().height() == blankRow->sizeHint().height(), name.what);
            }
        }
    }

    // A write cut short, as on a full disk: the old file stays whole, and
    // the player is told why before the window leaves as usual.
    void tellsWhenTheRecordsCannotBeWritten() {
        // Leaving through Command1 brings the failure notice alone. Command2 asks its question
        // first, is answered Ok, and then brings the notice, which makes two.
        const struct {
            const char* button;
            MessageAnswer answer;  // to the question of 初期化 too
            std::size_t messages;
        } leaves[] = {{"Command1", MessageAnswer::Ok, 1}, {"Command2", MessageAnswer::Ok, 2}};
        for (const auto& leave : leaves) {
            ShownWindow shown(runRecords(1, 50), level1FullFile());
            shown.messages.answer = leave.answer;
            QTest::keyClicks(control(*shown.window, "Text1"), "NAME");
            // Also a check: Qt Test fails the test if the announced warning never comes.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Could not save the ranking file .*: "));
            {
                // Levels 0 and 1 alone take 10 * 12 = 120 bytes, so no complete ranking file fits
                // into 100. The block lifts the limit before the checks and before the next pass
                // writes its own file.
                const FileSizeLimit limit(100);
                QTest::mouseClick(control(*shown.window, leave.button), Qt::LeftButton);
            }
            QVERIFY(!shown.window->isVisible());
            QCOMPARE(shown.file.read(), level1FullFile());
            // The new time is cleared even though the save failed, so the run does not offer it a
            // second time.
            QCOMPARE(shown.run.newTime, std::int16_t{0});
            QCOMPARE(shown.messages.requests.size(), leave.messages);
            // The latest request is the notice in both cases, whether or not the question came
            // before it.
            checkToldOfAFailedSave(shown.messages.requests.back(), shown.file.path());
        }
    }

    // A directory or a FIFO where the file should be: the window opens at
    // once with empty rows and writes nothing; a new time that cannot be
    // saved is told.
    void opensAtOnceWhenSomethingElseThanAFileStandsInItsPlace() {
        const struct {
            const char* what;
            void (*make)(const TemporaryRankingFile&);
        } places[] = {
            {"a directory", [](const TemporaryRankingFile& f) { QDir().mkdir(f.path()); }},
            {"a FIFO",
             [](const TemporaryRankingFile& f) { mkfifo(QFile::encodeName(f.path()), 0666); }},
        };
        for (const auto& place : places) {
            // With 0 there is nothing to save, so neither a warning nor a box may come when the
            // window closes. With 100 the failed save must produce both.
            for (const std::int16_t newTime : std::initializer_list<std::int16_t>{0, 100}) {
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^Could not read the ranking file "));
                // Opening a FIFO for reading normally blocks until somebody writes to it. The
                // watchdog is set up before the window, so it covers opening as well as the save.
                const Watchdog watchdog(10);
                ShownWindow shown(runRecords(0, newTime), place.make);
                // Looks at the second row, because with a new time of 100 the first one holds the
                // placeholder.
                QVERIFY2(text(*shown.window, "namae1") == QString(10, u' '), place.what);
                QVERIFY2(text(*shown.window, "jikan1") == QStringLiteral("1:00:00"), place.what);
                if (newTime != 0) {
                    // Announced only when a save is due, since an expected warning that stays away
                    // would fail the test.
                    QTest::ignoreMessage(QtWarningMsg,
                                         QRegularExpression("^Could not save the ranking file "));
                }
                QTest::mouseClick(control(*shown.window, "Command1"), Qt::LeftButton);
                QVERIFY2(!shown.window->isVisible(), place.what);
                // No lock file and no half-written copy may be left beside the directory or FIFO,
                // and the next check makes sure that it was not replaced by a regular file.
                QVERIFY2(shown.file.entries() == QStringList{"73526.rnk"}, place.what);
                QVERIFY2(!QFileInfo(shown.file.path()).isFile(), place.what);
                QCOMPARE(shown.messages.requests.size(), std::size_t{newTime != 0 ? 1u : 0u});
                if (newTime != 0) {
                    checkToldOfAFailedSave(shown.messages.requests[0], shown.file.path());
                }
            }
        }
    }

    // While another copy holds the lock, the save waits for it without
    // freezing the windows: their timers and painting go on.
    void keepsRunningWhileAnotherCopyHoldsTheLock() {
        ShownWindow shown(runRecords(1, 50), level1FullFile());
        QTest::keyClicks(control(*shown.window, "Text1"), "NAME");
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        // Started before the click, so the ticks count only if the save lets the event loop run
        // while it waits.
        timer.start(20);
        {
            const LockHeldElsewhere otherCopy(shown.file.path() + ".lock",
                                              std::chrono::milliseconds(600));
            // If the lock was not really taken, the save would have nothing to wait for and the
            // tick count would prove nothing.
            QVERIFY(otherCopy.held());
            QTest::mouseClick(control(*shown.window, "Command1"), Qt::LeftButton);
        }
        // 600 ms at 20 ms a tick leave room for about 30. Asking for five allows for a slow
        // machine and still catches a wait that blocks the event loop.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY(!shown.window->isVisible());
        QVERIFY(shown.messages.requests.empty());
        // Record 5 is level 1, rank 1, which 50 takes from the 100 stored there. The wait must end
        // in a normal save, with no box shown.
        QCOMPARE(shown.file.read().substr(5 * 12, 12), recordBytes("NAME      ", 50));
    }

    // A time that could not be saved is kept for the next save, and the
    // player is told so on the reason's line.
    void tellsThatAnUnsavedTimeIsKept() {
        // The box is built straight from a failure description, so no window or file is involved
        // and the path need not exist.
        const QString path = QStringLiteral("/games/73526.rnk");
        const SaveResult failed{
            false, {.kind = RankingFailure::Kind::LockNotRegularFile, .lockPath = path + ".lock"}};
        const std::string told =
            "成績を保存できませんでした。\r\n/games/73526.rnk: ロックファイル "
            "/games/73526.rnk.lock は通常のファイルではありません";
        QCOMPARE(saveFailureBox(path, failed, false).text, told);
        // The two texts differ only in the sentence at the end. It follows the reason directly,
        // without a line break, so the box still has two lines.
        QCOMPARE(
            saveFailureBox(path, failed, true).text,
            told +
                "（この記録は、次に保存するときと、ゲームを終えるときに、もう一度保存します。）");
        // The longer text has to pass the same check as the boxes the windows show.
        checkToldOfAFailedSave(saveFailureBox(path, failed, true), path);
    }

    void tabsFromTheNameBoxToTheButtons() {
        // 10 enters the empty ranking, so the name box is on show. Tab then leads to the button
        // that leaves before the one that resets.
        ShownWindow shown(runRecords(0, 10), std::nullopt);
        const ResultsWindow& window = *shown.window;
        QCOMPARE(control(window, "Text1")->nextInFocusChain(), control(window, "Command1"));
        QCOMPARE(control(window, "Command1")->nextInFocusChain(), control(window, "Command2"));
    }
};

}  // namespace sorarito

// Supplies main(), which creates the application object and runs the slots. It stands outside the
// namespace, hence the qualified name. The moc output included after it holds the code that
// Q_OBJECT declares and must follow the class definition.
QTEST_MAIN(sorarito::ResultsWindowTest)
#include "results_window_test.moc"
