/*
 * Turns hints and the difficulty rating into sentences in the player's language. A text starts as
 * a Japanese source string, is looked up among the installed translations under one shared
 * context, and then has its numbered markers filled with the names of persons and cells. The type
 * of the hint picks the hintText overload; the one for HintWhatFollows goes on to a switch over
 * the technique, as each deduction needs its own wording. Nothing is kept between calls, so a text
 * follows the translation installed when it is asked for.
 */
#include "game_window/hint_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "board_view/board_words.h"
#include "engine/difficulty.h"
#include "engine/techniques.h"
#include "window_common/text_format.h"

namespace sorarito {
namespace {

// Must equal the context spelled out in each QT_TRANSLATE_NOOP below: the macros only mark a text
// for extraction and leave the context out of the program, so the lookup relies on this one. A
// mismatch would show the Japanese source.
constexpr const char* kContext = "sorarito::HintTexts";

// Takes a text already marked with QT_TRANSLATE_NOOP, since a string passed through a variable is
// not found by the extraction tool. Markers such as %1 are still in the result, for the caller to
// fill.
QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A sentence that may begin with a viewing cell's name begins with a capital
// in the languages that have them.
QString capitalised(QString sentence) {
    // Indexing the first character of an empty string is out of range. Japanese characters have no
    // upper case and come back unchanged.
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
    }
    return sentence;
}

// Where the technique's name stands within a sentence; the languages that
// begin a name with a capital do not there.
struct SentenceWord {
    const char* source;
    // Part of the lookup key: the same source with another comment is another entry for the
    // translator.
    const char* comment;
};

// In the order of numberOf(), which counts from 1, so technique 1 is at index 0.
// QT_TRANSLATE_NOOP3 leaves the text and its comment in braces, which fills one SentenceWord. A
// technique added to the engine needs its row here and in techniqueName().
constexpr std::array<SentenceWord, kTechniqueCount> kTechniqueNamesInSentences = {{
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "誰も見えない線", "within a sentence"),
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "最初に見える人", "within a sentence"),
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "残る一マス", "within a sentence"),
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "交わる線", "within a sentence"),
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "隠れた人", "within a sentence"),
    QT_TRANSLATE_NOOP3("sorarito::HintTexts", "仮に置く", "within a sentence"),
}};

QString techniqueNameInSentence(Technique technique) {
    const SentenceWord& name =
        kTechniqueNamesInSentences[static_cast<std::size_t>(numberOf(technique) - 1)];
    return QCoreApplication::translate(kContext, name.source, name.comment);
}

// The viewing cells' names as a list: "下の 4 と右の 5", "bottom 4, right 5
// and top 2".
QString viewingCellList(const std::vector<Cell>& cells) {
    // Grows from left to right. For the names A, B and C it is "A", then "A、B", then "A、B とC": the
    // last name is joined by the closing pattern and those between by the comma. One name stands
    // alone, and no cells give an empty text.
    QString list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QString name = viewingCellName(cells[i]);
        if (i == 0) {
            list = name;
        } else if (i + 1 < cells.size()) {
            // Both names go in through one arg() call, which replaces the markers in a single
            // pass; a marker inside a name would not be filled by mistake.
            list = translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1、%2")).arg(list, name);
        } else {
            list = translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 と%2")).arg(list, name);
        }
    }
    return list;
}

// A text that says how many cells, as "6 マス" and "6 cells" do.
QString translatedCount(const char* text, std::size_t count) {
    // The count replaces %n and also picks the plural form in languages that have several. The
    // numbered markers are left for arg().
    return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(count));
}

// What the deduction of each technique finds, in one or two sentences.
QString finding(const HintWhatFollows& hint) {
    const QString person = symbolName(hint.person);
    const QString seen = viewingCellList(hint.viewingCells);
    // Only the first cell is named, by the techniques that rule out a person in one place. The
    // check comes first because front() on an empty vector is undefined.
    const QString cell = hint.cells.empty() ? QString() : innerCellName(hint.cells.front());
    switch (hint.technique) {
        case Technique::kNobodySeen:
            return translatedCount(QT_TRANSLATE_N_NOOP("sorarito::HintTexts",
                                                       "%1 からは誰も見えないので、この線の %n "
                                                       "マスには誰もいません。"),
                                   hint.cells.size())
                .arg(seen);
        // The source names the person twice with %2, and the one argument fills both places.
        case Technique::kSeenFirst:
            return translatedCount(QT_TRANSLATE_N_NOOP("sorarito::HintTexts",
                                                       "%1 から最初に見えるのは %2 なので、%2 "
                                                       "より手前の %n マスには誰もいません。"),
                                   hint.cells.size())
                .arg(seen, person);
        case Technique::kOnlyPlaceLeft:
            // Without a viewing cell the deduction rests on the person alone, so the sentence must
            // not speak of a line.
            if (hint.viewingCells.empty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 が立てるマスは、ほかに残っていません。"))
                    .arg(person);
            }
            return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                "%1 から見えるのは %2 で、その線の上で %2 "
                                                "が立てるマスはここだけです。"))
                .arg(seen, person);
        case Technique::kCrossingLines:
            // "Two lines" only when two are named.
            if (hint.viewingCells.size() == 2) {
                // The two cells are separate markers here rather than a joined list, so a
                // translation can place each where its grammar wants it.
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 と%2 から見えるのは %3 で、二本の線が"
                                                    "交わる空いたマスはここだけです。"))
                    .arg(viewingCellName(hint.viewingCells[0]),
                         viewingCellName(hint.viewingCells[1]), person);
            }
            // Any count but two comes here, with the cells as one list.
            return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                "%1 から見えるのは %2 で、それらの線がみな"
                                                "通る空いたマスはここだけです。"))
                .arg(seen, person);
        case Technique::kHiddenPerson:
            return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                "%1 はどこからも見えないので、ほかの人の陰になる"
                                                "マスにしか立てません。%2 では陰になれないので、"
                                                "%1 はそこにはいません。"))
                .arg(person, cell);
        case Technique::kWhatIf:
            // The contradiction is put down to particular viewing cells only when the hint names
            // some; otherwise the sentence says just that it lies somewhere.
            if (hint.viewingCells.empty()) {
                return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                    "%1 を %2 に置くと、どこかの見え方が成り立たな"
                                                    "くなります。だから %1 はそこにはいません。"))
                    .arg(person, cell);
            }
            return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                                "%1 を %2 に置くと、%3 の見え方が成り立たなく"
                                                "なります。だから %1 はそこにはいません。"))
                .arg(person, cell, seen);
    }
    // Reached only by a value outside the cases above; the hint is then empty, which capitalised()
    // accepts.
    return {};
}

}  // namespace

// The enumerator's value is the index as it is, without the minus one that techniques need, so the
// names must stand in the order of the enumerators.
QString bandName(DifficultyBand band) {
    static constexpr std::array<const char*, kBandCount> kNames = {
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "やさしい"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "ふつう"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "むずかしい"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "とてもむずかしい"),
    };
    return translated(kNames[static_cast<std::size_t>(band)]);
}

// The same source texts as in kTechniqueNamesInSentences, but looked up without a comment, so that
// a name standing alone can be translated with its own capital. Both tables share the index
// numberOf() - 1.
QString techniqueName(Technique technique) {
    static constexpr std::array<const char*, kTechniqueCount> kNames = {
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "誰も見えない線"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "最初に見える人"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "残る一マス"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "交わる線"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "隠れた人"),
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "仮に置く"),
    };
    return translated(kNames[static_cast<std::size_t>(numberOf(technique) - 1)]);
}

QString difficultyText(const Difficulty& difficulty) {
    // Both values are needed to fill the text; if either is absent, the puzzle is described as
    // beyond logic.
    if (!difficulty.band || !difficulty.hardest) {
        return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "論理を超える"));
    }
    // The first arg() fills %1 and %2 together, and the second puts the number in the marker that
    // is left, %3.
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1（%2 を %3 回）"))
        .arg(bandName(*difficulty.band), techniqueName(*difficulty.hardest))
        .arg(difficulty.hardestSteps);
}

QString hintText(const HintNotThere& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 は %2 にはいません。"))
        .arg(symbolName(hint.person), innerCellName(hint.cell));
}

// The markers go by number and not by place: the person stays %1 although the Japanese sentence
// names the cell first. Swapping the arguments would break every translation.
QString hintText(const HintIncompatible& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "%2 の %1 は、ほかの人の置き場所と両立しません。"))
        .arg(symbolName(hint.person), innerCellName(hint.cell));
}

// Here %1 is the cell and %2 the person, the reverse of the hints about a person's place.
QString hintText(const HintWrongMark& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "%1 の印は違います。そこには %2 がいます。"))
        .arg(innerCellName(hint.cell), symbolName(hint.person));
}

// Points to the viewing cells if the hint has any, and otherwise to the person whose place is to
// be found. The technique takes its form for use within a sentence.
QString hintText(const HintWhereToLook& hint) {
    const QString technique = techniqueNameInSentence(hint.technique);
    if (hint.viewingCells.empty()) {
        return translated(
                   QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 の置き場所を見てください（%2）。"))
            .arg(symbolName(hint.person), technique);
    }
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 を見てください（%2）。"))
        .arg(viewingCellList(hint.viewingCells), technique);
}

// finding() may open with a viewing cell's name, which is written for the middle of a sentence, so
// the capital is set once the whole text is put together.
QString hintText(const HintWhatFollows& hint) {
    return capitalised(finding(hint));
}

QString hintText(const HintPlacement& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "%1 は %2 にいます。"))
        .arg(symbolName(hint.person), innerCellName(hint.cell));
}

QString markQuestionText() {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts", "印をつけますか？"));
}

// Words the placement as one possible answer, because with several answers the person cannot be
// said to be there for certain.
QString hintText(const HintOneOfSeveralAnswers& hint) {
    return translated(QT_TRANSLATE_NOOP("sorarito::HintTexts",
                                        "この問題は答えが一つに決まりません。%1 を %2 "
                                        "に置くと答えの一つになります。"))
        .arg(symbolName(hint.person), innerCellName(hint.cell));
}

// The type alone picks this text; the hint carries nothing that it needs.
QString hintText(const HintAlreadySolved&) {
    return translated(
        QT_TRANSLATE_NOOP("sorarito::HintTexts", "もう解けています。答え合わせをしてください。"));
}

}  // namespace sorarito
