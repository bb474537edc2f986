#include "translations/user_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sorarito {

namespace {

// The compiled translation of `language` in `directory`: only the language
// counts, so "en-GB" and "en-US" both read the English file.
QString translationFile(const QString& directory, QLocale::Language language) {
    return QStringLiteral("%1/sorarito_%2.qm").arg(directory, QLocale::languageToCode(language));
}

// Installs the compiled translation `file`, if it can be read.
void installTranslation(QCoreApplication& app, const QString& file) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QString translationFor(const QStringList& uiLanguages, const QString& directory) {
    for (const QString& tag : uiLanguages) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::C || language == QLocale::AnyLanguage) {
            continue;  // "C", "POSIX" and tags Qt does not know name no language
        }
        if (language == QLocale::Japanese) {
            return {};
        }
        // A language the game has no translation of reads English, which a
        // player of any language is likelier to read than Japanese.
        for (const QLocale::Language spoken : {language, QLocale::English}) {
            const QString file = translationFile(directory, spoken);
            if (QFile::exists(file)) {
                return file;
            }
        }
        return {};
    }
    return {};
}

void installUserLanguage(QCoreApplication& app, const QString& directory) {
    const QString file = translationFor(QLocale::system().uiLanguages(), directory);
    if (!file.isEmpty()) {
        installTranslation(app, file);
        return;
    }
    // The Japanese of the source texts: Qt's own texts, such as the file
    // dialog's buttons, come from Qt's Japanese translation where it is installed.
    installTranslation(
        app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm"));
}

}  // namespace sorarito
