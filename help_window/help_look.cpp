/*
 * Supplies the frame that the help windows share: title, heading, colours and the button that
 * hides the window. A derived constructor adds its own texts, then calls addBackButton, and only
 * then layOutLook, which uses the button without a check. Hiding keeps the window for the next
 * showing, while closing emits closed and deletes it.
 */
#include "help_window/help_look.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <tuple>

#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/text_fit.h"

namespace sorarito {

namespace {

const QColor kTextColour(255, 255, 0);

// The places and sizes at 100 %, from which each layout starts. The title ends at x 209 and the
// heading begins at x 216, so the two do not overlap.
constexpr QSize kWindowSize(339, 377);
constexpr QRect kTitleBox(0, 0, 209, 33);
constexpr qreal kTitlePoints = 22.5;
constexpr QRect kHeadingBox(216, 8, 121, 25);
constexpr qreal kHeadingPoints = 13.5;
constexpr QRect kBackButtonBox(256, 328, 65, 25);
constexpr qreal kBackButtonPoints = 12;

// The words the help windows share are the help window's, in its translation.
QString translated(const char* text) {
    // The context is named outright, since tr would look under the name of the class that calls it
    // and miss these shared words.
    return QCoreApplication::translate("sorarito::HelpWindow", text);
}

}  // namespace

QSize HelpLookWindow::sizeAt(const Zoom& zoom) {
    return zoom.pixels(kWindowSize);
}

HelpLookWindow::HelpLookWindow(const QString& heading, const QString& headingDescription) {
    // Closing deletes the window, so it must be created with new and never stand on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(*this, kHelpBackground);
    title_ = addLabel(*this, QStringLiteral("Label1"),
                      translated(QT_TRANSLATE_NOOP("sorarito::HelpWindow", "ソラリト1a")),
                      translated(QT_TRANSLATE_NOOP("sorarito::HelpWindow", "説明の題名")));
    heading_ = addLabel(*this, QStringLiteral("Label2"), heading, headingDescription);
}

void HelpLookWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The deletion is only queued at this point, so slots still find a whole window; showOneWindow
    // empties its pointer in one.
    emit closed();
}

QLabel* HelpLookWindow::addLabel(QWidget& parent, const QString& name, const QString& text,
                                 const QString& description) {
    auto* label = new QLabel(text, &parent);
    nameControl(*label, name, description);
    // Otherwise QLabel guesses the format and could take a text with tags for rich text.
    label->setTextFormat(Qt::PlainText);
    // Labels are drawn from the top left of their box, wrapping within its width.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    setColour(*label, QPalette::Window, kHelpBackground);
    setTextColour(*label, kTextColour);
    return label;
}

void HelpLookWindow::addBackButton(const QString& description) {
    back_ = new QPushButton(translated(QT_TRANSLATE_NOOP("sorarito::HelpWindow", "戻る")), this);
    nameControl(*back_, QStringLiteral("Command1"), description);
    back_->setFocus();
    // Hiding sends no close event, so closed is not emitted and the window lives on.
    connect(back_, &QPushButton::clicked, this, &QWidget::hide);
    // Escape goes through the button's click, so both ways out run the same code.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, back_,
            &QPushButton::click);
}

void HelpLookWindow::layOutLook(const Zoom& zoom) {
    setFixedSize(sizeAt(zoom));
    // Each pass sets the box and the full font size before shrinking, so a font made smaller at
    // one zoom does not stay small at the next.
    for (auto [label, box, points] : {std::tuple(title_, kTitleBox, kTitlePoints),
                                      std::tuple(heading_, kHeadingBox, kHeadingPoints)}) {
        label->setGeometry(zoom.pixels(box));
        label->setFont(textFont(zoom.points(points)));
        // A translated heading may need a smaller font to fit its box.
        shrinkFontToFit(*label);
    }
    back_->setGeometry(zoom.pixels(kBackButtonBox));
    back_->setFont(textFont(zoom.points(kBackButtonPoints)));
    shrinkFontToFit(*back_);
}

}  // namespace sorarito
