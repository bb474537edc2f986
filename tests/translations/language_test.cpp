// The windows in the user's language. The test runs once per language setting;
// SORARITO_EXPECTED_LANGUAGE says which language the windows must then speak
// ("en" or "ja"), and every text must fit its control in it.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "help_window/help_window.h"
#include "translations/user_language.h"

namespace sorarito {
namespace {

// Kana, the CJK ideographs and symbols, and the full-width forms.
bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool containsJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), isJapanese);
}

bool englishExpected() {
    return qEnvironmentVariable("SORARITO_EXPECTED_LANGUAGE") == QStringLiteral("en");
}

// A control of a window and the text it shows.
struct ShownText {
    QWidget* control;
    QString text;
};

QList<ShownText> shownTexts(QWidget& window) {
    QList<ShownText> texts;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        texts.append({label, label->text()});
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts.append({button, button->text()});
    }
    return texts;
}

// Room a push button's frame leaves for its text.
constexpr int kButtonMargin = 6;

// Whether `text` is drawn whole inside `control`: a wrapping label within its
// box, any other on one line within its width.
bool fits(const ShownText& shown) {
    const QWidget& control = *shown.control;
    const QFontMetrics metrics(control.font());
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label && label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, control.width(), 100000),
                                                  Qt::TextWordWrap, shown.text);
        return needed.height() <= control.height();
    }
    const int room = label ? control.width() : control.width() - 2 * kButtonMargin;
    return metrics.horizontalAdvance(shown.text) <= room;
}

void checkTheWindowsLanguageAndFit(QWidget& window) {
    QCOMPARE(containsJapanese(window.windowTitle()), !englishExpected());
    for (const ShownText& shown : shownTexts(window)) {
        const QString name = shown.control->objectName();
        if (shown.text.isEmpty()) {
            continue;
        }
        QVERIFY2(containsJapanese(shown.text) != englishExpected(),
                 qPrintable(name + QStringLiteral(": ") + shown.text));
        QVERIFY2(fits(shown),
                 qPrintable(name + QStringLiteral(" is too small for: ") + shown.text));
    }
}

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void helpWindow() {
        HelpWindow window;
        checkTheWindowsLanguageAndFit(window);
    }
};

}  // namespace
}  // namespace sorarito

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sorarito::installUserLanguage(app);
    sorarito::LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
