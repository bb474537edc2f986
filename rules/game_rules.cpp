#include "rules/game_rules.h"

#include <cassert>
#include <string>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/sight.h"
#include "rules/answer_messages.h"
#include "rules/game_clock.h"
#include "rules/text_format.h"

namespace sorarito {

namespace {

// The start button names the level it starts: "開始：初級" and so on.
std::string startCaption(std::int16_t level) {
    return "開始：" + std::string(kLevelNames[static_cast<std::size_t>(level)]);
}

// A readout's text as a number, leading spaces skipped; blank reads as 0.
std::int16_t readoutNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    int number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = 10 * number + (text[i] - '0');
    }
    return static_cast<std::int16_t>(number);
}

std::string clockCaption(std::int32_t seconds) {
    return "Time: " + timeDisplay(seconds);
}

}  // namespace

GameRules::GameRules(RandomSource& random, MonotonicClock& clock, GameWindowShell& shell)
    : random_(random), clock_(clock), shell_(shell) {
    screen_.timerIntervalMs = 0;
    screen_.levelChecked = {true, false, false};
    shared_.level = 0;
    state_.symbols = kSymbolTexts;
    for (auto& levelTimes : shared_.yourBest) {
        levelTimes.fill(kEmptyTime);
    }
    // The palette shows the persons only, every button at its design size:
    // no selection is drawn until a puzzle starts or create mode is entered.
    screen_.kigouFontPoints.fill(kPaletteFontPoints);
    showPaletteRows(0, kPersonCount - 1, true);  // rows 0-4 are the persons
    screen_.kaisiCaption = startCaption(0);
    screen_.jikanCaption = clockCaption(0);
    state_.selected = 1;
    state_.createMode = 0;
    state_.solved = 0;
}

void GameRules::setCellCaption(Cell cell, std::string_view text) {
    screen_.cellCaptions.at(static_cast<std::size_t>(cellIndex(cell))) = text;
}

void GameRules::clearBoardDisplay() {
    for (int i = 0; i < kCellCount; ++i) {
        // While composing, the mirrors stay shown through the publish.
        const Cell cell = cellAt(i);
        if (!isCorner(cell) && (state_.board.at(cell) < kSlashMirror || state_.createMode != 1)) {
            setCellCaption(cell, "");
        }
    }
    // The finishing mark's readouts are never shown, so row 7 is left alone;
    // its button is reset with the others so that it never stays enlarged.
    for (std::int16_t symbol = kPersonA; symbol <= kBackslashMirror; ++symbol) {
        blankReadouts(symbol);
    }
    screen_.kigouFontPoints.fill(kPaletteFontPoints);
}

void GameRules::kaisiClick() {
    if (state_.createMode == 1) {
        return;
    }
    state_.board = generatePuzzle(random_, shared_.level);
    state_.solved = 0;
    clearBoardDisplay();
    for (int i = 0; i < kCellCount; ++i) {
        const CellCode code = state_.board.at(cellAt(i));
        if (isMirror(code)) {
            setCellCaption(cellAt(i), state_.symbols[code]);
        }
    }
    publishPuzzle();
    state_.selected = 1;
    highlightPaletteButton(0);
    startClock();
}

void GameRules::levelClick(std::int16_t level) {
    assert(level >= 0 && level < kLevelCount);
    for (int l = 0; l < kLevelCount; ++l) {
        screen_.levelChecked[static_cast<std::size_t>(l)] = l == level;
    }
    shared_.level = level;
    screen_.kaisiCaption = startCaption(level);
    if (state_.createMode == 0) {
        kaisiClick();
    }
}

void GameRules::publishPuzzle() {
    state_.answer = publish(state_.board);
    for (std::size_t i = 0; i < kViewCount; ++i) {
        const CellCode seen = state_.answer.views[i];
        if (seen != kEmpty) {
            setCellCaption(kViewingCells[i], state_.symbols[seen]);
        }
    }
    state_.board = withoutPersons(state_.board);
}

void GameRules::kigouClick(std::int16_t index) {
    // Only a shown button can be pressed; the hidden ones belong to create mode.
    if (index < 0 || index >= kPaletteSize ||
        !screen_.kigouVisible[static_cast<std::size_t>(index)]) {
        return;
    }
    state_.selected = static_cast<std::int16_t>(index + 1);
    highlightPaletteButton(index);
    if (state_.selected == kFinishMark) {
        finishComposing();
    }
}

void GameRules::boMouseDown(std::int16_t index, std::int16_t button) {
    const Cell cell = cellAt(index);
    if (!isInnerCell(cell)) {
        return;  // the viewing cells do not react to the mouse
    }
    const auto cellX = static_cast<std::int16_t>(cell.x);
    const auto cellY = static_cast<std::int16_t>(cell.y);
    if (state_.createMode != 0) {
        composePress(cellX, cellY, button);
        return;
    }
    // In play mode every mouse button places the selected person.
    if (state_.solved == 1 || state_.board.at(cell) != kEmpty) {
        return;
    }
    moveSelected(cellX, cellY);
}

void GameRules::moveSelected(std::int16_t x, std::int16_t y) {
    const std::int16_t symbol = state_.selected;
    assert(isPerson(symbol) && isInnerCell({x, y}) && state_.board.at({x, y}) == kEmpty);
    const std::int16_t oldX = readoutX(symbol);
    const std::int16_t oldY = readoutY(symbol);
    if (oldX != 0 && oldY != 0) {
        setCellCaption({oldX, oldY}, "");
        state_.board.set({oldX, oldY}, kEmpty);
    }
    setCellCaption({x, y}, state_.symbols[static_cast<std::size_t>(symbol)]);
    writeReadouts(symbol, x, y);
    state_.board.set({x, y}, static_cast<CellCode>(symbol));
}

void GameRules::hyoukaClick() {
    // A composition has no puzzle of its own to be judged against yet.
    if (state_.createMode == 1 || readoutX(kPersonA) == 0 || state_.solved == 1) {
        return;
    }
    const int differing = differingViews(state_.board, state_.answer.views);
    if (differing != 0) {
        shell_.show(mismatchMessage(differing));
        return;
    }
    screen_.timerIntervalMs = 0;
    shared_.newTime = handedOverTime(state_.elapsedSeconds);
    shell_.show(successMessage());
    state_.solved = 1;
    shell_.showResults();
}

void GameRules::itiranClick() {
    shell_.showResults();
}

void GameRules::owariClick() {
    shell_.quit();
}

void GameRules::helpClick() {
    shell_.showHelp();
}

void GameRules::startClock() {
    screen_.timerIntervalMs = kClockIntervalMs;
    state_.startSeconds = wholeSeconds(clock_.secondsNow());
}

void GameRules::timerTick() {
    // A tick that arrives after the clock was stopped keeps the last reading.
    if (screen_.timerIntervalMs == 0) {
        return;
    }
    state_.elapsedSeconds = elapsedSince(state_.startSeconds, clock_.secondsNow());
    screen_.jikanCaption = clockCaption(state_.elapsedSeconds);
}

void GameRules::highlightPaletteButton(int index) {
    screen_.kigouFontPoints.fill(kPaletteFontPoints);
    screen_.kigouFontPoints.at(static_cast<std::size_t>(index)) = kSelectedFontPoints;
}

void GameRules::showPaletteRows(int first, int last, bool visible) {
    for (int row = first; row <= last; ++row) {
        screen_.kigouVisible.at(static_cast<std::size_t>(row)) = visible;
        screen_.readoutVisible.at(static_cast<std::size_t>(row)) = visible;
    }
}

void GameRules::writeReadouts(std::int16_t symbol, std::int16_t x, std::int16_t y) {
    const auto row = static_cast<std::size_t>(symbol - 1);
    screen_.kixCaptions.at(row) = numberText(x);
    screen_.kiyCaptions.at(row) = numberText(y);
}

void GameRules::blankReadouts(std::int16_t symbol) {
    const auto row = static_cast<std::size_t>(symbol - 1);
    screen_.kixCaptions.at(row).clear();
    screen_.kiyCaptions.at(row).clear();
}

std::int16_t GameRules::readoutX(std::int16_t symbol) const {
    return readoutNumber(screen_.kixCaptions.at(static_cast<std::size_t>(symbol - 1)));
}

std::int16_t GameRules::readoutY(std::int16_t symbol) const {
    return readoutNumber(screen_.kiyCaptions.at(static_cast<std::size_t>(symbol - 1)));
}

std::string boardNumberCaption(int i) {
    return i == 0 ? "１" : numberText(i + 1);
}

}  // namespace sorarito
