#include "game_window/game_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/board.h"
#include "game_window/board_view.h"
#include "game_window/key_table.h"
#include "help_window/help_window.h"
#include "records/ranking_location.h"
#include "records/results_visit.h"
#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/level_names.h"
#include "window_common/text_fit.h"
#include "window_common/text_format.h"

namespace sorarito {

namespace {

// The design is measured in twips; the window works in pixels at 96 DPI.
// Each design value is rounded to the nearest whole pixel once, and every
// position computed from them is a whole pixel too.
constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
QRect pixels(const QRect& twips) {
    return {pixels(twips.left()), pixels(twips.top()), pixels(twips.width()),
            pixels(twips.height())};
}

constexpr int kClientWidth = 440;
constexpr int kClientHeight = 351;
constexpr int kPaletteRowStep = 35;  // pixels at any resolution, like the cell gap
constexpr int kCellGap = 3;

constexpr qreal kButtonPoints = 10.5;
constexpr qreal kLabelPoints = 13.5;
constexpr qreal kCellPoints = 19.5;
// The palette's buttons, the selected one drawn larger.
constexpr int kPaletteFontPoints = 12;
constexpr int kSelectedFontPoints = 16;
constexpr int kClockTickMs = 200;
// Menus and message boxes: the customary size of a Japanese window's texts.
constexpr qreal kWindowPoints = 9.0;

const QColor kWindowGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(64, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kTemplateGrey(128, 128, 128);
const QColor kViewingCellMagenta(255, 0, 255);
const QColor kInnerCellCyan(0, 255, 255);
const QColor kSightYellow(255, 255, 160);

QColor cellColour(Cell cell) {
    return isViewingCell(cell) ? kViewingCellMagenta : kInnerCellCyan;
}

// The player's options, kept in the user's configuration directory.
constexpr std::string_view kOneAnswerOption = "onlyPuzzlesWithOneAnswer";

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The text of each cell code: the persons, the mirrors and the finishing mark.
QString symbolText(CellCode code) {
    static const std::array<QString, 9> kSymbols = {QString(),
                                                    QStringLiteral("Ａ"),
                                                    QStringLiteral("Ｂ"),
                                                    QStringLiteral("Ｃ"),
                                                    QStringLiteral("Ｄ"),
                                                    QStringLiteral("Ｅ"),
                                                    QStringLiteral("／"),
                                                    QStringLiteral("＼"),
                                                    QStringLiteral("終")};
    return code < kSymbols.size() ? kSymbols[code] : QString();
}

// Row or column number i + 1 beside the board: "１", " 2" ... " 8".
QString boardNumberCaption(int i) {
    return i == 0 ? QStringLiteral("１") : text(numberText(i + 1));
}

QString readoutText(const std::optional<Cell>& place, int Cell::*coordinate) {
    return place ? text(numberText((*place).*coordinate)) : QString();
}

// The design's name of every control, in one place: tests and tools find the
// controls by these object names. An element of a control array adds its
// index to the array's name: "bo37", "kigou0".
namespace designName {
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
constexpr const char* kGameMenu = "menu1";
constexpr const char* kStartItem = "m1a";
constexpr const char* kCreateItem = "m1b";
constexpr const char* kFirstSeparator = "s1";
constexpr const char* kResultsItem = "m1c";
constexpr const char* kSecondSeparator = "s2";
constexpr const char* kQuitItem = "m1d";
constexpr const char* kLevelMenu = "menu2";
constexpr std::array<const char*, kLevelCount> kLevelItems = {"m2a", "m2b", "m2c"};
constexpr const char* kCheckMenu = "menu3";
constexpr const char* kCheckItem = "m3a";
constexpr const char* kHelpMenu = "menu4";
constexpr const char* kHelpItem = "m4a";
}  // namespace designName

// The menu items the design does not have, named in plain words.
namespace addedName {
constexpr const char* kEditMenu = "editMenu";
constexpr const char* kUndoItem = "undoItem";
constexpr const char* kRedoItem = "redoItem";
constexpr const char* kEditSeparator = "editSeparator";
constexpr const char* kAnswerCountItem = "answerCountItem";
constexpr const char* kShareSeparator = "shareSeparator";
constexpr const char* kCopyPuzzleItem = "copyPuzzleItem";
constexpr const char* kPastePuzzleItem = "pastePuzzleItem";
constexpr const char* kLevelSeparator = "levelSeparator";
constexpr const char* kOneAnswerItem = "oneAnswerItem";
constexpr const char* kHelpSeparator = "helpSeparator";
constexpr const char* kKeyListItem = "keyListItem";
}  // namespace addedName

// Gives `control` its design name, or that of element `index` of an array,
// and what it is for in the player's words.
void giveDesignName(QWidget& control, const char* designName, const QString& description,
                    std::optional<int> index = std::nullopt) {
    QString named = QString::fromLatin1(designName);
    if (index) {
        named += QString::number(*index);
    }
    nameControl(control, named, description);
}

// A menu item or the timer, which accessibility tools know by their captions
// or not at all.
void giveDesignName(QObject& control, const char* designName) {
    control.setObjectName(QString::fromLatin1(designName));
}

// A created element of a label array: the kind, size, font, colours, alignment
// and current caption of element 0, starting hidden.
void copyLook(const QLabel& element0, QLabel& copy) {
    copy.resize(element0.size());
    copy.setFont(element0.font());
    copy.setPalette(element0.palette());
    copy.setAutoFillBackground(element0.autoFillBackground());
    copy.setAlignment(element0.alignment());
    copy.setText(element0.text());
    copy.hide();
}

// A control of the design, at its design place and size.
template <typename Control>
Control* addDesigned(QWidget& client, const char* designName, std::optional<int> index,
                     const QString& caption, const QString& description, const QRect& designTwips,
                     qreal points) {
    auto* control = new Control(caption, &client);
    giveDesignName(*control, designName, description, index);
    control->setGeometry(pixels(designTwips));
    control->setFont(japaneseFont(points));
    return control;
}

void setFontPoints(QWidget& control, int points) {
    if (control.font().pointSizeF() != points) {
        control.setFont(japaneseFont(points));
    }
}

}  // namespace

QString GameWindow::startCaption(int level) {
    return tr("開始：%1").arg(levelName(level));
}

QString GameWindow::clockCaption(int seconds) {
    return tr("Time: %1").arg(text(timeDisplay(seconds)));
}

template <typename Command>
void GameWindow::forward(Command command) {
    const Outcome outcome = std::invoke(command, game_);
    render();
    present(outcome);
}

GameWindow::GameWindow(RandomSource& random, MonotonicClock& clock) : game_(random, clock) {
    giveDesignName(*this, designName::kWindow, tr("鏡の盤に五人を置くパズル"));
    setWindowTitle(tr("ソラリト１a (Tavin)"));
    setFont(japaneseFont(kWindowPoints));

    client_ = new QWidget(this);
    giveDesignName(*client_, designName::kClient, tr("ゲームの画面"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setBackground(*client_, kWindowGreen);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    clockTimer_ = new QTimer(this);
    giveDesignName(*clockTimer_, designName::kClockTimer);
    connect(clockTimer_, &QTimer::timeout, this, [this] { forward(&Game::tick); });

    buildDesignedControls();
    buildMenus();
    buildControlArrays();
    buildKeys();
    render();
}

QPushButton* GameWindow::addButton(const char* designName, const QString& caption,
                                   const QString& description, const QRect& designTwips,
                                   std::optional<int> index) {
    return addDesigned<QPushButton>(*client_, designName, index, caption, description, designTwips,
                                    kButtonPoints);
}

QLabel* GameWindow::addLabel(const char* designName, const QString& caption,
                             const QString& description, const QRect& designTwips,
                             std::optional<int> index) {
    return addDesigned<QLabel>(*client_, designName, index, caption, description, designTwips,
                               kLabelPoints);
}

void GameWindow::buildDesignedControls() {
    startButton_ = addButton(designName::kStartButton, startCaption(0), tr("新しい問題を始めます"),
                             {120, 120, 1212, 372});
    checkButton_ = addButton(designName::kCheckButton, tr("評価"), tr("置いた人が正しいか調べます"),
                             {1440, 120, 612, 372});
    createButton_ = addButton(designName::kCreateButton, tr("作成"), tr("問題を作ります"),
                              {2160, 120, 612, 372});
    resultsButton_ = addButton(designName::kResultsButton, tr("一覧"), tr("成績一覧を開きます"),
                               {2880, 120, 612, 372});
    quitButton_ = addButton(designName::kQuitButton, tr("終了"), tr("ゲームを終わります"),
                            {3600, 120, 612, 372});
    // A translation may need a smaller font to fit the design's buttons: the start
    // button takes the size that fits every level's caption, the four others one
    // size that fits all four.
    shrinkFontToFit(*startButton_, {startCaption(0), startCaption(1), startCaption(2)});
    shrinkFontToFit(
        {checkButton_, createButton_, resultsButton_, quitButton_},
        {checkButton_->text(), createButton_->text(), resultsButton_->text(), quitButton_->text()});
    const auto onClick = [this](QPushButton* button, auto command) {
        connect(button, &QPushButton::clicked, this, [this, command] { forward(command); });
    };
    onClick(startButton_, &Game::startPuzzle);
    onClick(checkButton_, &Game::checkAnswer);
    onClick(createButton_, &Game::enterCreateMode);
    onClick(resultsButton_, &Game::showResults);
    onClick(quitButton_, &Game::quit);

    // Labels whose size follows their text.
    clockLabel_ = addLabel(designName::kClockLabel, clockCaption(0), tr("問題を始めてからの時間"),
                           {4800, 120, 1560, 276});
    clockLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(*clockLabel_, kNavy);
    setTextColour(*clockLabel_, kWhite);
    clockLabel_->adjustSize();
    for (QLabel* heading :
         {addLabel(designName::kXHeading, tr("横"), tr("この下に記号の横の位置が出ます"),
                   {5520, 480, 276, 276}),
          addLabel(designName::kYHeading, tr("縦"), tr("この下に記号の縦の位置が出ます"),
                   {6120, 480, 276, 276})}) {
        setBackground(*heading, kWindowGreen);
        heading->adjustSize();
    }

    palette_[0] = addButton(designName::kPalette, symbolText(kPersonA), tr("この記号を選びます"),
                            {4800, 840, 492, 372}, 0);
    palette_[0]->setFont(japaneseFont(kPaletteFontPoints));

    // The readouts' design captions; the start-up blanks them.
    xReadouts_[0] = addLabel(designName::kXReadouts, QStringLiteral("１"), tr("左の記号の横の位置"),
                             {5400, 840, 492, 372}, 0);
    yReadouts_[0] = addLabel(designName::kYReadouts, QStringLiteral("－１"),
                             tr("左の記号の縦の位置"), {6000, 840, 492, 372}, 0);
    setBackground(*xReadouts_[0], kMaroon);
    setBackground(*yReadouts_[0], kNavy);
    for (QLabel* readout : {xReadouts_[0], yReadouts_[0]}) {
        setTextColour(*readout, kWhite);
        readout->setAlignment(Qt::AlignCenter);
    }

    buildBoard();
}

// The template cell, element 0 of `bo`, gives every cell its size, font and
// colours; the cells stand at the template's pitch from it.
void GameWindow::buildBoard() {
    board_ = new BoardView(
        *client_, pixels(QRect(480, 4320, 372, 372)), kCellGap,
        [this](int index, MouseButton button) {
            forward([index, button](Game& game) { return game.pressCell(cellAt(index), button); });
        },
        [this](std::optional<int> index) {
            forward([index](Game& game) {
                return game.pointAt(index ? std::optional(cellAt(*index)) : std::nullopt);
            });
        });
    // The board as a whole goes by the array's name; its elements' names,
    // "bo0" to "bo98", are the board's own (BoardView::elementName).
    giveDesignName(*board_, designName::kCells, tr("盤：ますを押して記号を置きます"));
    board_->setFont(japaneseFont(kCellPoints));
    setTextColour(*board_, kBlack);
    board_->setCaption(0, symbolText(kPersonA));
    board_->setFill(0, kTemplateGrey);
}

void GameWindow::buildMenus() {
    const auto addMenu = [this](const char* designName, const QString& caption,
                                const QString& description) {
        QMenu* menu = menuBar()->addMenu(caption);
        giveDesignName(*menu, designName, description);
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const char* designName, const QString& caption,
                                auto command) {
        QAction* item = menu->addAction(caption, this, [this, command] { forward(command); });
        giveDesignName(*item, designName);
        return item;
    };
    const auto addSeparator = [](QMenu* menu, const char* designName) {
        giveDesignName(*menu->addSeparator(), designName);
    };

    QMenu* gameMenu = addMenu(designName::kGameMenu, tr("ゲーム"), tr("ゲームのメニュー"));
    addItem(gameMenu, designName::kStartItem, tr("開始"), &Game::startPuzzle);
    addItem(gameMenu, designName::kCreateItem, tr("作成"), &Game::enterCreateMode);
    addSeparator(gameMenu, designName::kFirstSeparator);
    addItem(gameMenu, designName::kResultsItem, tr("一覧"), &Game::showResults);
    addSeparator(gameMenu, designName::kSecondSeparator);
    addItem(gameMenu, designName::kQuitItem, tr("終了"), &Game::quit);

    QMenu* levelMenu = addMenu(designName::kLevelMenu, tr("レベル"), tr("レベルのメニュー"));
    for (int level = 0; level < kLevelCount; ++level) {
        const auto l = static_cast<std::size_t>(level);
        levelItems_[l] = addItem(levelMenu, designName::kLevelItems[l], levelName(level),
                                 [level](Game& game) { return game.chooseLevel(level); });
        levelItems_[l]->setCheckable(true);
    }

    addItem(addMenu(designName::kCheckMenu, tr("評価"), tr("評価のメニュー")),
            designName::kCheckItem, tr("答え合わせ"), &Game::checkAnswer);

    QMenu* editMenu = addMenu(addedName::kEditMenu, tr("編集"), tr("編集のメニュー"));
    undoItem_ = addItem(editMenu, addedName::kUndoItem, tr("元に戻す"), &Game::undo);
    undoItem_->setShortcuts(keySequences(EditItem::Undo));
    redoItem_ = addItem(editMenu, addedName::kRedoItem, tr("やり直し"), &Game::redo);
    redoItem_->setShortcuts(keySequences(EditItem::Redo));
    addSeparator(editMenu, addedName::kEditSeparator);
    addItem(editMenu, addedName::kAnswerCountItem, tr("答えの数"), &Game::showAnswerCount);
    addSeparator(editMenu, addedName::kShareSeparator);
    addItem(editMenu, addedName::kCopyPuzzleItem, tr("問題をコピー"), &Game::copyPuzzle)
        ->setShortcuts(keySequences(EditItem::CopyPuzzle));
    addItem(editMenu, addedName::kPastePuzzleItem, tr("問題を貼り付け"), [](Game& game) {
        return game.pastePuzzle(QGuiApplication::clipboard()->text().toStdString());
    })->setShortcuts(keySequences(EditItem::PastePuzzle));

    QMenu* helpMenu = addMenu(designName::kHelpMenu, tr("ヘルプ"), tr("ヘルプのメニュー"));
    addItem(helpMenu, designName::kHelpItem, tr("説明"), &Game::showHelp);
    addSeparator(helpMenu, addedName::kHelpSeparator);
    addItem(helpMenu, addedName::kKeyListItem, tr("キー操作"), &Game::showKeyList);

    addSeparator(levelMenu, addedName::kLevelSeparator);
    // The option is the game's; the item and the settings file mirror it.
    oneAnswerItem_ = levelMenu->addAction(tr("答えが一つの問題だけ"));
    giveDesignName(*oneAnswerItem_, addedName::kOneAnswerItem);
    oneAnswerItem_->setCheckable(true);
    (void)game_.setOnlyPuzzlesWithOneAnswer(options_.flag(kOneAnswerOption, false));
    connect(oneAnswerItem_, &QAction::triggered, this, [this](bool on) {
        options_.setFlag(kOneAnswerOption, on);
        forward([on](Game& game) { return game.setOnlyPuzzlesWithOneAnswer(on); });
    });
}

void GameWindow::buildKeys() {
    for (const KeyBinding& binding : keyTable()) {
        // The menu items' keys are the items' own shortcuts (buildMenus).
        if (const Key* key = std::get_if<Key>(&binding.command)) {
            auto* shortcut = new QShortcut(this);
            shortcut->setKeys(keySequences(binding));
            connect(shortcut, &QShortcut::activated, this, [this, key = *key] {
                forward([key](Game& game) { return game.pressKey(key); });
            });
        }
    }
}

// The start-up's part: readouts blanked before they are copied, the palette
// rows 35 pixels apart, the numbers at the pitch the board reads from its
// template cell, the template blanked before the cells take its look; each
// cell's colour is drawn with the rest of the screen.
void GameWindow::buildControlArrays() {
    xReadouts_[0]->clear();
    yReadouts_[0]->clear();
    for (int i = 1; i < kPaletteSize; ++i) {
        const int rowOffset = kPaletteRowStep * i;
        palette_[i] = copyButton(*palette_[0], designName::kPalette, i);
        palette_[i]->move(palette_[0]->x(), palette_[0]->y() + rowOffset);
        palette_[i]->setText(symbolText(static_cast<CellCode>(i + 1)));
        xReadouts_[i] = copyLabel(*xReadouts_[0], designName::kXReadouts, i);
        xReadouts_[i]->move(xReadouts_[0]->x(), xReadouts_[0]->y() + rowOffset);
        yReadouts_[i] = copyLabel(*yReadouts_[0], designName::kYReadouts, i);
        yReadouts_[i]->move(yReadouts_[0]->x(), yReadouts_[0]->y() + rowOffset);
    }

    for (int i = 0; i < kPaletteSize; ++i) {
        connect(palette_[i], &QPushButton::clicked, this,
                [this, i] { forward([i](Game& game) { return game.selectSymbol(i); }); });
    }

    // The row and column numbers, drawn by the board: element 0 of each at
    // its design place, the others at the cells' pitch from it.
    std::array<QString, BoardView::kNumberCount> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = boardNumberCaption(static_cast<int>(i));
    }
    board_->placeNumbers({QString::fromLatin1(designName::kRowNumbers),
                          pixels(QRect(144, 3960, 204, 276)).topLeft(), kNavy},
                         {QString::fromLatin1(designName::kColumnNumbers),
                          pixels(QRect(984, 4800, 204, 276)).topLeft(), kMaroon},
                         japaneseFont(kLabelPoints), kWhite, numbers);

    board_->setCaption(0, QString());
}

QPushButton* GameWindow::copyButton(const QPushButton& element0, const char* designName,
                                    int index) {
    auto* copy = new QPushButton(element0.text(), client_);
    giveDesignName(*copy, designName, element0.accessibleDescription(), index);
    copy->resize(element0.size());
    copy->setFont(element0.font());
    copy->hide();
    return copy;
}

QLabel* GameWindow::copyLabel(const QLabel& element0, const char* designName, int index) {
    auto* copy = new QLabel(client_);
    giveDesignName(*copy, designName, element0.accessibleDescription(), index);
    copyLook(element0, *copy);
    return copy;
}

void GameWindow::render() {
    const GameScreen screen = game_.screen();
    for (const int index : BoardView::cellIndexes()) {
        board_->setCaption(index, symbolText(screen.cells[static_cast<std::size_t>(index)]));
    }
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        palette_[i]->setVisible(screen.paletteVisible[i]);
        setFontPoints(*palette_[i],
                      screen.paletteDrawnSelected[i] ? kSelectedFontPoints : kPaletteFontPoints);
        xReadouts_[i]->setText(readoutText(screen.readouts[i], &Cell::x));
        yReadouts_[i]->setText(readoutText(screen.readouts[i], &Cell::y));
        xReadouts_[i]->setVisible(screen.readoutsVisible[i]);
        yReadouts_[i]->setVisible(screen.readoutsVisible[i]);
    }
    for (int level = 0; level < kLevelCount; ++level) {
        levelItems_[static_cast<std::size_t>(level)]->setChecked(screen.level == level);
    }
    undoItem_->setEnabled(screen.canUndo);
    redoItem_->setEnabled(screen.canRedo);
    renderBoardMarks(screen);
    oneAnswerItem_->setChecked(screen.onlyPuzzlesWithOneAnswer);
    startButton_->setText(startCaption(screen.level));
    clockLabel_->setText(clockCaption(screen.clockSeconds));
    clockLabel_->adjustSize();

    if (!screen.clockRunning) {
        clockTimer_->stop();
    } else if (!clockTimer_->isActive()) {
        clockTimer_->start(kClockTickMs);
    }
}

void GameWindow::startSharedPuzzle(const QString& id) {
    forward([&id](Game& game) { return game.pastePuzzle(id.toStdString()); });
}

void GameWindow::renderBoardMarks(const GameScreen& screen) {
    // The board repaints only the cells whose colour or frame changes.
    for (const int index : BoardView::cellIndexes()) {
        if (!BoardView::isShown(index)) {
            continue;  // the template keeps its grey
        }
        const Cell place = cellAt(index);
        board_->setFill(
            index, screen.lit[static_cast<std::size_t>(index)] ? kSightYellow : cellColour(place));
        board_->setCursorFrame(index, screen.cursorFrame == place);
    }
}

MessageBoxRequest GameWindow::messageBox(const GameMessage& message) {
    const auto request = [](MessageIcon icon, const QString& title, const QString& text) {
        return MessageBoxRequest{icon, MessageButtons::Ok, title.toStdString(), text.toStdString()};
    };
    switch (message.kind) {
        case MessageKind::AnswerWrong:
            return request(
                MessageIcon::Exclamation, tr("誤答"),
                tr("残念です！%1ヵ所間違っています。").arg(text(numberText(message.number))));
        case MessageKind::Solved:
            return request(MessageIcon::Exclamation, tr("正答"), tr("おめでとう！　正解です。"));
        case MessageKind::ComposeStart:
            return request(MessageIcon::Question, tr("作成"),
                           tr("アルファベットや鏡をセットしましょう。\r\n"
                              "できたら「終」をクリックしてください。"));
        case MessageKind::ComposeMissingPerson:
            return request(MessageIcon::Exclamation, tr("作成"),
                           tr("アルファベットをすべてセットしてください。"));
        case MessageKind::AnswerCount:
            return request(MessageIcon::Exclamation, tr("答えの数"),
                           tr("この問題の答えは %1 通りです。").arg(message.number));
        case MessageKind::ManyAnswers:
            return request(MessageIcon::Exclamation, tr("答えの数"),
                           tr("この問題の答えは %1 通り以上です。").arg(message.number));
        case MessageKind::KeyList:
            return request(MessageIcon::Question, tr("キー操作"), keyList());
        case MessageKind::UnreadablePuzzle:
            return request(MessageIcon::Exclamation, tr("問題"),
                           tr("この文字列は問題として読めません。"));
        case MessageKind::ComposeHandOver:
            break;
    }
    return request(MessageIcon::Exclamation, tr("作成"),
                   tr("[OK]をクリックして，誰かに解かせましょう。"));
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    quit();
}

void GameWindow::present(const Outcome& outcome) {
    if (outcome.clipboardText) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(*outcome.clipboardText));
    }
    for (const GameMessage& message : outcome.messages) {
        boxes_.show(messageBox(message));
    }
    switch (outcome.request) {
        case Request::None:
            break;
        case Request::ShowResults:
            showResults(outcome.solve);
            break;
        case Request::ShowHelp:
            showHelpWindow();
            break;
        case Request::Quit:
            quit();
            break;
        case Request::HandOverComposition:
            forward(&Game::handOverComposition);
            break;
    }
}

void GameWindow::showResults(const std::optional<Solve>& solve) {
    runRecords_.level = solve ? solve->level : game_.model().ui.level;
    runRecords_.newTime = solve ? solve->seconds : 0;
    openResults(runRecords_, unsavedTimes_, rankingFilePath(), boxes_, this)->exec();
}

void GameWindow::quit() {
    if (!unsavedTimes_.empty()) {
        const QString path = rankingFilePath();
        const SaveResult result =
            unsavedTimes_.save(path, std::nullopt, lockWaitKeepingWindowsPainted());
        if (!result.saved) {
            boxes_.show(saveFailureBox(path, result, false));
        }
    }
    QCoreApplication::exit(0);
}

}  // namespace sorarito
