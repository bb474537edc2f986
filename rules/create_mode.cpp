// Create mode: the player composes a puzzle by hand and hands it over to be
// solved at the level its number of mirrors gives.
#include <cassert>
#include <string>
#include <utility>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "rules/game_rules.h"

namespace sorarito {

namespace {

constexpr int kSlashRow = kSlashMirror - 1;
constexpr int kBackslashRow = kBackslashMirror - 1;
constexpr int kFinishRow = kFinishMark - 1;

MessageBoxRequest composeMessage(MessageIcon icon, std::string text) {
    return {icon, MessageButtons::Ok, "作成", std::move(text)};
}

// A composition with as many mirrors as a generated puzzle gets its level.
std::int16_t levelForMirrors(std::int16_t mirrors) {
    if (mirrors < mirrorsForLevel(1)) {
        return 0;
    }
    return mirrors < mirrorsForLevel(2) ? 1 : 2;
}

}  // namespace

void GameRules::sakuseiClick() {
    screen_.timerIntervalMs = 0;
    state_.solved = 0;
    state_.board = Board{};
    clearBoardDisplay();
    showPaletteRows(kSlashRow, kBackslashRow, true);
    screen_.kigouVisible[kFinishRow] = true;  // its readouts stay hidden
    state_.selected = 1;
    highlightPaletteButton(0);
    shell_.show(composeMessage(MessageIcon::Question,
                               "アルファベットや鏡をセットしましょう。\r\n"
                               "できたら「終」をクリックしてください。"));
    state_.createMode = 1;
    state_.mirrorCount = 0;
}

void GameRules::composePress(std::int16_t x, std::int16_t y, std::int16_t button) {
    const std::int16_t symbol = state_.selected;
    const Cell cell{x, y};
    const CellCode code = state_.board.at(cell);
    if (button == 1) {
        if (code != kEmpty) {
            return;
        }
        if (isMirror(static_cast<CellCode>(symbol))) {
            setCellCaption(cell, state_.symbols[static_cast<std::size_t>(symbol)]);
            writeReadouts(symbol, x, y);
            state_.board.set(cell, static_cast<CellCode>(symbol));
            ++state_.mirrorCount;
        } else if (isPerson(static_cast<CellCode>(symbol))) {
            moveSelected(x, y);
        }
        // The finishing mark is no symbol of the board: it places nothing.
    } else if (button == 2) {
        // Only mirrors can be taken away, and only while a mirror (or the
        // finishing mark) is selected; the selected symbol's readouts go.
        if (code < kSlashMirror || symbol < kSlashMirror) {
            return;
        }
        state_.board.set(cell, kEmpty);
        setCellCaption(cell, "");
        blankReadouts(symbol);
        --state_.mirrorCount;
    }
}

void GameRules::finishComposing() {
    assert(state_.createMode == 1);
    for (std::int16_t person = kPersonA; person <= kPersonE; ++person) {
        if (readoutX(person) == 0) {
            shell_.show(composeMessage(MessageIcon::Exclamation,
                                       "アルファベットをすべてセットしてください。"));
            return;
        }
    }
    shell_.show(
        composeMessage(MessageIcon::Exclamation, "[OK]をクリックして，誰かに解かせましょう。"));
    showPaletteRows(kSlashRow, kFinishRow, false);
    clearBoardDisplay();  // while still composing, so the mirrors stay shown
    publishPuzzle();
    levelClick(levelForMirrors(state_.mirrorCount));
    startClock();
    state_.selected = 1;
    highlightPaletteButton(0);
    state_.createMode = 0;
}

}  // namespace sorarito
