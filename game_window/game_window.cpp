#include "game_window/game_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/board.h"
#include "game_window/board_cell.h"
#include "help_window/help_window.h"
#include "records/ranking_location.h"
#include "records/results_window.h"
#include "rules/text_format.h"
#include "window_common/control_look.h"
#include "window_common/japanese_font.h"
#include "window_common/level_names.h"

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
constexpr int kNumberCount = 8;  // row and column numbers 1-8

constexpr qreal kButtonPoints = 10.5;
constexpr qreal kLabelPoints = 13.5;
constexpr qreal kCellPoints = 19.5;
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

// The start button names the level it starts: "開始：初級" and so on.
QString startCaption(int level) {
    return GameWindow::tr("開始：%1").arg(levelName(level));
}

QString clockCaption(int seconds) {
    return GameWindow::tr("Time: %1").arg(text(timeDisplay(seconds)));
}

// Row or column number i + 1 beside the board: "１", " 2" ... " 8".
QString boardNumberCaption(int i) {
    return i == 0 ? QStringLiteral("１") : text(numberText(i + 1));
}

QString readoutText(const std::optional<Cell>& place, int Cell::*coordinate) {
    return place ? text(numberText((*place).*coordinate)) : QString();
}

QString indexed(const char* arrayName, int index) {
    return QString::fromLatin1(arrayName) + QString::number(index);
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
Control* addDesigned(QWidget& client, const QString& name, const QString& caption,
                     const QRect& designTwips, qreal points) {
    auto* control = new Control(caption, &client);
    nameControl(*control, name);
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

template <typename Command>
void GameWindow::forward(Command command) {
    std::invoke(command, game_);
    render();
}

GameWindow::GameWindow(RandomSource& random, MonotonicClock& clock) : game_(random, clock, shell_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ソラリト１a (Tavin)"));
    setFont(japaneseFont(kWindowPoints));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    setBackground(*client_, kWindowGreen);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, [this] { forward(&Game::tick); });

    buildDesignedControls();
    buildMenus();
    buildControlArrays();
    render();
}

QPushButton* GameWindow::addButton(const QString& name, const QString& caption,
                                   const QRect& designTwips) {
    return addDesigned<QPushButton>(*client_, name, caption, designTwips, kButtonPoints);
}

QLabel* GameWindow::addLabel(const QString& name, const QString& caption,
                             const QRect& designTwips) {
    return addDesigned<QLabel>(*client_, name, caption, designTwips, kLabelPoints);
}

void GameWindow::buildDesignedControls() {
    kaisi_ = addButton("kaisi", "開始：初級", {120, 120, 1212, 372});
    hyouka_ = addButton("hyouka", "評価", {1440, 120, 612, 372});
    sakusei_ = addButton("sakusei", "作成", {2160, 120, 612, 372});
    itiran_ = addButton("itiran", "一覧", {2880, 120, 612, 372});
    owari_ = addButton("owari", "終了", {3600, 120, 612, 372});
    connect(kaisi_, &QPushButton::clicked, this, [this] { forward(&Game::startPuzzle); });
    connect(hyouka_, &QPushButton::clicked, this, [this] { forward(&Game::checkAnswer); });
    connect(sakusei_, &QPushButton::clicked, this, [this] { forward(&Game::enterCreateMode); });
    connect(itiran_, &QPushButton::clicked, this, [this] { forward(&Game::showResults); });
    connect(owari_, &QPushButton::clicked, this, [this] { forward(&Game::quit); });

    // Labels whose size follows their text.
    jikan_ = addLabel("jikan", "Time: 0:00:00", {4800, 120, 1560, 276});
    jikan_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackground(*jikan_, kNavy);
    setTextColour(*jikan_, kWhite);
    jikan_->adjustSize();
    for (QLabel* heading : {addLabel("Label1", "横", {5520, 480, 276, 276}),
                            addLabel("Label2", "縦", {6120, 480, 276, 276})}) {
        setBackground(*heading, kWindowGreen);
        heading->adjustSize();
    }

    kigou_[0] = addButton("kigou0", "Ａ", {4800, 840, 492, 372});
    kigou_[0]->setFont(japaneseFont(kPaletteFontPoints));

    kix_[0] = addLabel("kix0", "１", {5400, 840, 492, 372});
    kiy_[0] = addLabel("kiy0", "－１", {6000, 840, 492, 372});
    setBackground(*kix_[0], kMaroon);
    setBackground(*kiy_[0], kNavy);
    for (QLabel* readout : {kix_[0], kiy_[0]}) {
        setTextColour(*readout, kWhite);
        readout->setAlignment(Qt::AlignCenter);
    }

    bo_[0] = addCell(0);
    bo_[0]->setGeometry(pixels(QRect(480, 4320, 372, 372)));
    bo_[0]->setText(QStringLiteral("Ａ"));
    bo_[0]->setFont(japaneseFont(kCellPoints));
    bo_[0]->setAlignment(Qt::AlignCenter);
    setBackground(*bo_[0], kTemplateGrey);
    setTextColour(*bo_[0], kBlack);

    tsu_[0] = addLabel("tsu0", boardNumberCaption(0), {144, 3960, 204, 276});
    ysu_[0] = addLabel("ysu0", boardNumberCaption(0), {984, 4800, 204, 276});
    setBackground(*tsu_[0], kNavy);
    setBackground(*ysu_[0], kMaroon);
    for (QLabel* number : {tsu_[0], ysu_[0]}) {
        setTextColour(*number, kWhite);
        number->setAlignment(Qt::AlignCenter);
        number->adjustSize();
    }
}

void GameWindow::buildMenus() {
    const auto addMenu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                auto command) {
        QAction* item = menu->addAction(caption, this, [this, command] { forward(command); });
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* menu1 = addMenu("menu1", "ゲーム");
    addItem(menu1, "m1a", tr("開始"), &Game::startPuzzle);
    addItem(menu1, "m1b", tr("作成"), &Game::enterCreateMode);
    addSeparator(menu1, "s1");
    addItem(menu1, "m1c", tr("一覧"), &Game::showResults);
    addSeparator(menu1, "s2");
    addItem(menu1, "m1d", tr("終了"), &Game::quit);

    QMenu* menu2 = addMenu("menu2", "レベル");
    const char* const levelNames[] = {"m2a", "m2b", "m2c"};
    for (int level = 0; level < kLevelCount; ++level) {
        levelItems_[level] = addItem(menu2, levelNames[level], levelName(level),
                                     [level](Game& game) { game.chooseLevel(level); });
        levelItems_[level]->setCheckable(true);
    }

    addItem(addMenu("menu3", "評価"), "m3a", tr("答え合わせ"), &Game::checkAnswer);
    addItem(addMenu("menu4", "ヘルプ"), "m4a", tr("説明"), &Game::showHelp);
}

// The load handler's part: readouts blanked before they are copied, the palette
// rows 35 pixels apart, the cell pitch read from the template cell, the
// template blanked and hidden before the cells are copied from it.
void GameWindow::buildControlArrays() {
    kix_[0]->clear();
    kiy_[0]->clear();
    for (int i = 1; i < kPaletteSize; ++i) {
        const int rowOffset = kPaletteRowStep * i;
        kigou_[i] = copyButton(*kigou_[0], indexed("kigou", i));
        kigou_[i]->move(kigou_[0]->x(), kigou_[0]->y() + rowOffset);
        kigou_[i]->setText(symbolText(static_cast<CellCode>(i + 1)));
        kix_[i] = copyLabel(*kix_[0], indexed("kix", i));
        kix_[i]->move(kix_[0]->x(), kix_[0]->y() + rowOffset);
        kiy_[i] = copyLabel(*kiy_[0], indexed("kiy", i));
        kiy_[i]->move(kiy_[0]->x(), kiy_[0]->y() + rowOffset);
    }

    for (int i = 0; i < kPaletteSize; ++i) {
        connect(kigou_[i], &QPushButton::clicked, this,
                [this, i] { forward([i](Game& game) { game.selectSymbol(i); }); });
    }

    const int rowPitch = bo_[0]->height() + kCellGap;
    const int columnPitch = bo_[0]->width() + kCellGap;
    for (int i = 1; i < kNumberCount; ++i) {
        tsu_[i] = copyLabel(*tsu_[0], indexed("tsu", i));
        tsu_[i]->move(tsu_[0]->x(), tsu_[0]->y() - i * rowPitch);
        ysu_[i] = copyLabel(*ysu_[0], indexed("ysu", i));
        ysu_[i]->move(ysu_[0]->x() + i * columnPitch, ysu_[0]->y());
        for (QLabel* number : {tsu_[i], ysu_[i]}) {
            number->setText(boardNumberCaption(i));
            number->adjustSize();
            number->show();
        }
    }

    BoardCell& cellTemplate = *bo_[0];
    cellTemplate.clear();
    cellTemplate.hide();
    for (int index = 0; index < kCellCount; ++index) {
        const Cell place = cellAt(index);
        if (isCorner(place)) {
            continue;
        }
        BoardCell* cell = addCell(index);
        copyLook(cellTemplate, *cell);
        cell->move(cellTemplate.x() + place.x * columnPitch, cellTemplate.y() - place.y * rowPitch);
        setBackground(*cell, isViewingCell(place) ? kViewingCellMagenta : kInnerCellCyan);
        cell->show();
        bo_[index] = cell;
    }
}

QPushButton* GameWindow::copyButton(const QPushButton& element0, const QString& name) {
    auto* copy = new QPushButton(element0.text(), client_);
    nameControl(*copy, name);
    copy->resize(element0.size());
    copy->setFont(element0.font());
    copy->hide();
    return copy;
}

QLabel* GameWindow::copyLabel(const QLabel& element0, const QString& name) {
    auto* copy = new QLabel(client_);
    nameControl(*copy, name);
    copyLook(element0, *copy);
    return copy;
}

BoardCell* GameWindow::addCell(int index) {
    auto* cell = new BoardCell(client_, [this, index](MouseButton button) {
        forward([index, button](Game& game) { game.pressCell(cellAt(index), button); });
    });
    nameControl(*cell, indexed("bo", index));
    return cell;
}

void GameWindow::render() {
    const GameScreen screen = game_.screen();
    for (std::size_t i = 0; i < bo_.size(); ++i) {
        if (bo_[i] != nullptr) {
            bo_[i]->setText(symbolText(screen.cells[i]));
        }
    }
    for (std::size_t i = 0; i < kigou_.size(); ++i) {
        kigou_[i]->setVisible(screen.paletteVisible[i]);
        setFontPoints(*kigou_[i], screen.paletteFontPoints[i]);
        kix_[i]->setText(readoutText(screen.readouts[i], &Cell::x));
        kiy_[i]->setText(readoutText(screen.readouts[i], &Cell::y));
        kix_[i]->setVisible(screen.readoutsVisible[i]);
        kiy_[i]->setVisible(screen.readoutsVisible[i]);
    }
    for (int level = 0; level < kLevelCount; ++level) {
        levelItems_[static_cast<std::size_t>(level)]->setChecked(screen.level == level);
    }
    kaisi_->setText(startCaption(screen.level));
    jikan_->setText(clockCaption(screen.clockSeconds));
    jikan_->adjustSize();

    if (!screen.clockRunning) {
        timer1_->stop();
    } else if (!timer1_->isActive()) {
        timer1_->start(kClockTickMs);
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
        case MessageKind::ComposeHandOver:
            break;
    }
    return request(MessageIcon::Exclamation, tr("作成"),
                   tr("[OK]をクリックして，誰かに解かせましょう。"));
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void GameWindow::Shell::tell(const GameMessage& message) {
    window_.render();
    boxes_.show(messageBox(message));
}

void GameWindow::Shell::showResults() {
    window_.render();
    ResultsWindow results(window_.game_.shared(), rankingFilePath(), boxes_, &window_);
    results.exec();
}

void GameWindow::Shell::showHelp() {
    window_.render();
    showHelpWindow();
}

void GameWindow::Shell::quit() {
    QCoreApplication::exit(0);
}

}  // namespace sorarito
