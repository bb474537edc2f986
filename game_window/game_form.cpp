#include "game_window/game_form.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "board_view/board_view.h"
#include "board_view/board_words.h"
#include "game_window/command_table.h"
#include "game_window/game_texts.h"
#include "game_window/menu_item_accessible.h"
#include "game_window/palette_button.h"
#include "window_common/announcer.h"
#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/level_names.h"
#include "window_common/text_fit.h"

namespace sorarito {

namespace {

// The 100 % layout is measured in twips; the window works in pixels at 96 DPI.
// Each of its values is rounded to the nearest whole pixel once, and every
// position computed from them is a whole pixel too. A zoom makes each of
// these pixel values larger (Zoom::pixels).
constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
QRect pixels(const QRect& twips) {
    return {pixels(twips.left()), pixels(twips.top()), pixels(twips.width()),
            pixels(twips.height())};
}

constexpr QSize kClientSize(440, 351);
constexpr int kPaletteRowStep = 35;  // pixels at any resolution, like the cell gap
constexpr int kCellGap = 3;

constexpr qreal kButtonPoints = 10.5;
constexpr qreal kLabelPoints = 13.5;
constexpr qreal kCellPoints = 19.5;
// The palette's buttons, the selected one drawn larger.
constexpr int kPalettePoints = 12;
constexpr int kSelectedPalettePoints = 16;

// The controls' places and sizes in the 100 % layout.
constexpr QRect kStartButtonTwips(120, 120, 1212, 372);
constexpr QRect kCheckButtonTwips(1440, 120, 612, 372);
constexpr QRect kCreateButtonTwips(2160, 120, 612, 372);
constexpr QRect kResultsButtonTwips(2880, 120, 612, 372);
constexpr QRect kQuitButtonTwips(3600, 120, 612, 372);
constexpr QRect kClockLabelTwips(4800, 120, 1560, 276);
constexpr QRect kXHeadingTwips(5520, 480, 276, 276);
constexpr QRect kYHeadingTwips(6120, 480, 276, 276);
constexpr QRect kPaletteTwips(4800, 840, 492, 372);
constexpr QRect kXReadoutTwips(5400, 840, 492, 372);
constexpr QRect kYReadoutTwips(6000, 840, 492, 372);
constexpr QRect kCellTemplateTwips(480, 4320, 372, 372);
constexpr QRect kRowNumberTwips(144, 3960, 204, 276);
constexpr QRect kColumnNumberTwips(984, 4800, 204, 276);

const QColor kWindowGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(64, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kTemplateGrey(128, 128, 128);
const QColor kViewingCellMagenta(255, 0, 255);
const QColor kInnerCellCyan(0, 255, 255);
const QColor kSightYellow(255, 255, 160);
const QColor kCursorOrange(255, 128, 0);
const QColor kHintBlue(0, 0, 255);
const QColor kConflictRed(255, 0, 0);

// The object name of every control, in one place, the menus' and the
// commands' in the command table: tests and tools find the controls by these
// object names. An element of a control array adds its
// index to the array's name: "bo37", "kigou0".
namespace objectNames {
constexpr const char* kWindow = "Form1";
constexpr const char* kClient = "client";
constexpr const char* kStartButton = "kaisi";
constexpr const char* kCheckButton = "hyouka";
constexpr const char* kCreateButton = "sakusei";
constexpr const char* kResultsButton = "itiran";
constexpr const char* kQuitButton = "owari";
constexpr const char* kClockLabel = "jikan";
constexpr const char* kClockTimer = "Timer1";
constexpr const char* kXHeading = "Label1";
constexpr const char* kYHeading = "Label2";
constexpr const char* kPalette = "kigou";
constexpr const char* kXReadouts = "kix";
constexpr const char* kYReadouts = "kiy";
constexpr const char* kRowNumbers = "tsu";
constexpr const char* kColumnNumbers = "ysu";
constexpr const char* kCells = "bo";
}  // namespace objectNames

// Gives `control` its object name, or that of element `index` of an array,
// and what it is for in the player's words.
void giveObjectName(QWidget& control, const char* name, std::optional<int> index = std::nullopt) {
    QString named = QString::fromLatin1(name);
    if (index) {
        named += QString::number(*index);
    }
    nameControl(control, named, controlWords(name).description);
}

// A menu item or the timer, which accessibility tools know by their captions
// or not at all.
void giveObjectName(QObject& control, const char* name) {
    control.setObjectName(QString::fromLatin1(name));
}

// A created element of a label array: the kind, colours, alignment and
// current caption of element 0, starting hidden; its size and font are laid
// out with element 0's.
void copyLook(const QLabel& element0, QLabel& copy) {
    copy.setPalette(element0.palette());
    copy.setAutoFillBackground(element0.autoFillBackground());
    copy.setAlignment(element0.alignment());
    copy.setText(element0.text());
    copy.hide();
}

// A button takes the focus from Tab alone, a click leaving it on the board,
// whose keys go on working; once reached, Space and Return press it.
void reachOnlyByTab(QPushButton& button) {
    button.setFocusPolicy(Qt::TabFocus);
    button.setAutoDefault(true);
}

}  // namespace

// Builds the controls of a GameForm on the window's client area.
class FormBuilder {
  public:
    FormBuilder(GameForm& form, QMainWindow& window, const std::function<void(GameCommand)>& run,
                const std::function<void(const CommandRow&, bool)>& runCommand)
        : form_(form), window_(window), run_(run), runCommand_(runCommand) {}

    void build() {
        giveObjectName(window_, objectNames::kWindow);
        window_.setWindowTitle(controlWords(objectNames::kWindow).caption);

        client_ = new QWidget(&window_);
        giveObjectName(*client_, objectNames::kClient);
        setBackground(*client_, kWindowGreen);
        window_.setCentralWidget(client_);
        form_.window_ = &window_;
        form_.client_ = client_;
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);

        form_.clockTimer = new QTimer(&window_);
        giveObjectName(*form_.clockTimer, objectNames::kClockTimer);

        buildPlacedControls();
        buildBoard();
        buildCommands();
        makeMenusAccessible(*window_.menuBar());
        buildControlArrays();
        orderTabFocus();
    }

  private:
    // A control of the 100 % layout, laid out at its place and size there, or
    // at the size of its text; element `index` of an array when given.
    template <typename Control>
    Control* addPlaced(const char* name, const QString& caption, const QRect& twips, qreal points,
                       std::optional<int> index = std::nullopt, bool sizeFollowsText = false) {
        auto* control = new Control(caption, client_);
        giveObjectName(*control, name, index);
        form_.placed_.push_back({control, twips, points, sizeFollowsText});
        return control;
    }
    QPushButton* addButton(const char* name, const QRect& twips, const QString& caption = {}) {
        QPushButton* button = addPlaced<QPushButton>(
            name, caption.isNull() ? controlWords(name).caption : caption, twips, kButtonPoints);
        reachOnlyByTab(*button);
        return button;
    }
    QLabel* addLabel(const char* name, const QRect& twips, const QString& caption = {},
                     std::optional<int> index = std::nullopt) {
        return addPlaced<QLabel>(name, caption.isNull() ? controlWords(name).caption : caption,
                                 twips, kLabelPoints, index);
    }
    // A label whose size follows its text.
    QLabel* addFittedLabel(const char* name, const QRect& twips, const QString& caption = {}) {
        return addPlaced<QLabel>(name, caption.isNull() ? controlWords(name).caption : caption,
                                 twips, kLabelPoints, std::nullopt, true);
    }
    void onClick(QPushButton* button, const GameCommand& command) {
        QObject::connect(button, &QPushButton::clicked, &window_,
                         [run = run_, command] { run(command); });
    }

    void buildPlacedControls();
    void buildBoard();
    void buildCommands();
    void buildControlArrays();
    void orderTabFocus();
    PaletteButton* copyButton(const QPushButton& element0, const char* name, int index);
    QLabel* copyLabel(const QLabel& element0, const char* name, int index);

    GameForm& form_;
    QMainWindow& window_;
    std::function<void(GameCommand)> run_;
    std::function<void(const CommandRow&, bool)> runCommand_;
    QWidget* client_ = nullptr;
};

void FormBuilder::buildPlacedControls() {
    form_.startButton = addButton(objectNames::kStartButton, kStartButtonTwips, startCaption(0));
    QPushButton* checkButton = addButton(objectNames::kCheckButton, kCheckButtonTwips);
    QPushButton* createButton =
        addButton(objectNames::kCreateButton, kCreateButtonTwips, createButtonCaption());
    QPushButton* resultsButton = addButton(objectNames::kResultsButton, kResultsButtonTwips);
    QPushButton* quitButton = addButton(objectNames::kQuitButton, kQuitButtonTwips);
    form_.commandButtons_ = {checkButton, createButton, resultsButton, quitButton};

    form_.clockLabel = addFittedLabel(objectNames::kClockLabel, kClockLabelTwips, clockCaption(0));
    form_.clockLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(*form_.clockLabel, kNavy);
    setTextColour(*form_.clockLabel, kWhite);
    for (QLabel* heading : {addFittedLabel(objectNames::kXHeading, kXHeadingTwips),
                            addFittedLabel(objectNames::kYHeading, kYHeadingTwips)}) {
        setBackground(*heading, kWindowGreen);
    }

    form_.palette[0] = addPlaced<PaletteButton>(objectNames::kPalette, symbolText(kPersonA),
                                                kPaletteTwips, kPalettePoints, 0);
    reachOnlyByTab(*form_.palette[0]);

    // The readouts' first captions; the start-up blanks them.
    form_.xReadouts[0] = addLabel(objectNames::kXReadouts, kXReadoutTwips, QStringLiteral("１"), 0);
    form_.yReadouts[0] =
        addLabel(objectNames::kYReadouts, kYReadoutTwips, QStringLiteral("－１"), 0);
    setBackground(*form_.xReadouts[0], kMaroon);
    setBackground(*form_.yReadouts[0], kNavy);
    for (QLabel* readout : {form_.xReadouts[0], form_.yReadouts[0]}) {
        setTextColour(*readout, kWhite);
        readout->setAlignment(Qt::AlignCenter);
    }
}

// The template cell, element 0 of `bo`, gives every cell its size, font and
// colours; the cells stand at the template's pitch from it.
void FormBuilder::buildBoard() {
    const auto run = run_;
    form_.board = new BoardView(
        *client_,
        [run](int index, MouseButton button) {
            run([index, button](Game& game) { return game.pressCell(cellAt(index), button); });
        },
        [run](std::optional<int> index) {
            run([index](Game& game) {
                return game.pointAt(index ? std::optional(cellAt(*index)) : std::nullopt);
            });
        },
        [run](Key key) { run([key](Game& game) { return game.pressKey(key); }); });
    // The board as a whole goes by the array's name; its elements' names,
    // "bo0" to "bo98", are the board's own (BoardView::elementName).
    giveObjectName(*form_.board, objectNames::kCells);
    setTextColour(*form_.board, kBlack);
    form_.board->setCaption(0, symbolText(kPersonA));
    form_.board->setFill(0, kTemplateGrey);
    form_.announcer = new Announcer(window_);
}

// Each command is one action: in its menu after its separator, with its
// keys, and triggered by its button.
void FormBuilder::buildCommands() {
    for (const CommandRow& row : commandTable()) {
        auto* action = new QAction(commandCaption(row), &window_);
        giveObjectName(*action, row.name);
        action->setCheckable(static_cast<bool>(row.checked));
        action->setShortcuts(commandKeys(row));
        QObject::connect(
            action, &QAction::triggered, &window_,
            [runCommand = runCommand_, &row](bool checked) { runCommand(row, checked); });
        if (std::ranges::any_of(row.keys, isPlainKey)) {
            // A plain key is the board's: it works while the board has the focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            form_.board->addAction(action);
        } else if (row.menu == nullptr) {
            window_.addAction(action);
        }
        if (row.menu != nullptr) {
            auto* menu = window_.menuBar()->findChild<QMenu*>(QString::fromLatin1(row.menu));
            if (menu == nullptr) {
                menu = window_.menuBar()->addMenu(controlWords(row.menu).caption);
                giveObjectName(*menu, row.menu);
            }
            if (row.separatorBefore != nullptr) {
                giveObjectName(*menu->addSeparator(), row.separatorBefore);
            }
            if (row.submenu != nullptr) {
                QMenu* submenu = menu->findChild<QMenu*>(QString::fromLatin1(row.submenu));
                if (submenu == nullptr) {
                    submenu = menu->addMenu(controlWords(row.submenu).caption);
                    giveObjectName(*submenu, row.submenu);
                    giveObjectName(*submenu->menuAction(), row.submenu);
                }
                menu = submenu;
            }
            menu->addAction(action);
        }
        if (row.button != nullptr) {
            QObject::connect(client_->findChild<QPushButton*>(QString::fromLatin1(row.button)),
                             &QPushButton::clicked, action, &QAction::trigger);
        }
        form_.commands.push_back({&row, action});
    }
}

// The start-up's part: readouts blanked before they are copied, the
// template blanked before the cells take its look; the rows and the numbers
// are placed with the rest of the layout (setZoom), and each cell's colour is
// drawn with the rest of the screen.
void FormBuilder::buildControlArrays() {
    form_.xReadouts[0]->clear();
    form_.yReadouts[0]->clear();
    for (int i = 1; i < kPaletteSize; ++i) {
        const auto row = static_cast<std::size_t>(i);
        form_.palette[row] = copyButton(*form_.palette[0], objectNames::kPalette, i);
        form_.palette[row]->setText(paletteCaption(i));
        form_.xReadouts[row] = copyLabel(*form_.xReadouts[0], objectNames::kXReadouts, i);
        form_.yReadouts[row] = copyLabel(*form_.yReadouts[0], objectNames::kYReadouts, i);
    }

    for (int i = 0; i < kPaletteSize; ++i) {
        onClick(form_.palette[static_cast<std::size_t>(i)],
                [i](Game& game) { return game.selectSymbol(i); });
    }

    // The row and column numbers, drawn by the board.
    std::array<QString, BoardView::kNumberCount> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = boardNumberCaption(static_cast<int>(i));
    }
    form_.board->setNumbers({QString::fromLatin1(objectNames::kRowNumbers), kNavy},
                            {QString::fromLatin1(objectNames::kColumnNumbers), kMaroon}, kWhite,
                            numbers);

    form_.board->setCaption(0, QString());
}

PaletteButton* FormBuilder::copyButton(const QPushButton& element0, const char* name, int index) {
    auto* copy = new PaletteButton(element0.text(), client_);
    giveObjectName(*copy, name, index);
    reachOnlyByTab(*copy);
    copy->hide();
    return copy;
}

// Tab goes round in reading order: from the board to the palette, then to the
// five buttons above them and back to the board.
void FormBuilder::orderTabFocus() {
    QList<QWidget*> order = {form_.board};
    for (QPushButton* button : form_.palette) {
        order << button;
    }
    order << form_.startButton;
    for (QPushButton* button : form_.commandButtons_) {
        order << button;
    }
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

QLabel* FormBuilder::copyLabel(const QLabel& element0, const char* name, int index) {
    auto* copy = new QLabel(client_);
    giveObjectName(*copy, name, index);
    copyLook(element0, *copy);
    return copy;
}

GameForm::GameForm(QMainWindow& window, const std::function<void(GameCommand)>& run,
                   const std::function<void(const CommandRow&, bool checked)>& runCommand,
                   const Zoom& zoom) {
    FormBuilder(*this, window, run, runCommand).build();
    setZoom(zoom);
    // The menu bar's items are their text's line and a margin the style keeps at every size.
    menuBarMargin_ = window.menuBar()->sizeHint().height() - QFontMetrics(window.font()).height();
}

QSize GameForm::windowSize(const Zoom& zoom) const {
    const int menuBarHeight = menuBarMargin_ + QFontMetrics(windowTextFont(zoom)).height();
    return zoom.pixels(kClientSize) + QSize(0, menuBarHeight);
}

void GameForm::setZoom(const Zoom& zoom) {
    zoom_ = zoom;
    // The menus are windows of their own, which take no font from the window.
    const QFont windowText = windowTextFont(zoom);
    window_->setFont(windowText);
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>()) {
        menu->setFont(windowText);
    }
    // The window's 100 % layout made larger: each place and size at 100 %
    // times the zoom.
    const auto zoomed = [&zoom](const QRect& twips) { return zoom.pixels(pixels(twips)); };
    client_->setFixedSize(zoom.pixels(kClientSize));
    for (const PlacedControl& placed : placed_) {
        placed.control->setGeometry(zoomed(placed.twips));
        placed.control->setFont(japaneseFont(zoom.points(placed.points)));
        if (placed.sizeFollowsText) {
            placed.control->adjustSize();
        }
    }
    // A translation may need a smaller font to fit the buttons' sizes: the start
    // button takes the size that fits every level's caption, the four others one
    // size that fits all four.
    shrinkFontToFit(*startButton, {startCaption(0), startCaption(1), startCaption(2)});
    QList<QWidget*> buttons;
    QStringList captions;
    for (QPushButton* button : commandButtons_) {
        buttons << button;
        captions << button->text();
    }
    shrinkFontToFit(buttons, captions);

    // The palette and readout rows 35 pixels apart at 100 %, each
    // of element 0's size and font.
    const auto placeRows = [&zoom](const auto& array) {
        for (std::size_t row = 1; row < array.size(); ++row) {
            const int rowOffset = zoom.pixels(kPaletteRowStep * static_cast<int>(row));
            array[row]->setGeometry(array[0]->geometry().translated(0, rowOffset));
            array[row]->setFont(array[0]->font());
        }
    };
    placeRows(palette);
    placeRows(xReadouts);
    placeRows(yReadouts);

    // The cells and the numbers at the pitch the board reads from its template
    // cell; the pitch, not the gap, is made larger, so that every cell keeps
    // its place on the 100 % layout's grid.
    const QRect cellTemplate = pixels(kCellTemplateTwips);
    const QRect zoomedTemplate = zoom.pixels(cellTemplate);
    const int zoomedPitch = zoom.pixels(cellTemplate.width() + kCellGap);
    board->setFont(japaneseFont(zoom.points(kCellPoints)));
    board->place({zoomedTemplate, zoomedPitch - zoomedTemplate.width(),
                  zoomed(kRowNumberTwips).topLeft(), zoomed(kColumnNumberTwips).topLeft(),
                  japaneseFont(zoom.points(kLabelPoints)), zoom});
}

QFont GameForm::paletteFont(bool drawnSelected) const {
    return japaneseFont(zoom_.points(drawnSelected ? kSelectedPalettePoints : kPalettePoints));
}

QColor cellFill(Cell cell, bool lit) {
    if (lit) {
        return kSightYellow;
    }
    return isViewingCell(cell) ? kViewingCellMagenta : kInnerCellCyan;
}

std::vector<QColor> cellFrames(Cell cell, const GameScreen& screen) {
    std::vector<QColor> frames;
    // A conflict keeps the edge, so the cursor or the hint never hides it.
    const auto index = static_cast<std::size_t>(cellIndex(cell));
    if (screen.conflicting[index] || screen.wrongFirstPersons[index]) {
        frames.push_back(kConflictRed);
    }
    // The hint's frame is the one the player has just asked for.
    if (screen.hintFrame == cell) {
        frames.push_back(kHintBlue);
    } else if (screen.cursorFrame == cell) {
        frames.push_back(kCursorOrange);
    }
    return frames;
}

std::optional<QColor> cellOutline(Cell cell, const GameScreen& screen) {
    if (screen.hintOutlined[static_cast<std::size_t>(cellIndex(cell))]) {
        return kHintBlue;
    }
    return std::nullopt;
}

}  // namespace sorarito
