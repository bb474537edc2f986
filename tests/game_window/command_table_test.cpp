/*
 * Holds the command table against what the player meets: the actions in the window and its menus,
 * the text of the key list, the README and the buttons. Most tests walk the rows of the table and
 * look up the built action by the row's name, so a new row is checked without a change here; the
 * key list is also compared with a literal text. Qt Test runs init() and cleanup() around each
 * test and each data row, so an action altered by one run is gone before the next.
 */
#include "game_window/command_table.h"

#include <QFile>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "board_view/board_keys.h"
#include "tests/game_window/game_window_fixture.h"
#include "tests/game_window/test_suites.h"
#include "translations/user_language.h"

namespace sorarito::test {
namespace {

// The README's list of the keys: the lines between its "<!-- keys -->" and
// "<!-- /keys -->" marks, each a list item "- ...".
QStringList readmeKeyList() {
    QFile readme(QStringLiteral(SORARITO_SOURCE_DIR "/README.md"));
    // An unreadable README gives an empty list, which never equals the split key list, so the
    // failure shows in readmeListsEveryKey().
    if (!readme.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    // The list spans several lines, so the dot has to match line breaks too. The breaks next to
    // the marks stay outside the capture, or the list would begin and end with an empty entry.
    const QRegularExpression block(QStringLiteral("<!-- keys -->\n(.*)\n<!-- /keys -->"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QStringList lines = block.match(text).captured(1).split(u'\n');
    for (QString& line : lines) {
        line.remove(QRegularExpression(QStringLiteral("^- ")));
    }
    return lines;
}

// The words the "キー操作" list gives each key it names, by the key's name.
QMap<QString, QString> listedWords() {
    QMap<QString, QString> words;
    for (const QString& line : keyList().split(QStringLiteral("\r\n"))) {
        // The first full-width colon ends the keys, and only the part before it is split at
        // commas. "/，\：／，＼を選ぶ（作成中）" thus gives "/" and "\" the same words, "／，＼を選ぶ（作成中）", comma
        // included. A range such as "A～E" stays one key.
        const qsizetype colon = line.indexOf(u'：');
        for (const QString& key : line.left(colon).split(u'，')) {
            words.insert(key, line.mid(colon + 1));
        }
    }
    return words;
}

class CommandTableTest final : public GameWindowFixture {
    Q_OBJECT

  private slots:
    void init() { openWindow(); }
    void cleanup() { window_.reset(); }

    // A key that two commands share would be ambiguous, and Qt runs neither;
    // one that a command shares with the board's own keys never reaches them.
    void noTwoCommandsShareAKey() {
        // Whole sequences are compared, so "Ctrl+Return" for a command and "Return" for the board
        // do not clash.
        QSet<QKeySequence> taken;
        for (const CommandRow& row : commandTable()) {
            for (const QKeySequence& key : commandKeys(row)) {
                QVERIFY2(!taken.contains(key), qPrintable(key.toString()));
                taken.insert(key);
            }
        }
        for (const BoardKeyRow& row : boardKeyTable()) {
            for (const QKeySequence& key : row.keys) {
                QVERIFY2(!taken.contains(key), qPrintable(key.toString()));
                taken.insert(key);
            }
        }
    }

    void listsTheBoardsKeysThenEachCommandsKeys() {
        // The order of the lines counts as well as their words, and no line break follows the
        // last, so splitting at "\r\n" leaves no empty entry.
        QCOMPARE(keyList(), QStringLiteral("Up，Down，Left，Right：カーソルを動かす\r\n"
                                           "Space，Return，Enter：カーソルのますで左クリック\r\n"
                                           "Del，Backspace：人を取り除く（作成中は右クリック）\r\n"
                                           "A～E：Ａ～Ｅを選ぶ\r\n"
                                           "/，\\：／，＼を選ぶ（作成中）\r\n"
                                           "X：印をつける／外す\r\n"
                                           "F2：開始\r\n"
                                           "Ctrl+O：ゲームを開く\r\n"
                                           "Ctrl+S：ゲームを保存\r\n"
                                           "Ctrl+Q：終了\r\n"
                                           "Ctrl+Return，Ctrl+Enter：答え合わせ\r\n"
                                           "Ctrl+Z：元に戻す\r\n"
                                           "Ctrl+Shift+Z，Ctrl+Y：やり直し\r\n"
                                           "H：ヒント\r\n"
                                           "Ctrl+C：問題をコピー\r\n"
                                           "Ctrl+V：問題を貼り付け\r\n"
                                           "M：クリックで印をつける（切り替え）\r\n"
                                           "Ctrl++，Ctrl+=：拡大\r\n"
                                           "Ctrl+-：縮小\r\n"
                                           "Ctrl+0：標準の大きさ\r\n"
                                           "F1：説明\r\n"
                                           "F：「終」をクリック（作成中）\r\n"
                                           "Esc：作成をやめる\r\n"
                                           "T：経過時間を聞く\r\n"
                                           "L：視線を聞く（見るますで）\r\n"
                                           "F10：メニューを開く"));
    }

    void readmeListsEveryKey() {
        QTranslator english;
        // Without the translation the list would stay Japanese and differ in every line, so the
        // test stops here with the real cause.
        QVERIFY(english.load(kTranslationsDirectory + QStringLiteral("/sorarito_en.qm")));
        QCoreApplication::installTranslator(&english);
        // The words follow the translator installed at the time of the call, so the list is taken
        // before the translator is removed.
        const QStringList listed = keyList().split(QStringLiteral("\r\n"));
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(readmeKeyList(), listed);
    }

    // Each row is one action: its caption, its keys, its menu; the key its
    // item shows stands in the key list with the item's words.
    void eachRowIsOneActionInItsMenuAndTheKeyList() {
        const QMap<QString, QString> listed = listedWords();
        for (const CommandRow& row : commandTable()) {
            const QAction& action = item(QString::fromLatin1(row.name));
            QCOMPARE(action.text(), commandCaption(row));
            QCOMPARE(action.shortcuts(), commandKeys(row));
            QCOMPARE(action.isCheckable(), static_cast<bool>(row.checked));
            if (row.menu != nullptr) {
                // An item in a submenu belongs to that submenu's own actions, not to those of the
                // menu around it.
                const char* menu = row.submenu != nullptr ? row.submenu : row.menu;
                QVERIFY2(control<QMenu>(QString::fromLatin1(menu)).actions().contains(&action),
                         row.name);
            }
            // shortcut() is the first of the action's keys, so a command with two keys has only
            // that one looked up.
            if (!action.shortcut().isEmpty()) {
                const QString key = action.shortcut().toString(QKeySequence::NativeText);
                QVERIFY2(listed.contains(key), qPrintable(key));
                // A row with its own list words may differ from its caption, so for it only the
                // key's presence is checked.
                if (row.listWords == nullptr) {
                    QCOMPARE(listed.value(key), action.text());
                }
            }
        }
    }

    // Only keys with a modifier and function keys are the window's; a plain
    // key is the board's, working while the board has the focus.
    void plainKeysAreTheBoards() {
        // The loop below sees actions only; a separate QShortcut would escape it.
        QVERIFY(window_->findChildren<QShortcut*>().isEmpty());
        for (const QAction* action : window_->findChildren<QAction*>()) {
            const QList<QKeySequence> keys = action->shortcuts();
            // The context belongs to the action, not to a single key, so one plain key makes the
            // whole action the board's. An action without keys counts as not plain.
            const bool plain = std::any_of(keys.begin(), keys.end(), isPlainKey);
            QCOMPARE(action->shortcutContext(), plain ? Qt::WidgetShortcut : Qt::WindowShortcut);
            // A WidgetShortcut works only for a widget that holds the action, so the board must
            // have it among its own.
            QCOMPARE(board().actions().contains(action), plain);
        }
    }

    void eachButtonTriggersItsAction_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::newRow("start") << "kaisi"
                               << "m1a";
        QTest::newRow("check") << "hyouka"
                               << "m3a";
        QTest::newRow("create") << "sakusei"
                                << "m1b";
        QTest::newRow("results") << "itiran"
                                 << "m1c";
        QTest::newRow("quit") << "owari"
                              << "m1d";
    }

    void eachButtonTriggersItsAction() {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QAction& triggered = item(action);
        // The command itself is not run: "終了" would end the tests.
        QObject::disconnect(&triggered, &QAction::triggered, nullptr, nullptr);
        const QSignalSpy spy(&triggered, &QAction::triggered);
        // The fetched `button` hides the fixture's function of that name, hence `this->`.
        QTest::mouseClick(&this->button(button), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }
};

}  // namespace

// Returns what qExec() returns, which is 0 when no test failed.
int runCommandTableTests(int argc, char** argv) {
    CommandTableTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "command_table_test.moc"
