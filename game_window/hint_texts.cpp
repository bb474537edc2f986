#include "game_window/hint_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "board_view/board_words.h"
#include "engine/difficulty.h"
#include "engine/techniques.h"
#include "window_common/text_format.h"

namespace sorarito {
namespace {

constexpr const char* kContext = "sorarito::HintTexts";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A sentence that may begin with a viewing cell's name begins with a capital
// in the languages that have them.
QString capitalised(QString sentence) {
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
    }
    return sentence;
}

// Why `person` stands where the hint frames, by the technique that placed it
// and the viewing cells it read (up to two).
QString reason(const HintDeduction& hint) {
    const QString person = symbolName(hint.person);
    const auto& seen = hint.viewingCells;
    const QString first = seen.empty() ? QString() : viewingCellName(seen[0]);
    const QString second = seen.size() < 2 ? QString() : viewingCellName(seen[1]);
    switch (hint.technique) {
        case Technique::kNobodySeen:
            if (!second.isEmpty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 と%2 からは誰も見えません。残った %3 "
                                                    "の置き場所はここだけです。"))
                    .arg(first, second, person);
            }
            if (!first.isEmpty()) {
                return translated(
                           QT_TRANSLATE_NOOP(
                               "sorarito::HintTexts",
                               "%1 からは誰も見えません。残った %2 の置き場所はここだけです。"))
                    .arg(first, person);
            }
            break;
        case Technique::kSeenFirst:
            if (!first.isEmpty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 から最初に見えるのは %2 です。%2 "
                                                    "が立てるマスはここだけです。"))
                    .arg(first, person);
            }
            break;
        case Technique::kOnlyPlaceLeft:
            if (!first.isEmpty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 から見えるのは %2 で、その線の上で %2 "
                                                    "が立てるマスはここだけです。"))
                    .arg(first, person);
            }
            break;
        case Technique::kCrossingLines:
            if (!second.isEmpty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 と%2 から見えるのは %3 で、二本の線が"
                                                    "交わる空いたマスはここだけです。"))
                    .arg(first, second, person);
            }
            break;
        case Technique::kHiddenPerson:
            return translated(
                       QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                         "%1 はどこからも見えないので、ほかの人の陰になる"
                                         "マスにしか立てません。そういうマスはここだけです。"))
                .arg(person);
        case Technique::kWhatIf:
            return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                "%1 をほかのマスに置くと、どこかの見え方が成り立た"
                                                "なくなります。"))
                .arg(person);
    }
    // Read off no single view: every other cell was ruled out before.
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "%1 が立てるマスは、ほかに残っていません。"))
        .arg(person);
}

}  // namespace

QString bandName(DifficultyBand band) {
    static constexpr std::array<const char*, kBandCount> kNames = {
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "やさしい"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "ふつう"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "むずかしい"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "とてもむずかしい"),
    };
    return translated(kNames[static_cast<std::size_t>(band)]);
}

QString techniqueName(Technique technique) {
    return ratingName(Rating{technique});
}

QString difficultyText(const Difficulty& difficulty) {
    if (!difficulty.band || !difficulty.hardest) {
        return ratingName(kMoreThanLogic);
    }
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1（%2 を %3 回）"))
        .arg(bandName(*difficulty.band), techniqueName(*difficulty.hardest))
        .arg(difficulty.hardestSteps);
}

QString ratingName(Rating rating) {
    static constexpr std::array<const char*, kRatingCount> kNames = {
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "誰も見えない線"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "最初に見える人"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "残る一マス"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "交わる線"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "隠れた人"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "仮に置く"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "論理を超える"),
    };
    return translated(kNames[static_cast<std::size_t>(numberOf(rating) - 1)]);
}

QString hintText(const HintNotThere& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 はそこにはいません。"))
        .arg(symbolName(hint.person));
}

QString hintText(const HintIncompatible& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "%1 の置き場所は、ほかの人の置き場所と両立しません。"))
        .arg(symbolName(hint.person));
}

QString hintText(const HintDeduction& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 は %2 にいます。"))
               .arg(symbolName(hint.person), innerCellName(hint.cell)) +
           capitalised(reason(hint));
}

QString hintText(const HintOneOfSeveralAnswers& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "この問題は答えが一つに決まりません。%1 を %2 "
                                        "に置くと答えの一つになります。"))
        .arg(symbolName(hint.person), innerCellName(hint.cell));
}

QString hintText(const HintAlreadySolved&) {
    return translated(
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "もう解けています。答え合わせをしてください。"));
}

}  // namespace sorarito
