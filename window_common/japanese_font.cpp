#include "japanese_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

namespace sorarito {

namespace {

const QString kLayoutFace = QStringLiteral("ＭＳ Ｐゴシック");

// The faces the windows may draw with, the one their layout was measured in
// first, then its stand-ins,
// led by the metric-compatible IPAPGothic; each by every name the list of
// families may give it, as fontconfig names a family in the user's language
// where the font has a name in it ("IPA Pゴシック").
const QStringList kJapaneseFacesInTurn = {
    kLayoutFace,
    QStringLiteral("MS PGothic"),
    QStringLiteral("IPAPGothic"),
    QStringLiteral("IPA Pゴシック"),
    QStringLiteral("IPAGothic"),
    QStringLiteral("IPAゴシック"),
    QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL PGothic"),
    QStringLiteral("VL Pゴシック"),
    QStringLiteral("TakaoPGothic"),
    QStringLiteral("Takao Pゴシック"),
};

// Common faces with Latin glyphs, in turn.
const QStringList kLatinFacesInTurn = {
    QStringLiteral("DejaVu Sans"),
    QStringLiteral("Noto Sans"),
    QStringLiteral("Liberation Sans"),
};

// The first of `facesInTurn` that `installedFamilies` lists, by the name the
// list gives it; none where none is installed.
QString firstInstalled(const QStringList& facesInTurn, const QStringList& installedFamilies) {
    for (const QString& name : facesInTurn) {
        if (installedFamilies.contains(name, Qt::CaseInsensitive)) {
            return name;
        }
    }
    return {};
}

}  // namespace

QString chooseJapaneseFace(const QStringList& installedFamilies) {
    // Asking for an installed face by the name it is listed under spares the
    // toolkit a search through fontconfig's fallbacks for a face that is not
    // there, at every size.
    const QString installed = firstInstalled(kJapaneseFacesInTurn, installedFamilies);
    return installed.isEmpty() ? kLayoutFace : installed;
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
    return firstInstalled(kLatinFacesInTurn, installedFamilies);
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

QFont windowTextFont(const Zoom& zoom) {
    return textFont(zoom.points(kWindowTextPoints));
}

}  // namespace sorarito
