#include "japanese_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace sorarito {

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");

// The faces the windows may draw with, the design's first, then its stand-ins,
// led by the metric-compatible IPAPGothic; each by every name the list of
// families may give it, as fontconfig names a family in the user's language
// where the font has a name in it ("IPA Pゴシック").
const std::array<QStringList, 6> kFacesInTurn = {
    QStringList{kDesignFace, QStringLiteral("MS PGothic")},
    QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")},
    QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")},
    QStringList{QStringLiteral("Noto Sans CJK JP")},
    QStringList{QStringLiteral("VL PGothic"), QStringLiteral("VL Pゴシック")},
    QStringList{QStringLiteral("TakaoPGothic"), QStringLiteral("Takao Pゴシック")},
};

// Common faces with Latin glyphs, in turn.
const std::array<QString, 3> kLatinFacesInTurn = {
    QStringLiteral("DejaVu Sans"),
    QStringLiteral("Noto Sans"),
    QStringLiteral("Liberation Sans"),
};

}  // namespace

QString chooseJapaneseFace(const QStringList& installedFamilies) {
    // Asking for an installed face by the name it is listed under spares the
    // toolkit a search through fontconfig's fallbacks for a face that is not
    // there, at every size.
    for (const QStringList& names : kFacesInTurn) {
        for (const QString& name : names) {
            if (installedFamilies.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
    }
    return kDesignFace;
}

const QString& japaneseFace() {
    static const QString face = chooseJapaneseFace(QFontDatabase::families());
    return face;
}

QFont japaneseFont(qreal points) {
    QFont font(japaneseFace());
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

bool textsAreJapanese() {
    //: The language of the translation as a language tag, "en": never shown, it
    //: tells the windows to draw the texts in a face with Latin glyphs.
    return QCoreApplication::translate("sorarito::Language", "ja") == QLatin1String("ja");
}

QString chooseLatinFace(const QStringList& installedFamilies) {
    for (const QString& name : kLatinFacesInTurn) {
        if (installedFamilies.contains(name, Qt::CaseInsensitive)) {
            return name;
        }
    }
    return {};
}

QFont textFont(qreal points) {
    QFont font = japaneseFont(points);
    if (!textsAreJapanese()) {
        static const QString latinFace = chooseLatinFace(QFontDatabase::families());
        if (!latinFace.isEmpty()) {
            font.setFamilies({latinFace, japaneseFace()});
        }
    }
    return font;
}

}  // namespace sorarito
