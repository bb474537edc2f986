/*
 * Pins down which face is picked from a list of installed families, and which fonts are then built
 * with it. Qt Test runs a `_data` slot first and then the slot of the same name once per row;
 * these tables bring their own lists of families, so the machine's fonts do not matter to them.
 * The other two slots ask the real font database and fail where none of the wanted faces is
 * installed.
 */
#include "window_common/japanese_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QTest>
#include <QTranslator>

namespace sorarito {
namespace {

class JapaneseFontTest final : public QObject {
    Q_OBJECT

  private slots:
    void choosesMsPGothicOrItsFirstInstalledStandIn_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        const QString msPGothic = QStringLiteral("ＭＳ Ｐゴシック");
        QTest::newRow("MS PGothic installed")
            << QStringList{"DejaVu Sans", "IPAPGothic", msPGothic} << msPGothic;
        QTest::newRow("MS PGothic listed in English")
            << QStringList{"IPAPGothic", "MS PGothic"} << QStringLiteral("MS PGothic");
        // IPAGothic is listed first, yet IPAPGothic wins: the order of the program's own table
        // decides, not that of the installed list.
        QTest::newRow("IPA faces") << QStringList{"IPAGothic", "DejaVu Sans", "IPAPGothic"}
                                   << QStringLiteral("IPAPGothic");
        QTest::newRow("IPA faces listed in Japanese")
            << QStringList{"IPAゴシック", "IPA Pゴシック"} << QStringLiteral("IPA Pゴシック");
        // Matching ignores case, and the answer is spelled as in the program's table, not as in
        // the installed list.
        QTest::newRow("another case") << QStringList{"ipapgothic"} << QStringLiteral("IPAPGothic");
        QTest::newRow("Noto") << QStringList{"TakaoPGothic", "Noto Sans CJK JP"}
                              << QStringLiteral("Noto Sans CJK JP");
        QTest::newRow("last stand-in")
            << QStringList{"Takao Pゴシック"} << QStringLiteral("Takao Pゴシック");
        QTest::newRow("none installed") << QStringList{"DejaVu Sans"} << msPGothic;
        QTest::newRow("no fonts at all") << QStringList{} << msPGothic;
    }

    void choosesMsPGothicOrItsFirstInstalledStandIn() {
        QFETCH(QStringList, installed);
        QTEST(chooseJapaneseFace(installed), "chosen");
    }

    // Where the build's Japanese font is installed, the chosen face is one that
    // is, whatever the user's language calls it; every size asks for it.
    void choosesAnInstalledFace() {
        QVERIFY2(QFontDatabase::hasFamily(japaneseFace()), qPrintable(japaneseFace()));
        for (const qreal points : {9.0, 10.5, 13.5, 19.5}) {
            const QFont font = japaneseFont(points);
            QCOMPARE(font.family(), japaneseFace());
            QCOMPARE(font.pointSizeF(), points);
            QCOMPARE(font.weight(), QFont::Normal);
        }
    }

    void choosesTheFirstInstalledLatinFace_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("DejaVu") << QStringList{"Noto Sans", "IPAPGothic", "DejaVu Sans"}
                                << QStringLiteral("DejaVu Sans");
        QTest::newRow("another case") << QStringList{"noto sans"} << QStringLiteral("Noto Sans");
        QTest::newRow("Liberation")
            << QStringList{"Liberation Sans", "IPAPGothic"} << QStringLiteral("Liberation Sans");
        // Unlike the Japanese choice, which falls back to a fixed face, no match here gives an
        // empty string; textFont() then leaves the Japanese font as it is.
        QTest::newRow("none installed") << QStringList{"IPAPGothic"} << QString();
    }

    void choosesTheFirstInstalledLatinFace() {
        QFETCH(QStringList, installed);
        QTEST(chooseLatinFace(installed), "chosen");
    }

    // The Japanese texts keep the Japanese font; a translation's put a Latin
    // face ahead of the Japanese face, at the same size.
    void theTextFontFollowsTheTranslation() {
        // No translator is installed yet, so the marker text "ja" comes back unchanged and counts
        // as Japanese.
        QCOMPARE(textFont(9.0), japaneseFont(9.0));

        EnglishTranslation english;
        QCoreApplication::installTranslator(&english);
        const QFont font = textFont(12.0);
        // Taken out before the checks, since a translator serves the whole application and a
        // failed check leaves the slot at once.
        QCoreApplication::removeTranslator(&english);
        const QString latinFace = chooseLatinFace(QFontDatabase::families());
        QVERIFY2(!latinFace.isEmpty(), "no Latin face installed");
        QCOMPARE(font.families(), QStringList({latinFace, japaneseFace()}));
        QCOMPARE(font.pointSizeF(), 12.0);
        QCOMPARE(font.weight(), QFont::Normal);
    }

  private:
    // A translation that tells its language, "en", and translates nothing else.
    class EnglishTranslation final : public QTranslator {
      public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* sourceText, const char*,
                          int) const override {
            // A null string tells Qt that this translator has no such text, so the source text
            // stands.
            return qstrcmp(context, "sorarito::Language") == 0 && qstrcmp(sourceText, "ja") == 0
                       ? QStringLiteral("en")
                       : QString();
        }
    };
};

}  // namespace
}  // namespace sorarito

// Makes the application object before the slots run, which the font database needs.
QTEST_MAIN(sorarito::JapaneseFontTest)
#include "japanese_font_test.moc"
