#include "translations/user_language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace sorarito {
namespace {

// A directory of translations, holding an (empty) file for each of `languages`.
class TranslationsDirectory {
  public:
    explicit TranslationsDirectory(const QStringList& languages) {
        for (const QString& language : languages) {
            QFile file(filePath(language));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QString path() const { return directory_.path(); }
    QString filePath(const QString& language) const {
        return directory_.filePath(QStringLiteral("sorarito_%1.qm").arg(language));
    }

  private:
    QTemporaryDir directory_;
};

TEST(UserLanguage, TheFirstLanguageDecidesAndEveryOtherThanJapaneseReadsEnglish) {
    const TranslationsDirectory directory({"en"});
    const QString english = directory.filePath(QStringLiteral("en"));

    const struct {
        QStringList uiLanguages;
        QString expected;
    } cases[] = {
        {{"en", "en-Latn-US", "en-US"}, english},
        {{"en-GB", "en-Latn-GB"}, english},  // a region alone still reads English
        {{"de-DE", "de-Latn-DE", "de"}, english},
        {{"zh-CN", "zh-Hans-CN", "zh"}, english},
        {{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP", "ja-JP"}, english},
        {{"ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US"}, {}},  // Japanese: the source texts
        {{"C", "en"}, english},                                   // "C" names no language
        {{"xx", "C", "fr"}, english},                             // nor does a tag Qt does not know
        {{"C"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translationFor(c.uiLanguages, directory.path()), c.expected)
            << c.uiLanguages.join(',').toStdString();
    }
}

TEST(UserLanguage, ALanguageWithItsOwnTranslationReadsIt) {
    const TranslationsDirectory directory({"en", "fr"});
    EXPECT_EQ(translationFor({"fr-FR", "fr"}, directory.path()),
              directory.filePath(QStringLiteral("fr")));
    EXPECT_EQ(translationFor({"de-DE", "de"}, directory.path()),
              directory.filePath(QStringLiteral("en")));
}

TEST(UserLanguage, WithoutTheFilesEveryLanguageStaysJapanese) {
    const TranslationsDirectory empty({});
    EXPECT_EQ(translationFor({"en"}, empty.path()), QString());
    EXPECT_EQ(translationFor({"fr"}, empty.path()), QString());
}

// The user's settings as a desktop gives them, read through Qt as the game
// reads them: each case in a process of its own, with no other language setting.
TEST(UserLanguage, TheDesktopsLanguageSettingsChooseTheTranslation) {
    const TranslationsDirectory directory({"en"});
    const QString english = directory.filePath(QStringLiteral("en"));

    const struct {
        QStringList settings;
        QString expected;
    } cases[] = {
        {{"LANG=fr_FR.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8"}, english},
        {{"LANG=pt_BR.UTF-8"}, english},
        {{"LANG=zh_CN.UTF-8"}, english},
        {{"LANG=en_US.UTF-8"}, english},
        {{"LANG=ja_JP.UTF-8"}, {}},
        {{"LANG=C"}, {}},
        {{"LANG=C.UTF-8"}, {}},
        {{"LANG=POSIX"}, {}},
        {{}, {}},  // nothing set
        // The first language of a LANGUAGE list decides, over LANG.
        {{"LANGUAGE=fr:ja", "LANG=ja_JP.UTF-8"}, english},
        {{"LANGUAGE=ja:en", "LANG=en_US.UTF-8"}, {}},
        // Qt reads LANGUAGE under the C locale too, where gettext would not.
        {{"LANGUAGE=fr:ja", "LANG=C"}, english},
        // LC_ALL and then LC_MESSAGES come before LANG.
        {{"LC_ALL=C", "LANG=fr_FR.UTF-8"}, {}},
        {{"LC_MESSAGES=de_DE.UTF-8", "LANG=ja_JP.UTF-8"}, english},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
                name.startsWith(QLatin1String("LC_"))) {
                environment.remove(name);
            }
        }
        for (const QString& setting : c.settings) {
            const qsizetype equals = setting.indexOf(u'=');
            environment.insert(setting.left(equals), setting.mid(equals + 1));
        }
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(LANGUAGE_PROBE), {directory.path()});
        ASSERT_TRUE(probe.waitForFinished(10000));
        ASSERT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()), c.expected)
            << c.settings.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace sorarito
