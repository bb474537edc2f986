#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace sorarito {

// Where the program keeps its compiled translations, "sorarito_<language>.qm".
inline const QString kTranslationsDirectory = QStringLiteral(":/i18n");

// The compiled translation in `directory` for the first language of `uiLanguages`
// (BCP 47 tags, the user's preferred first; "C" and "POSIX" name none): that
// language's own, or else the English one. An empty string, the Japanese of the
// source texts, where Japanese comes first, where the list names no language or
// where neither file is there.
QString translationFor(const QStringList& uiLanguages, const QString& directory);

// Installs the translation for the user's interface languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), if one is needed, and in Japanese Qt's own Japanese
// translation, qtbase_ja.qm, where Qt's translations are installed; before
// any window is built.
void installUserLanguage(QCoreApplication& app, const QString& directory = kTranslationsDirectory);

}  // namespace sorarito
