#include "translations/user_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace sorarito {

QString translationFor(const QStringList& uiLanguages, const QString& directory) {
    for (const QString& tag : uiLanguages) {
        const QLocale::Language language = QLocale(tag).language();
        if (language == QLocale::Japanese) {
            return {};
        }
        if (language == QLocale::C || language == QLocale::AnyLanguage) {
            continue;  // "C" and "POSIX" name no language
        }
        // Only the language counts: "en-GB" and "en-US" both read the English file.
        const QString file =
            QStringLiteral("%1/sorarito_%2.qm").arg(directory, QLocale::languageToCode(language));
        if (QFile::exists(file)) {
            return file;
        }
    }
    return {};
}

void installUserLanguage(QCoreApplication& app, const QString& directory) {
    const QString file = translationFor(QLocale::system().uiLanguages(), directory);
    if (file.isEmpty()) {
        return;
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace sorarito
