/*
 * Drives a real game window through Qt Test and checks what a player or an accessibility tool
 * would find: places, colours, captions, menus, keys, message boxes and the way out of the
 * program. Each test begins with a newly opened window, acts on it by clicks, keys or menu
 * triggers, and reads the result from widgets, from the board's drawn elements or from a
 * screenshot. The cells and their numbers are not widgets, so checks reach them through the board
 * display and its accessible table. Elapsed time comes from a clock that moves when a test moves
 * it, while the window's timer still needs a running event loop.
 */
#include "game_window/game_window.h"
#include "game_window/game_texts.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "board_view/board_view.h"
#include "engine/board.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"
#include "window_common/japanese_font.h"

namespace sorarito::test {

namespace {

// Qt Test runs the private slots as tests and calls a slot named like a test with "_data" added
// first, to fill the rows the test then fetches one at a time. The object lives for the whole run,
// so the fixture's clock and random source carry their state from one test to the next; the window
// does not.
class GameWindowTest final : public GameWindowFixture {
    Q_OBJECT

  private slots:
    // Runs before each test, and before each row of a test with data, so a row can't rely on what
    // an earlier row did to the window.
    void init() { openWindow(); }

    // Destroys the window while the clock and the random source, which are members of the fixture,
    // still exist.
    void cleanup() { window_.reset(); }

    void windowIsFixedAt440By351BelowTheMenuBar() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("ソラリト１a (Tavin)"));
        QWidget& client = control<QWidget>(QStringLiteral("client"));
        QCOMPARE(window_->centralWidget(), &client);
        QCOMPARE(client.size(), QSize(440, 351));
        QCOMPARE(client.y(), window_->menuBar()->height());
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(background(client), kGreen);
        // Without autoFillBackground the palette could hold the right green and yet not be
        // painted.
        QVERIFY(client.autoFillBackground());
    }

    // Places are in client coordinates. The symbol and position columns step by 35: kigou4 stands
    // at 56 + 4 * 35 = 196 and kix6 at 56 + 6 * 35 = 266. The board steps by 28.
    void controlGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // an empty size: the size follows the text
        const auto row = [](const char* name, QRect geometry) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry;
        };
        row("kaisi", {8, 8, 81, 25});
        row("hyouka", {96, 8, 41, 25});
        row("owari", {240, 8, 41, 25});
        // A width and height of 0 make QRect::isEmpty() true, which sends the row to the size hint
        // comparison; the position is still checked exactly.
        row("jikan", {320, 8, 0, 0});
        row("Label1", {368, 32, 0, 0});
        row("Label2", {408, 32, 0, 0});
        row("kigou0", {320, 56, 33, 25});
        row("kigou4", {320, 196, 33, 25});
        row("kigou7", {320, 301, 33, 25});
        row("kix0", {360, 56, 33, 25});
        row("kix6", {360, 266, 33, 25});
        row("kiy0", {400, 56, 33, 25});
        row("kiy5", {400, 231, 33, 25});
        row("bo0", {32, 288, 25, 25});
        row("bo10", {60, 288, 25, 25});
        row("bo1", {32, 260, 25, 25});
        // A cell's index is 10 * x + y, and y grows upwards. Index 37 is (3, 7): left 32 + 3 * 28
        // = 116, top 288 - 7 * 28 = 92.
        row("bo37", {116, 92, 25, 25});
        row("bo89", {256, 36, 25, 25});
        row("bo98", {284, 64, 25, 25});
        row("tsu0", {10, 264, 0, 0});
        // The tsu numbers climb with their rows, 264 - 7 * 28 = 68; the ysu numbers go right with
        // their columns, 66 + 7 * 28 = 262.
        row("tsu7", {10, 68, 0, 0});
        row("ysu0", {66, 320, 0, 0});
        row("ysu7", {262, 320, 0, 0});
    }

    void controlGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Resolves board elements and ordinary widgets alike, so one table of names serves both.
        const QRect place = placeInClient(name);
        QCOMPARE(place.topLeft(), geometry.topLeft());
        if (geometry.isEmpty()) {
            // Text widths depend on the installed font, so the expected size is worked out at run
            // time instead of being written in the table.
            QCOMPARE(place.size(), sizeHintOf(name));
        } else {
            QCOMPARE(place.size(), geometry.size());
        }
    }

    // Measures the template bo0 and derives the place of the other cells from it, so this holds
    // the layout rule while controlGeometry holds the absolute numbers.
    void cellsFollowTheTemplatePitch() {
        const QRect cellTemplate = placeInClient(QStringLiteral("bo0"));
        // A cell width of 25 and a gap of 3 give a pitch of 28.
        const int pitch = cellTemplate.width() + 3;
        for (int x = 0; x < kBoardSize; ++x) {
            for (int y = 0; y < kBoardSize; ++y) {
                const QAccessibleInterface* cell = accessibleElement(cellName(x, y));
                // The corners need their own check: three of them have no element, so the checks
                // further down would have nothing to look at.
                if (isCorner({x, y})) {
                    // Only the template stands at a corner, (0, 0), and is hidden.
                    QVERIFY2(
                        x + y == 0 ? cell != nullptr && cell->state().invisible : cell == nullptr,
                        qPrintable(cellName(x, y)));
                    continue;
                }
                // Has to come before the lines below. A failed check leaves the test here, whereas
                // placeInClient would look for a widget of that name and abort the whole run, and
                // the state query would go through a null pointer.
                QVERIFY2(cell != nullptr, qPrintable(cellName(x, y)));
                QCOMPARE(placeInClient(cellName(x, y)),
                         QRect(cellTemplate.x() + x * pitch, cellTemplate.y() - y * pitch, 25, 25));
                QCOMPARE(fill(x, y), isInnerCell({x, y}) ? kCyan : kMagenta);
                QVERIFY(!cell->state().invisible);
            }
        }
        int cells = 0;
        // The elements also include the tsu and ysu numbers, hence the filter on the name.
        for (int i = 0; i < BoardView::kElementCount; ++i) {
            cells += board().elementName(i).startsWith("bo") ? 1 : 0;
        }
        // 10 * 10 places less 4 corners make 96 cells, and the hidden template adds one.
        QCOMPARE(cells, 97);
    }

    // The colours pair each position label with the numbers it refers to: kix and the column
    // numbers ysu are maroon, kiy and the row numbers tsu are navy. An entry that is invalid or -1
    // switches its check off for widgets; board elements have their colours compared in any case,
    // so their rows need real ones.
    void controlLook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");  // invalid: the toolkit's default
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("alignment");  // -1: a button's own
        const auto row = [](const char* name, QColor back, QColor fore, qreal points,
                            int alignment) {
            QTest::newRow(name) << QString::fromLatin1(name) << back << fore << points << alignment;
        };
        // Held as int because the column is an int, which also leaves room for -1, a value that is
        // no alignment.
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        row("jikan", kNavy, kWhite, 13.5, left);
        row("Label1", kGreen, QColor(), 13.5, left);
        row("kix0", kMaroon, kWhite, 13.5, centre);
        row("kix7", kMaroon, kWhite, 13.5, centre);
        row("kiy3", kNavy, kWhite, 13.5, centre);
        row("tsu0", kNavy, kWhite, 13.5, centre);
        row("tsu5", kNavy, kWhite, 13.5, centre);
        row("ysu6", kMaroon, kWhite, 13.5, centre);
        row("bo0", kGrey, kBlack, 19.5, centre);
        row("bo5", kMagenta, kBlack, 19.5, centre);
        row("bo55", kCyan, kBlack, 19.5, centre);
        row("kaisi", QColor(), QColor(), 10.5, -1);
        row("sakusei", QColor(), QColor(), 10.5, -1);
        row("kigou0", QColor(), QColor(), 12, -1);
        row("kigou6", QColor(), QColor(), 12, -1);
    }

    // A board element's alignment and filled background are seen on the
    // screen: boardIsDrawnAsLabelsWould.
    void controlLook() {
        QFETCH(QString, name);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        QFETCH(qreal, points);
        QFETCH(int, alignment);
        // Board elements must be handled before the widget lookup: they are painted by the board,
        // so looking for a widget called "bo5" would abort the run. Their fill, text colour and
        // font come from the board's own accessors.
        if (const std::optional<int> position = elementPosition(name)) {
            QCOMPARE(board().elementFill(*position), back);
            QCOMPARE(board().elementTextColour(*position), fore);
            QCOMPARE(board().elementFont(*position).pointSizeF(), points);
            QCOMPARE(board().elementFont(*position).family(), japaneseFace());
            return;
        }
        const QWidget& widget = control<QWidget>(name);
        // Buttons have invalid colours in the table, which leaves their look to the desktop style.
        if (back.isValid()) {
            QCOMPARE(background(widget), back);
            QVERIFY(widget.autoFillBackground());
        }
        if (fore.isValid()) {
            QCOMPARE(widget.palette().color(widget.foregroundRole()), fore);
        }
        QCOMPARE(widget.font().pointSizeF(), points);
        QCOMPARE(widget.font().family(), japaneseFace());
        // The cast to QLabel gives null for a button, so the -1 of the button rows is also what
        // keeps this line from dereferencing null.
        if (alignment >= 0) {
            QCOMPARE(int(qobject_cast<const QLabel*>(&widget)->alignment()), alignment);
        }
    }

    void captionsAfterStartUp() {
        QCOMPARE(button(QStringLiteral("kaisi")).text(), QStringLiteral("開始：初級"));
        QCOMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:00:00"));
        QCOMPARE(label(QStringLiteral("Label1")).text(), QStringLiteral("横"));
        QCOMPARE(label(QStringLiteral("Label2")).text(), QStringLiteral("縦"));
        // In the order of kigou0 to kigou7: five persons, two mirrors and the finish button.
        const QStringList symbols = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};
        // The first number is a full-width digit, while the others are a space and a half-width
        // digit. The strings are compared exactly, so the space counts.
        const QStringList numbers = {"１", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};
        for (int i = 0; i < 8; ++i) {
            const QString n = QString::number(i);
            QCOMPARE(button("kigou" + n).text(), symbols[i]);
            // Indexes 0 to 4 are the persons. The mirrors and the finish belong to create mode and
            // stay hidden until it is entered.
            QCOMPARE(button("kigou" + n).isVisible(), i < 5);
            QCOMPARE(label("kix" + n).text(), QString());
            QCOMPARE(label("kiy" + n).text(), QString());
            QCOMPARE(label("kix" + n).isVisible(), i < 5);
            QCOMPARE(label("kiy" + n).isVisible(), i < 5);
            for (const QString& number : {"tsu" + n, "ysu" + n}) {
                QCOMPARE(accessibleElement(number)->text(QAccessible::Name), numbers[i]);
                QVERIFY(!accessibleElement(number)->state().invisible);
            }
        }
        // The count takes in the hidden template, so 97 stands for an empty board; tests that
        // place something subtract from this number.
        QCOMPARE(cellsShowing(QString()), 97);
        QVERIFY(accessibleElement(QStringLiteral("bo0"))->state().invisible);
        // No puzzle has been started yet, so no time may run.
        QVERIFY(!timer().isActive());
    }

    // Left and right keep their identity, and the other buttons tried here fall together into
    // MouseButton::Other.
    void mouseButtons_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<MouseButton>("rulesButton");
        QTest::newRow("left") << Qt::LeftButton << MouseButton::Left;
        QTest::newRow("right") << Qt::RightButton << MouseButton::Right;
        QTest::newRow("middle") << Qt::MiddleButton << MouseButton::Other;
        QTest::newRow("back") << Qt::BackButton << MouseButton::Other;
    }

    void mouseButtons() {
        QFETCH(Qt::MouseButton, button);
        // QTEST compares with the named column of the current row, so no QFETCH is needed for the
        // expected value.
        QTEST(mouseButton(button), "rulesButton");
    }

    // What each of the rules' messages says, in its box.
    void messageBoxes_data() {
        // The rows hold finished message values and need no game to produce them. They test the
        // wording alone; answerCheckShowsItsMessage and createModeForwardsEveryMouseButton follow
        // some of these messages into a box on the screen.
        QTest::addColumn<GameMessage>("message");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, GameMessage message, MessageIcon icon,
                            const char* title, const char* text) {
            QTest::newRow(name) << message << icon << QString::fromUtf8(title)
                                << QString::fromUtf8(text);
        };
        const MessageIcon exclamation = MessageIcon::Exclamation;
        row("wrong, 1", AnswerWrong{1}, exclamation, "誤答", "残念です！ 1ヵ所間違っています。");
        row("wrong, 4", AnswerWrong{4}, exclamation, "誤答", "残念です！ 4ヵ所間違っています。");
        row("wrong, 32", AnswerWrong{32}, exclamation, "誤答", "残念です！ 32ヵ所間違っています。");
        // The number that Solved carries has no part in the text.
        row("solved", Solved{75}, exclamation, "正答", "おめでとう！\u3000正解です。");
        // The request breaks its lines with \r\n. By the time the box is read in
        // createModeForwardsEveryMouseButton the same text has a plain \n, so the two tests expect
        // different strings.
        row("compose", ComposeStart{}, MessageIcon::Question, "作成",
            "アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。");
        row("person missing", ComposeMissingPerson{}, exclamation, "作成",
            "アルファベットをすべてセットしてください。");
        row("hand over", ComposeHandOver{}, exclamation, "作成",
            "[OK]をクリックして，誰かに解かせましょう。");
        row("one answer", AnswerCount{1}, exclamation, "答えの数", "この問題の答えは 1 通りです。");
        row("99 answers", AnswerCount{99}, exclamation, "答えの数",
            "この問題の答えは 99 通りです。");
        // AnswerCount states an exact number, as in the row of 99 above, while ManyAnswers words
        // its number as a lower bound.
        row("100 or more", ManyAnswers{100}, exclamation, "答えの数",
            "この問題の答えは 100 通り以上です。");
        // A difficulty adds a second line with the band, the hardest technique and how often that
        // one was needed. The 2 in the text is hardestSteps; the score 160 and the 20 steps in
        // total don't appear.
        row("weighed",
            AnswerCount{1, Difficulty{.score = 160,
                                      .steps = 20,
                                      .hardest = Technique::kWhatIf,
                                      .hardestSteps = 2,
                                      .band = DifficultyBand::kHard}},
            exclamation, "答えの数",
            "この問題の答えは 1 通りです。\r\n推理の難しさ：むずかしい（仮に置く を 2 回）");
        // With no band the second line says that the puzzle is beyond logic, and the technique and
        // its count are left out although the value holds them.
        row("beyond logic",
            AnswerCount{1, Difficulty{.score = 40,
                                      .steps = 8,
                                      .hardest = Technique::kSeenFirst,
                                      .hardestSteps = 8,
                                      .band = std::nullopt}},
            exclamation, "答えの数", "この問題の答えは 1 通りです。\r\n推理の難しさ：論理を超える");
        row("not ranked", NotRanked{}, exclamation, "記録",
            "ヒントを使ったので、この時間は記録に残りません。");

        // The hints name the persons, the inner cells by their numbers and the
        // viewing cells by their side and number.
        const MessageIcon question = MessageIcon::Question;
        // The hints share their title and icon, so a row needs just the message and its text.
        const auto hint = [&](const char* name, GameMessage message, const char* text) {
            row(name, std::move(message), question, "ヒント", text);
        };
        // The first rung names where to look, the second what follows, the
        // third the placement.
        hint("where to look", HintWhereToLook{Technique::kNobodySeen, {{4, 0}}, kEmpty},
             "下の 4 を見てください（誰も見えない線）。");
        // A viewing cell is named by its side and by the coordinate that runs along that side: (5,
        // 0) has y = 0 and is "bottom 5", (9, 3) has x = 9 and is "right 3".
        hint("where to look, two lines",
             HintWhereToLook{Technique::kCrossingLines, {{5, 0}, {9, 3}}, 4},
             "下の 5 と右の 3 を見てください（交わる線）。");
        // With three lines the first two are joined by a comma and the last by "と"; (5, 9) has y =
        // 9 and so lies at the top.
        hint("where to look, three lines",
             HintWhereToLook{Technique::kCrossingLines, {{5, 0}, {9, 3}, {5, 9}}, 4},
             "下の 5、右の 3 と上の 5 を見てください（交わる線）。");
        // With no line to point at, the text names the person instead. Persons count from 1, so 3
        // is Ｃ; kEmpty stands where a hint concerns nobody.
        hint("where to look, no line", HintWhereToLook{Technique::kOnlyPlaceLeft, {}, 3},
             "Ｃ の置き場所を見てください（残る一マス）。");
        // The 6 in the text is the length of the cell list. The cells themselves are not named.
        hint("nobody seen",
             HintWhatFollows{Technique::kNobodySeen,
                             {{4, 0}},
                             kEmpty,
                             {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}},
             "下の 4 からは誰も見えないので、この線の 6 マスには誰もいません。");
        hint("seen first",
             HintWhatFollows{Technique::kSeenFirst, {{9, 5}}, 2, {{8, 5}, {7, 5}, {6, 5}}},
             "右の 5 から最初に見えるのは Ｂ なので、Ｂ より手前の 3 マスには誰もいません。");
        // The same technique has two wordings, chosen by whether a line is given: with one, the
        // claim is limited to that line; without, as in the next row, it covers the whole board.
        hint("only place on a line",
             HintWhatFollows{Technique::kOnlyPlaceLeft, {{0, 8}}, 2, {{1, 8}}},
             "左の 8 から見えるのは Ｂ で、その線の上で Ｂ が立てるマスはここだけです。");
        hint("only place left", HintWhatFollows{Technique::kOnlyPlaceLeft, {}, 2, {{1, 8}}},
             "Ｂ が立てるマスは、ほかに残っていません。");
        hint("crossing lines",
             HintWhatFollows{Technique::kCrossingLines, {{5, 0}, {9, 3}}, 4, {{5, 3}}},
             "下の 5 と右の 3 から見えるのは Ｄ で、二本の線が交わる空いたマスはここだけです。");
        // More than two lines need a wording of their own, since the text for two speaks of "the
        // two lines".
        hint("three crossing lines",
             HintWhatFollows{Technique::kCrossingLines, {{5, 0}, {9, 3}, {5, 9}}, 4, {{5, 3}}},
             "下の 5、右の 3 と上の 5 から見えるのは Ｄ で、それらの線がみな通る空いたマスは"
             "ここだけです。");
        // Here the cell list does reach the text: (4, 4) is named as the place where Ｃ could not
        // be hidden.
        hint("hidden person", HintWhatFollows{Technique::kHiddenPerson, {{4, 0}}, 3, {{4, 4}}},
             "Ｃ はどこからも見えないので、ほかの人の陰になるマスにしか立てません。"
             "横 4、縦 4 では陰になれないので、Ｃ はそこにはいません。");
        hint("what if", HintWhatFollows{Technique::kWhatIf, {{2, 9}}, 3, {{2, 5}}},
             "Ｃ を 横 2、縦 5 に置くと、上の 2 の見え方が成り立たなくなります。"
             "だから Ｃ はそこにはいません。");
        // Without a line the text can't say which view breaks, so it speaks of some view or other.
        hint("what if, no line", HintWhatFollows{Technique::kWhatIf, {}, 3, {{2, 5}}},
             "Ｃ を 横 2、縦 5 に置くと、どこかの見え方が成り立たなくなります。"
             "だから Ｃ はそこにはいません。");
        hint("placement", HintPlacement{{3, {8, 3}}}, "Ｃ は 横 8、縦 3 にいます。");
        hint("not there", HintNotThere{{3, {3, 4}}}, "Ｃ は 横 3、縦 4 にはいません。");
        hint("incompatible", HintIncompatible{{3, {6, 6}}},
             "横 6、縦 6 の Ｃ は、ほかの人の置き場所と両立しません。");
        // The 4 is the person who really stands in the cell, Ｄ, and not the one the mark was
        // about.
        hint("wrong mark", HintWrongMark{{4, {3, 4}}},
             "横 3、縦 4 の印は違います。そこには Ｄ がいます。");
        hint("several answers", HintOneOfSeveralAnswers{{2, {2, 6}}},
             "この問題は答えが一つに決まりません。Ｂ を 横 2、縦 6 に置くと答えの一つになります。");
        hint("solved", HintAlreadySolved{}, "もう解けています。答え合わせをしてください。");
    }

    void messageBoxes() {
        QFETCH(GameMessage, message);
        const MessageBoxRequest request = messageBox(message);
        QTEST(request.icon, "icon");
        // The expected button is not a column because each message in the table offers OK alone.
        // The question with a Cancel button is tested in escapeStopsComposingOnceThePlayerSaysOk.
        QCOMPARE(request.buttons, MessageButtons::Ok);
        QTEST(QString::fromStdString(request.title), "title");
        QTEST(QString::fromStdString(request.text), "text");
    }

    void pressOnACellPlacesTheSelectedPerson() {
        // No symbol has been clicked yet, so this also shows that Ａ is the selection a new window
        // begins with.
        press(3, 7);
        QCOMPARE(caption(3, 7), QStringLiteral("Ａ"));
        // The position labels pad a single digit with a leading space, so " 3" and not "3" is
        // expected.
        QCOMPARE(label(QStringLiteral("kix0")).text(), QStringLiteral(" 3"));
        QCOMPARE(label(QStringLiteral("kiy0")).text(), QStringLiteral(" 7"));

        QTest::mouseClick(&button(QStringLiteral("kigou2")), Qt::LeftButton);
        // The selected symbol is marked by its font alone, 16 points against 12 for the rest.
        QCOMPARE(button(QStringLiteral("kigou2")).font().pointSizeF(), 16.0);
        QCOMPARE(button(QStringLiteral("kigou0")).font().pointSizeF(), 12.0);
        // Outside create mode the right button places a person just as the left one does; in
        // create mode it removes what stands in the cell.
        press(8, 1, Qt::RightButton);
        QCOMPARE(caption(8, 1), QStringLiteral("Ｃ"));
        QCOMPARE(label(QStringLiteral("kix2")).text(), QStringLiteral(" 8"));
        QCOMPARE(label(QStringLiteral("kiy2")).text(), QStringLiteral(" 1"));

        QTest::mouseClick(&button(QStringLiteral("kigou0")), Qt::LeftButton);
        // A person stands in one cell at a time, so placing Ａ again must clear (3, 7) and rewrite
        // its two position labels.
        press(1, 1);
        QCOMPARE(caption(3, 7), QString());
        QCOMPARE(caption(1, 1), QStringLiteral("Ａ"));
        QCOMPARE(label(QStringLiteral("kix0")).text(), QStringLiteral(" 1"));
        QCOMPARE(label(QStringLiteral("kiy0")).text(), QStringLiteral(" 1"));
        // Ａ and Ｃ are on the board, hence 97 - 2 = 95 empty captions.
        QCOMPARE(cellsShowing(QString()), 95);
    }

    // The menus menu1 to menu4 keep their items in their order, each showing
    // its key; the edit and view menus come before the help menu, and the
    // added items come after a separator at the end of one of menu1 to menu4.
    void menus() {
        const QList<QAction*> menus = window_->menuBar()->actions();
        QStringList captions;
        for (const QAction* menu : menus) {
            captions << menu->menu()->objectName() + "=" + menu->text();
        }
        // Compared before the items, so a missing menu ends the test here and menus[m] below stays
        // within the list.
        QCOMPARE(captions, QStringList({"menu1=ゲーム", "menu2=レベル", "menu3=評価",
                                        "editMenu=編集", "viewMenu=表示", "menu4=ヘルプ"}));

        // Each item as name=caption, a separator as its name alone, a check
        // mark as a trailing "*", a checkable item as "+" and the shortcut the
        // menu shows beside it in brackets (its other keys: editItemKeys).
        const QList<QStringList> expected = {
            {"m1a=開始[F2]", "m1b=作成", "s1", "m1c=一覧", "s2", "dayPuzzleItem=今日の問題",
             "resumeItem=続きから", "openItem=開く…[Ctrl+O]", "saveItem=保存…[Ctrl+S]",
             "gameFileSeparator", "m1d=終了[Ctrl+Q]"},
            {"m2a=初級+*", "m2b=中級+", "m2c=上級+", "levelSeparator",
             "oneAnswerItem=答えが一つの問題だけ+", "bandSeparator", "bandMenu=推理の難しさ"},
            {"m3a=答え合わせ[Ctrl+Return]"},
            {"undoItem=元に戻す[Ctrl+Z]", "redoItem=やり直し[Ctrl+Shift+Z]", "editSeparator",
             "answerCountItem=答えの数", "hintItem=ヒント[H]", "showAnswerItem=答えを見る",
             "shareSeparator", "copyPuzzleItem=問題をコピー[Ctrl+C]",
             "pastePuzzleItem=問題を貼り付け[Ctrl+V]", "aidSeparator",
             "markModeItem=印をつける+[M]", "showConflictsItem=食い違いを表示+"},
            {"zoomInItem=拡大[Ctrl++]", "zoomOutItem=縮小[Ctrl+-]",
             "normalSizeItem=標準の大きさ[Ctrl+0]"},
            {"m4a=説明[F1]", "helpSeparator", "keyListItem=キー操作", "aidsItem=便利な機能"},
        };
        // Turns each menu into a list of short strings and compares it whole, so a failure shows
        // the first entry that differs. A new item, or a changed order, caption or main key, needs
        // the same change in the table above.
        for (int m = 0; m < expected.size(); ++m) {
            QStringList items;
            for (const QAction* action : menus[m]->menu()->actions()) {
                QString entry = action->objectName();
                if (!action->isSeparator()) {
                    entry += "=" + action->text();
                }
                // The order of the marks is fixed: m2a, checkable and checked, becomes "m2a=初級+*",
                // while m2b ends in "+" alone.
                entry +=
                    QString(action->isCheckable() ? "+" : "") + (action->isChecked() ? "*" : "");
                // shortcut() gives the first key of an action. PortableText keeps its spelling the
                // same on each platform and in each language.
                if (!action->shortcut().isEmpty()) {
                    entry += "[" + action->shortcut().toString(QKeySequence::PortableText) + "]";
                }
                items << entry;
            }
            QCOMPARE(items, expected[m]);
        }
    }

    // The edit and view items take the desktop's standard keys, and the keys
    // they have always had on every desktop.
    void editItemKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QKeySequence::StandardKey>("standard");
        QTest::newRow("undo") << "undoItem" << QStringList{"Ctrl+Z"} << QKeySequence::Undo;
        QTest::newRow("redo") << "redoItem" << QStringList{"Ctrl+Shift+Z", "Ctrl+Y"}
                              << QKeySequence::Redo;
        QTest::newRow("copy") << "copyPuzzleItem" << QStringList{"Ctrl+C"} << QKeySequence::Copy;
        QTest::newRow("paste") << "pastePuzzleItem" << QStringList{"Ctrl+V"} << QKeySequence::Paste;
        QTest::newRow("zoom in") << "zoomInItem" << QStringList{"Ctrl++", "Ctrl+="}
                                 << QKeySequence::ZoomIn;
        QTest::newRow("zoom out") << "zoomOutItem" << QStringList{"Ctrl+-"}
                                  << QKeySequence::ZoomOut;
        // UnknownKey has no bindings, so the second loop of the test does nothing for this row and
        // Ctrl+0 alone is checked.
        QTest::newRow("normal size")
            << "normalSizeItem" << QStringList{"Ctrl+0"} << QKeySequence::UnknownKey;
    }

    void editItemKeys() {
        QFETCH(QString, name);
        QFETCH(QStringList, keys);
        QFETCH(QKeySequence::StandardKey, standard);
        // Both loops ask that a key be contained and not that the lists be equal, because the
        // desktop may bring further keys of its own and may repeat the fixed ones.
        const QList<QKeySequence> shortcuts = item(name).shortcuts();
        for (const QString& key : keys) {
            QVERIFY2(shortcuts.contains(QKeySequence(key)), qPrintable(key));
        }
        for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
            QVERIFY2(shortcuts.contains(key), qPrintable(key.toString()));
        }
    }

    void levelItemMovesTheCheckMarkAndStartsAPuzzle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kaisi");
        QTest::addColumn<int>("mirrors");
        // The mirror counts tell the levels apart: 3 for m2a, 8 for m2b and 13 for m2c. Which
        // puzzle is drawn plays no part.
        QTest::newRow("m2b") << "m2b"
                             << "開始：中級" << 8;
        QTest::newRow("m2c") << "m2c"
                             << "開始：上級" << 13;
        // m2a is already checked when the window opens, so this row shows that choosing the
        // current level keeps its mark and still starts a puzzle.
        QTest::newRow("m2a again") << "m2a"
                                   << "開始：初級" << 3;
    }

    void levelItemMovesTheCheckMarkAndStartsAPuzzle() {
        QFETCH(QString, name);
        item(name).trigger();
        for (const char* level : {"m2a", "m2b", "m2c"}) {
            QCOMPARE(item(level).isChecked(), name == level);
        }
        QTEST(button(QStringLiteral("kaisi")).text(), "kaisi");
        // A mirror may lean either way, and how many lean which way is up to the draw, so the sum
        // is what the level fixes.
        QTEST(cellsShowing(QStringLiteral("／")) + cellsShowing(QStringLiteral("＼")), "mirrors");
        QVERIFY(timer().isActive());
        QCOMPARE(timer().interval(), 200);
        // Starting a puzzle also enlarges the first symbol, which has 12 points in a window
        // without one.
        QCOMPARE(button(QStringLiteral("kigou0")).font().pointSizeF(), 16.0);
    }

    void clockTicksShowTheElapsedTime() {
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        QVERIFY(timer().isActive());
        // 65.2 seconds are 1 minute and 5.2 seconds, and the fraction is dropped: 0:01:05. Moving
        // the clock changes nothing on the screen by itself; a tick of the timer must read it.
        clock_.now += 65.2;
        // QTRY_COMPARE runs the event loop while it waits, which lets the 200 ms timer fire. A
        // plain QCOMPARE would still see the old text.
        QTRY_COMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:01:05"));
        // The label has to be resized with its text, or a longer time would be cut off.
        QCOMPARE(label(QStringLiteral("jikan")).size(), label(QStringLiteral("jikan")).sizeHint());
    }

    void answerCheckShowsItsMessage_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("hyouka") << "hyouka";
        QTest::newRow("m3a") << "m3a";
    }

    // Before any puzzle the answer holds no views, so "Ａ" alone is a mismatch.
    void answerCheckShowsItsMessage() {
        QFETCH(QString, command);
        press(4, 4);
        // Set up before the command, since the box opens and is answered while the command is
        // still being carried out. The checks afterwards read what the watcher recorded.
        MessageBoxWatcher watcher(Qt::Key_Return);
        if (command == "m3a") {
            item(command).trigger();
        } else {
            QTest::mouseClick(&button(command), Qt::LeftButton);
        }
        QVERIFY(watcher.box().shown);
        QCOMPARE(watcher.box().icon, QMessageBox::Warning);
        QCOMPARE(watcher.box().title, QStringLiteral("誤答"));
        // With no mirrors on the board, Ａ at (4, 4) is seen from both ends of its row and both
        // ends of its column, which makes the 4 mistakes.
        QCOMPARE(watcher.box().text, QStringLiteral("残念です！ 4ヵ所間違っています。"));
        QCOMPARE(watcher.box().font, window_->font());
    }

    // Entering create mode shows the palette's mirrors before its message box;
    // the mouse buttons then reach the rules with their own meaning.
    void createModeForwardsEveryMouseButton() {
        bool finishShownUnderTheBox = false;
        // The callback runs while the box is open, the one moment at which it can be seen that the
        // palette changed before the box and not after it.
        MessageBoxWatcher entry(Qt::Key_Return, [&] {
            finishShownUnderTheBox = button(QStringLiteral("kigou7")).isVisible();
        });
        QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        QVERIFY(entry.box().shown);
        QVERIFY(finishShownUnderTheBox);
        QCOMPARE(entry.box().icon, QMessageBox::Question);
        QCOMPARE(entry.box().title, QStringLiteral("作成"));
        QCOMPARE(entry.box().text, QStringLiteral("アルファベットや鏡をセットしましょう。\n"
                                                  "できたら「終」をクリックしてください。"));
        QVERIFY(label(QStringLiteral("kix6")).isVisible());
        // The finish button is no symbol to place, so its position label stays hidden even in
        // create mode.
        QVERIFY(!label(QStringLiteral("kix7")).isVisible());

        QTest::mouseClick(&button(QStringLiteral("kigou5")), Qt::LeftButton);
        press(4, 4);
        QCOMPARE(caption(4, 4), QStringLiteral("／"));
        QCOMPARE(label(QStringLiteral("kix5")).text(), QStringLiteral(" 4"));
        // The middle button reaches the rules as MouseButton::Other and leaves the cell empty.
        // Were it taken for the left one, a mirror would appear here.
        press(5, 5, Qt::MiddleButton);
        QCOMPARE(caption(5, 5), QString());
        press(4, 4, Qt::RightButton);
        QCOMPARE(caption(4, 4), QString());
        // Removing the mirror must clear its position label too.
        QCOMPARE(label(QStringLiteral("kix5")).text(), QString());

        press(6, 6);  // a mirror stays through the finish
        // The finish wants each of the five persons on the board, or a message about the missing
        // ones comes instead. They go to (1, 2) to (5, 2), clear of the mirror at (6, 6).
        for (int person = 0; person < 5; ++person) {
            QTest::mouseClick(&button("kigou" + QString::number(person)), Qt::LeftButton);
            press(person + 1, 2);
        }
        MessageBoxWatcher finish(Qt::Key_Return);
        QTest::mouseClick(&button(QStringLiteral("kigou7")), Qt::LeftButton);
        QCOMPARE(finish.box().text, QStringLiteral("[OK]をクリックして，誰かに解かせましょう。"));
        QVERIFY(!button(QStringLiteral("kigou5")).isVisible());
        QVERIFY(!button(QStringLiteral("kigou7")).isVisible());
        QCOMPARE(caption(6, 6), QStringLiteral("／"));
        // The mirrors stay as the puzzle, while the persons, which are its answer, are taken off
        // the board before the time starts.
        QCOMPARE(caption(1, 2), QString());
        QVERIFY(timer().isActive());
    }

    // Escape while composing asks first: Cancel keeps the composition, OK
    // leaves it for the window of the start-up. Outside composing Escape asks
    // nothing.
    void escapeStopsComposingOnceThePlayerSaysOk() {
        // Starts a puzzle first, so that there are mirrors, a selected symbol and a running timer
        // to get rid of. Otherwise the checks at the end could pass without anything having been
        // reset.
        QTest::mouseClick(&button(QStringLiteral("kaisi")), Qt::LeftButton);
        {
            // The braces end each watcher before the next box is due, so no two of them wait for
            // the same box.
            MessageBoxWatcher entry(Qt::Key_Return);
            QTest::mouseClick(&button(QStringLiteral("sakusei")), Qt::LeftButton);
        }
        QTest::mouseClick(&button(QStringLiteral("kigou5")), Qt::LeftButton);
        press(4, 4);
        {
            MessageBoxWatcher question(Qt::Key_Return);  // Cancel, the default
            key(Qt::Key_Escape);
            QCOMPARE(question.box().icon, QMessageBox::Question);
            QCOMPARE(question.box().title, QStringLiteral("作成"));
            QCOMPARE(question.box().text,
                     QStringLiteral("作成をやめますか？作りかけの問題は消えます。"));
            QCOMPARE(question.box().buttons, QMessageBox::Ok | QMessageBox::Cancel);
            // The default button decides what a hasty Return does, so it must be the one that
            // loses nothing.
            QCOMPARE(question.box().defaultButton, QMessageBox::Cancel);
        }
        QCOMPARE(caption(4, 4), QStringLiteral("／"));
        QVERIFY(button(QStringLiteral("kigou7")).isVisible());
        {
            // clickOk answers the box by its OK button, because Return alone would choose Cancel,
            // as in the block above.
            MessageBoxWatcher question(Qt::Key_Return, clickOk);
            key(Qt::Key_Escape);
            QVERIFY(question.box().shown);
        }
        QCOMPARE(cellsShowing(QString()), 97);
        for (int i = 0; i < 8; ++i) {
            const QString n = QString::number(i);
            QCOMPARE(button("kigou" + n).isVisible(), i < 5);
            // 12 points throughout mean that no symbol is marked as selected, as in a newly opened
            // window.
            QCOMPARE(button("kigou" + n).font().pointSizeF(), 12.0);
            QCOMPARE(label("kix" + n).text(), QString());
            QCOMPARE(label("kix" + n).isVisible(), i < 5);
        }
        QCOMPARE(label(QStringLiteral("jikan")).text(), QStringLiteral("Time: 0:00:00"));
        QVERIFY(!timer().isActive());

        // Checks the opposite case: the watcher is there to notice a box, and none may come.
        MessageBoxWatcher none(Qt::Key_Return);
        key(Qt::Key_Escape);
        QVERIFY(!none.box().shown);
    }

    void helpItemShowsTheHelpWindow() {
        item(QStringLiteral("m4a")).trigger();
        QWidget* help = nullptr;
        // The help window is a top-level window of its own and not found among the game window's
        // children, so it is picked out by its title.
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (topLevel != window_.get() && topLevel->isVisible() &&
                topLevel->windowTitle() == QStringLiteral("ソラリト2")) {
                help = topLevel;
            }
        }
        QVERIFY(help != nullptr);
        QVERIFY(!help->isModal());
        help->close();
        // Deferred deletions wait for an event loop to come round. Sending them now lets a window
        // that deletes itself on closing be gone before the next test searches the top-level
        // windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void endingTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("owari") << "owari";
        QTest::newRow("m1d") << "m1d";
        QTest::newRow("Ctrl+Q") << "Ctrl+Q";
        QTest::newRow("frame, help window open") << "frame";
    }

    // The program's event loop ends with status 0, also while the modeless help
    // window is still open.
    void endingTheProgram() {
        QFETCH(QString, how);
        if (how == "frame") {
            item(QStringLiteral("m4a")).trigger();
        }
        // Posted with a delay of 0, so it runs once exec() below is under way. A request to quit
        // made before the loop runs would have no effect, and the test would then hang until
        // giveUp.
        QTimer::singleShot(0, window_.get(), [&] {
            if (how == "owari") {
                QTest::mouseClick(&button(how), Qt::LeftButton);
            } else if (how == "m1d") {
                item(how).trigger();
            } else if (how == "Ctrl+Q") {
                key(Qt::Key_Q, Qt::ControlModifier);
            } else {
                window_->close();
            }
        });
        QTimer giveUp;  // fail instead of hanging
        giveUp.setSingleShot(true);
        // 99 differs from the 0 of a proper end, so a time-out shows up in the comparison of the
        // status.
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        giveUp.start(5000);
        const int status = QApplication::exec();
        giveUp.stop();
        // Clears away the help window of the "frame" row, which may outlive the event loop.
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (topLevel != window_.get()) {
                topLevel->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes last because a failed comparison returns at once, which would skip the clearing up
        // above.
        QCOMPARE(status, 0);
    }

    // Accessibility tools read a label's caption as its name, a board cell's
    // place and caption as its, and what the control is for as its
    // description; tests find controls by their object names.
    void accessibleNamesAndDescriptions() {
        press(3, 7);
        // Joins name and description with "|" so that one comparison covers both. Cells go through
        // the accessible table, as they have no widget to query.
        const auto accessible = [this](const QString& name) {
            QAccessibleInterface* iface =
                name.startsWith(QStringLiteral("bo"))
                    ? accessibleElement(name)
                    : QAccessible::queryAccessibleInterface(&control<QWidget>(name));
            return iface->text(QAccessible::Name) + "|" + iface->text(QAccessible::Description);
        };
        QCOMPARE(accessible(QStringLiteral("bo37")), QStringLiteral("横 3、縦 7：Ａ|盤のます"));
        // An empty cell is announced by a word for "free" and not by an empty caption, so that a
        // listener can tell that it was reached.
        QCOMPARE(accessible(QStringLiteral("bo38")), QStringLiteral("横 3、縦 8：空き|盤のます"));
        QCOMPARE(accessible(QStringLiteral("kix0")), QStringLiteral(" 3|左の記号の横の位置"));
        QCOMPARE(accessible(QStringLiteral("kaisi")),
                 QStringLiteral("開始：初級|新しい問題を始めます"));
        // kigou7 is hidden outside create mode, yet its texts are already in place.
        QCOMPARE(accessible(QStringLiteral("kigou7")), QStringLiteral("終|この記号を選びます"));
    }

    // Every named control describes itself in words, never by its object name.
    void everyControlHasADescription() {
        QList<QWidget*> named = window_->findChildren<QWidget*>();
        // findChildren leaves out the object it is called on, so the window itself is added by
        // hand.
        named << window_.get();
        for (const QWidget* widget : named) {
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) {
                continue;  // Qt's own parts of the window
            }
            // The query takes a non-const object, hence the cast; the widget is just read.
            const QString description =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))
                    ->text(QAccessible::Description);
            QVERIFY2(!description.isEmpty() && description != name, qPrintable(name));
        }
    }

    // The window as drawn: the ring magenta, the inner cells cyan, the corners
    // and the gaps between cells green, and the grey template nowhere.
    void screenshotShowsTheBoardColours() {
        // The board is still empty, so no caption covers the middle of a cell where a colour is
        // sampled.
        const Screenshot shot = screenshot();
        const QImage& image = shot.image;
        const qreal ratio = shot.ratio;
        const auto colourAt = [&](int x, int y) { return shot.at(x, y); };
        const int pitch = 28;
        for (int x = 0; x < kBoardSize; ++x) {
            for (int y = 0; y < kBoardSize; ++y) {
                // The coordinates are worked out from plain numbers and not asked of the board, so
                // a board that reports one place and paints another is caught.
                const int left = 32 + x * pitch;
                const int top = 288 - y * pitch;
                const QColor expected =
                    isCorner({x, y}) ? kGreen : (isInnerCell({x, y}) ? kCyan : kMagenta);
                const QString where = QStringLiteral("cell %1,%2").arg(x).arg(y);
                // The middle and two opposite corner pixels: offsets 0 and 24 are the first and
                // last of a 25 pixel cell, so a cell drawn too small or shifted fails.
                for (const QPoint& sample : {QPoint(left + 12, top + 12), QPoint(left, top),
                                             QPoint(left + 24, top + 24)}) {
                    QVERIFY2(colourAt(sample.x(), sample.y()) == expected, qPrintable(where));
                }
                // Offset 26 is the middle of the gap, which takes up offsets 25 to 27 to the right
                // of the cell.
                QVERIFY2(colourAt(left + 26, top + 12) == kGreen, qPrintable(where));
            }
        }
        // Ten cells of 25 and nine gaps of 3 span 277 logical pixels from (32, 36); 278 takes in
        // one more on the right and at the bottom.
        const QRect board(qRound(32 * ratio), qRound(36 * ratio), qRound(278 * ratio),
                          qRound(278 * ratio));
        // Walks the image's own pixels instead of going through Screenshot::at, which on a scaled
        // display would skip some of them and could miss a thin grey line.
        for (int y = board.top(); y <= board.bottom(); ++y) {
            for (int x = board.left(); x <= board.right(); ++x) {
                if (image.pixelColor(x, y) == kGrey) {
                    QFAIL(qPrintable(QStringLiteral("grey at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

}  // namespace

// Runs the tests of the class with the given Qt Test arguments. The result is 0 when they pass and
// otherwise tells of failures, so a caller can combine it with that of other suites.
int runGameWindowTests(int argc, char** argv) {
    GameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "game_window_test.moc"
