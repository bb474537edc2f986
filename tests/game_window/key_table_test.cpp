/*
 * Checks the key bindings from three sides: no key sequence stands twice in the table, the list
 * made from the table reads exactly as the expected Japanese text, and the README shows that same
 * list in its English translation. A binding added or reworded therefore has to be carried into
 * the expected text and the README too.
 */
#include "game_window/key_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include "tests/game_window/test_suites.h"
#include "translations/user_language.h"

namespace sorarito::test {
namespace {

// The README's list of the keys: the lines between its "<!-- keys -->" and
// "<!-- /keys -->" marks, each a list item "- ...".
QStringList readmeKeyList() {
    QFile readme(QStringLiteral(SORARITO_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly)) {
        // An unreadable README fails the comparison: split() on the other side gives at least one
        // element, so it never equals this empty list.
        return {};
    }
    const QString text = QString::fromUtf8(readme.readAll());
    // The option lets ".*" run across line ends. The line ends next to the marks stay outside the
    // capture, so no empty first or last entry appears.
    const QRegularExpression block(QStringLiteral("<!-- keys -->\n(.*)\n<!-- /keys -->"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QStringList lines = block.match(text).captured(1).split(u'\n');
    for (QString& line : lines) {
        // Anchored at the start, so a hyphen later in the line stays.
        line.remove(QRegularExpression(QStringLiteral("^- ")));
    }
    return lines;
}

class KeyTableTest final : public QObject {
    Q_OBJECT

  private slots:
    // A key that two bindings share would be ambiguous, and Qt runs neither.
    void noTwoBindingsShareAKey() {
        QSet<QKeySequence> taken;
        for (const KeyBinding& binding : keyTable()) {
            for (const QKeySequence& key : keySequences(binding)) {
                QVERIFY2(!taken.contains(key), qPrintable(key.toString()));
                // Inserted key by key, so a sequence repeated within one binding fails as well.
                taken.insert(key);
            }
        }
    }

    // The list the player has read since keyboard play came: the menu's own
    // keys (copy and paste) are not on it.
    void listsTheKeysAsBefore() {
        QCOMPARE(keyList(),
                 QStringLiteral("矢印キー：カーソルを動かす\r\n"
                                "スペース，Enter：カーソルのますで左クリック\r\n"
                                "Delete，BackSpace：人を取り除く（作成中は右クリック）\r\n"
                                "A～E：Ａ～Ｅを選ぶ\r\n"
                                "/，\\：／，＼を選ぶ（作成中）\r\n"
                                "F：「終」をクリック（作成中）\r\n"
                                "Esc：作成をやめる\r\n"
                                "F2：開始\r\n"
                                "Ctrl+Enter：答え合わせ\r\n"
                                "F1：説明\r\n"
                                "Ctrl+Z：元に戻す\r\n"
                                "Ctrl+Shift+Z，Ctrl+Y：やり直し\r\n"
                                "H：ヒント\r\n"
                                "X：印をつける／外す\r\n"
                                "M：クリックで印をつける（切り替え）\r\n"
                                "F10：メニューを開く\r\n"
                                "Ctrl+Q：終了"));
    }

    void readmeListsEveryKey() {
        QTranslator english;
        QVERIFY(english.load(kTranslationsDirectory + QStringLiteral("/sorarito_en.qm")));
        // Installed only around keyList(), which looks up its texts when called. It is removed
        // before QCOMPARE, which returns from the test on a mismatch.
        QCoreApplication::installTranslator(&english);
        const QStringList listed = keyList().split(QStringLiteral("\r\n"));
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(readmeKeyList(), listed);
    }
};

}  // namespace

int runKeyTableTests(int argc, char** argv) {
    KeyTableTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace sorarito::test

#include "key_table_test.moc"
