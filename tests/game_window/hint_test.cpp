// The hint, the shown answer and the ranking refused after a hint, as the game
// window offers them: each box and mark against what the rules decide for the
// same game.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "board_view/board_words.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "engine/sight.h"
#include "fixtures/board_pictures.h"
#include "game_window/game_texts.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/message_box_watcher.h"
#include "tests/game_window/test_suites.h"
#include "window_common/level_names.h"

namespace sorarito::test {
namespace {

const QColor kSightYellow(255, 255, 160);
const QColor kHintBlue(0, 0, 255);

// The one-answer puzzle whose logic solve places "Ａ" where three lines meet.
const Board kLaidOut = fixtures::boardFromPicture(fixtures::kCrossingLinesPuzzle);

class HintTest final : public GameWindowFixture {
    Q_OBJECT

    // The same game in the rules alone, for what the window must show.
    ManualClock rulesClock_;
    StandardRandom rulesRandom_{1};
    Game rules_{rulesRandom_, rulesClock_};

    void startTheSamePuzzleInBoth() {
        const std::string id = puzzleId(publish(kLaidOut));
        QGuiApplication::clipboard()->setText(QString::fromStdString(id));
        item(QStringLiteral("pastePuzzleItem")).trigger();
        (void)rules_.pastePuzzle(id);
    }

    static CellSet cellsOf(const std::array<bool, kCellCount>& marked) {
        CellSet found;
        for (int i = 0; i < kCellCount; ++i) {
            if (marked[static_cast<std::size_t>(i)]) {
                found.insert({cellAt(i).x, cellAt(i).y});
            }
        }
        return found;
    }

    ShownMessageBox hintBox() {
        MessageBoxWatcher watcher(Qt::Key_Return);
        key(Qt::Key_H);
        return watcher.box();
    }

    // Places every person where the answer has them, through the palette.
    void placeTheAnswer() {
        for (int i = 0; i < kCellCount; ++i) {
            const CellCode code = kLaidOut.cells()[static_cast<std::size_t>(i)];
            if (isPerson(code)) {
                QTest::mouseClick(&button(QStringLiteral("kigou%1").arg(code - 1)), Qt::LeftButton);
                press(cellAt(i).x, cellAt(i).y);
            }
        }
    }

    CellSet cellsOutlined(const QColor& colour) {
        return shownCellsWhere([&](int index) { return board().outline(index) == colour; });
    }

    // The hint box shown next and where it stood on the screen, answered with
    // OK.
    struct PlacedBox {
        ShownMessageBox box;
        QRect place;
    };
    PlacedBox nextHint() {
        PlacedBox placed;
        MessageBoxWatcher watcher(Qt::Key_Return, [&placed] {
            placed.place = QApplication::activeModalWidget()->frameGeometry();
            clickOk();
        });
        key(Qt::Key_H);
        placed.box = watcher.box();
        return placed;
    }

    // The hint's framed and outlined cells on the screen.
    QRect hintedCells() {
        QRect area;
        for (const int index : BoardView::cellIndexes()) {
            if (BoardView::isShown(index) &&
                (board().outline(index) || !board().frames(index).empty())) {
                area |= board().cellRect(index);
            }
        }
        return area.isNull() ? area : QRect(board().mapToGlobal(area.topLeft()), area.size());
    }

    // The same rung in the rules alone, the player answering OK.
    GameMessage rulesHint() {
        const Outcome outcome = rules_.showHint();
        if (outcome.request == Request::MarkHintCellsOnOk) {
            (void)rules_.markHintCells();
        }
        return outcome.messages.at(0);
    }

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    // L reads a line of sight cell by cell, in the words that name places in
    // the hints: a mirror with the way the line turns to, then its end, the
    // viewing cell where it leaves or the person it stops at.
    void aLineOfSightIsReadCellByCell() {
        std::array<CellCode, kCellCount> cells{};
        cells[static_cast<std::size_t>(cellIndex({3, 2}))] = kSlashMirror;
        cells[static_cast<std::size_t>(cellIndex({5, 2}))] = kPersonA + 1;  // Ｂ
        const std::vector<Cell> toThePerson = {{3, 0}, {3, 1}, {3, 2}, {4, 2}, {5, 2}};
        const QString start =
            QStringLiteral("下の 3 から：横 3、縦 1；横 3、縦 2 で ／、右へ；横 4、縦 2；");
        QCOMPARE(spokenLineOfSight(toThePerson, cells),
                 start + QStringLiteral("横 5、縦 2 の Ｂ で止まります"));
        cells[static_cast<std::size_t>(cellIndex({5, 2}))] = 0;
        std::vector<Cell> throughTheRow = toThePerson;
        for (int x = 6; x <= 9; ++x) {
            throughTheRow.push_back({x, 2});
        }
        QCOMPARE(spokenLineOfSight(throughTheRow, cells),
                 start + QStringLiteral(
                             "横 5、縦 2；横 6、縦 2；横 7、縦 2；横 8、縦 2；右の 2 に出ます"));
    }

    // The first rung lights the lines it reads and frames nothing; the
    // second outlines the cells found empty; the third asks whether to mark
    // them, Cancel the default, and Cancel leaves the board as it was.
    void theHintKeyClimbsTheRulesRungs() {
        startTheSamePuzzleInBoth();
        const ShownMessageBox look = hintBox();
        QCOMPARE(look.title, QStringLiteral("ヒント"));
        QCOMPARE(look.icon, QMessageBox::Question);
        QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(look.text, QString::fromStdString(messageBox(rules_.showHint().messages[0]).text));
        QVERIFY(look.text.endsWith(QStringLiteral("を見てください（誰も見えない線）。")));
        QCOMPARE(cellsFramed(kHintBlue), CellSet());
        QCOMPARE(cellsOutlined(kHintBlue), CellSet());
        QCOMPARE(cellsFilled(kSightYellow), cellsOf(rules_.screen().lit));
        QVERIFY(!cellsFilled(kSightYellow).empty());

        const ShownMessageBox follows = hintBox();
        QCOMPARE(follows.text,
                 QString::fromStdString(messageBox(rules_.showHint().messages[0]).text));
        QCOMPARE(cellsOutlined(kHintBlue), cellsOf(rules_.screen().hintOutlined));
        QVERIFY(!cellsOutlined(kHintBlue).empty());

        const CellSet outlined = cellsOutlined(kHintBlue);
        MessageBoxWatcher question(Qt::Key_Return);
        key(Qt::Key_H);
        QCOMPARE(question.box().text, QStringLiteral("印をつけますか？"));
        QCOMPARE(question.box().buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question.box().defaultButton, QMessageBox::Cancel);
        for (const auto& [x, y] : outlined) {
            QVERIFY(!board().marked(cellIndex({x, y})));
        }

        key(Qt::Key_Right);  // the cursor onto an inner cell
        QCOMPARE(cellsOutlined(kHintBlue), CellSet());
        QCOMPARE(cellsFilled(kSightYellow), CellSet());
    }

    // OK on the third rung marks every cell found empty, and one undo takes
    // the marks away again.
    void okOnTheThirdRungMarksAsOneStep() {
        startTheSamePuzzleInBoth();
        hintBox();
        hintBox();
        const CellSet outlined = cellsOutlined(kHintBlue);
        nextHint();
        for (const auto& [x, y] : outlined) {
            QVERIFY(board().marked(cellIndex({x, y})));
        }
        item(QStringLiteral("undoItem")).trigger();
        for (const auto& [x, y] : outlined) {
            QVERIFY(!board().marked(cellIndex({x, y})));
        }
    }

    // Rung after rung, marking and placing as told, the window tells what the
    // rules tell, up to the crossing of the lines that show "Ａ"; no box
    // stands over the cells its hint frames or outlines.
    void theBoxesKeepClearOfTheHintedCells() {
        startTheSamePuzzleInBoth();
        QString text;
        int clearOfCells = 0;
        for (int hint = 0; hint < 100 && !text.contains(QStringLiteral("から見えるのは Ａ で"));
             ++hint) {
            const GameMessage expected = rulesHint();
            const PlacedBox shown = nextHint();
            text = shown.box.text;
            QCOMPARE(text, QString::fromStdString(messageBox(expected).text));
            const QRect hinted = hintedCells();
            if (!hinted.isNull()) {
                QVERIFY2(!shown.place.intersects(hinted), qPrintable(text));
                ++clearOfCells;
            }
            if (const auto* placement = std::get_if<HintPlacement>(&expected)) {
                QTest::mouseClick(&button(QStringLiteral("kigou%1").arg(placement->person - 1)),
                                  Qt::LeftButton);
                press(placement->cell.x, placement->cell.y);
                (void)rules_.selectSymbol(placement->person - 1);
                (void)rules_.pressCell(placement->cell, MouseButton::Left);
            }
        }
        QVERIFY2(text.contains(QStringLiteral("から見えるのは Ａ で")), qPrintable(text));
        QVERIFY(clearOfCells > 0);
    }

    // A time solved after a hint enters no ranking: "正答", then "記録",
    // and no results window.
    void aSolveAfterAHintIsNotRanked() {
        startTheSamePuzzleInBoth();
        hintBox();
        placeTheAnswer();
        std::unique_ptr<MessageBoxWatcher> second;
        MessageBoxWatcher first(
            Qt::Key_Return, [&] { second = std::make_unique<MessageBoxWatcher>(Qt::Key_Return); });
        bool resultsShown = false;
        QTimer::singleShot(5000, this, [&resultsShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                resultsShown = true;
                modal->close();
            }
        });
        QTest::mouseClick(&button(QStringLiteral("hyouka")), Qt::LeftButton);
        QCOMPARE(first.box().title, QStringLiteral("正答"));
        QVERIFY(second != nullptr);
        QCOMPARE(second->box().title, QStringLiteral("記録"));
        QCOMPARE(second->box().icon, QMessageBox::Warning);
        QCOMPARE(second->box().text,
                 QStringLiteral("ヒントを使ったので、この時間は記録に残りません。"));
        QVERIFY(!resultsShown);
    }

    // The results, the help and the key list are the window's own: each takes
    // the hint's marks off the board, as every command does, while the clock
    // runs on. The results show the lists of the game's level.
    void theWindowsOwnCommandsTakeTheHintsMarksOff_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("results") << "m1c";
        QTest::newRow("help") << "m4a";
        QTest::newRow("key list") << "keyListItem";
    }

    void theWindowsOwnCommandsTakeTheHintsMarksOff() {
        QFETCH(QString, command);
        startTheSamePuzzleInBoth();
        hintBox();
        hintBox();
        QVERIFY(!cellsOutlined(kHintBlue).empty());
        QVERIFY(!cellsFilled(kSightYellow).empty());
        std::optional<CellSet> framed;
        std::optional<CellSet> lit;
        bool clockRuns = false;
        const auto look = [&] {
            framed = cellsOutlined(kHintBlue);
            lit = cellsFilled(kSightYellow);
            clockRuns = timer().isActive();
        };
        if (command == "keyListItem") {
            MessageBoxWatcher box(Qt::Key_Return, look);
            item(command).trigger();
            QVERIFY(box.box().shown);
        } else if (command == "m1c") {
            QStringList labels;
            QTimer::singleShot(0, this, [&] {
                QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
                look();
                for (const QLabel* label :
                     QApplication::activeModalWidget()->findChildren<QLabel*>()) {
                    labels << label->text();
                }
                QApplication::activeModalWidget()->close();
            });
            item(command).trigger();
            QVERIFY(labels.contains(levelName(rules_.screen().level)));
        } else {
            item(command).trigger();
            look();
            for (QWidget* topLevel : QApplication::topLevelWidgets()) {
                if (topLevel != window_.get()) {
                    topLevel->close();
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(framed, CellSet());
        QCOMPARE(lit, CellSet());
        QVERIFY(clockRuns);
    }

    // "答えを見る" asks first: Cancel changes nothing, OK shows the answer and
    // ends the game with the clock stopped.
    void showingTheAnswerAsksFirst() {
        startTheSamePuzzleInBoth();
        {
            MessageBoxWatcher watcher(Qt::Key_Escape);
            item(QStringLiteral("showAnswerItem")).trigger();
            QCOMPARE(watcher.box().title, QStringLiteral("答えを見る"));
            QCOMPARE(watcher.box().icon, QMessageBox::Question);
            QCOMPARE(watcher.box().text,
                     QStringLiteral("答えを表示して、このゲームを終わりにしますか？"));
            QCOMPARE(watcher.box().buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(watcher.box().defaultButton, QMessageBox::Cancel);
        }
        QCOMPARE(caption(1, 1), QString());  // no person placed
        for (int i = 0; i < kCellCount; ++i) {
            if (isInnerCell(cellAt(i))) {
                QVERIFY(!isPerson(kLaidOut.cells()[static_cast<std::size_t>(i)]) ||
                        caption(cellAt(i).x, cellAt(i).y).isEmpty());
            }
        }
        QVERIFY(timer().isActive());
        {
            // Cancel is the default: the player clicks OK.
            MessageBoxWatcher watcher(Qt::Key_Return, clickOk);
            item(QStringLiteral("showAnswerItem")).trigger();
            QVERIFY(watcher.box().shown);
        }
        for (int i = 0; i < kCellCount; ++i) {
            const CellCode code = kLaidOut.cells()[static_cast<std::size_t>(i)];
            if (isPerson(code)) {
                QCOMPARE(caption(cellAt(i).x, cellAt(i).y), symbolText(code));
            }
        }
        QVERIFY(!timer().isActive());
        QVERIFY(!item(QStringLiteral("undoItem")).isEnabled());
    }
};

}  // namespace

int runHintTests(int argc, char** argv) {
    HintTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "hint_test.moc"
