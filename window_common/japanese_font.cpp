#include "japanese_font.h"

#include <QStringList>

namespace sorarito {

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");

void installSubstitutesOnce() {
    static const bool installed = [] {
        QFont::insertSubstitutions(
            kDesignFace, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                          QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                          QStringLiteral("TakaoPGothic")});
        return true;
    }();
    (void)installed;
}

}  // namespace

QFont japaneseFont(qreal points) {
    installSubstitutesOnce();
    QFont font(kDesignFace);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace sorarito
