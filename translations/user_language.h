#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace sorarito {

// Where the program keeps its compiled translations, "sorarito_<language>.qm".
inline const QString kTranslationsDirectory = QStringLiteral(":/i18n");

// The compiled translation in `directory` for the first of `uiLanguages` (BCP 47
// tags, the user's preferred first) that the game speaks, or an empty string where
// Japanese, the language of the source texts, comes first or no language of the
// list is spoken.
QString translationFor(const QStringList& uiLanguages, const QString& directory);

// Installs the translation for the user's interface languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), if one is needed; before any window is built.
void installUserLanguage(QCoreApplication& app, const QString& directory = kTranslationsDirectory);

}  // namespace sorarito
