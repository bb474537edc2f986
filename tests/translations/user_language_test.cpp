#include "translations/user_language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace sorarito {
namespace {

TEST(UserLanguage, TheFirstSpokenLanguageWinsAndJapaneseNeedsNoTranslation) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString english = directory.filePath(QStringLiteral("sorarito_en.qm"));
    QFile file(english);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        QStringList uiLanguages;
        QString expected;
    } cases[] = {
        {{"en", "en-Latn-US", "en-US"}, english},
        {{"en-GB", "en-Latn-GB"}, english},  // a region alone still reads English
        {{"de", "de-Latn-DE", "de-DE", "en", "en-US"}, english},
        {{"C", "en"}, english},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, {}},
        {{"ja", "en"}, {}},  // Japanese first: the source texts
        {{"de-DE", "de"}, {}},
        {{"C"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translationFor(c.uiLanguages, directory.path()), c.expected)
            << c.uiLanguages.join(',').toStdString();
    }
}

TEST(UserLanguage, ALanguageWithoutItsFileStaysJapanese) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(translationFor({"en"}, empty.path()), QString());
}

}  // namespace
}  // namespace sorarito
