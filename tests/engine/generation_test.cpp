#include "engine/generation.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "board_fixtures.h"
#include "engine/answer_check.h"
#include "engine/sight.h"
#include "recording_display.h"
#include "scripted_random.h"

namespace sorarito {
namespace {

using test::RecordingDisplay;
using test::ScriptedRandom;
using test::stateWith;

using Cell = std::pair<int, int>;

std::map<Cell, CellCode> occupiedCells(const Board& board) {
    std::map<Cell, CellCode> cells;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (board(x, y) != kEmpty) {
                cells[{x, y}] = board(x, y);
            }
        }
    }
    return cells;
}

TEST(Generation, ScriptedDrawsGiveTheirCellsAndCodes) {
    ScriptedRandom random({
        // Mirrors: x, y, then the mirror's code.
        0.0, 0.0, 0.5,       // (1, 1) "＼": exactly 0.5 is the second kind
        0.875, 0.999, 0.49,  // (8, 8) "／"
        0.0, 0.0,            // (1, 1) is taken: draw x and y again
        0.125, 0.3, 0.99,    // (2, 3) "＼"
        // Persons "Ａ" to "Ｅ": x, y each.
        0.3, 0.3,      // (3, 3)
        0.874, 0.124,  // (7, 1)
        0.3, 0.3,      // taken by "Ａ"
        0.999, 0.0,    // (8, 1)
        0.5, 0.625,    // (5, 6)
        0.25, 0.75,    // (3, 7)
    });
    GameState state = stateWith({});
    RecordingDisplay display;

    generatePuzzle(state, display, random, 0);

    EXPECT_EQ(random.used(), 23u);
    const std::map<Cell, CellCode> expected = {
        {{1, 1}, kBackslashMirror},
        {{8, 8}, kSlashMirror},
        {{2, 3}, kBackslashMirror},
        {{3, 3}, 1},
        {{7, 1}, 2},
        {{8, 1}, 3},
        {{5, 6}, 4},
        {{3, 7}, 5},
    };
    EXPECT_EQ(occupiedCells(state.board), expected);
    // Only the mirrors are shown; the persons stay hidden.
    EXPECT_EQ(display.captions[11], "＼");
    EXPECT_EQ(display.captions[88], "／");
    EXPECT_EQ(display.captions[23], "＼");
    EXPECT_EQ(display.captionWrites, 3);
}

TEST(Generation, ErasesThePreviousPuzzleAndItsDisplayFirst) {
    GameState state = stateWith({{4, 4, kSlashMirror}, {0, 3, 2}, {6, 6, 1}});
    state.solved = 1;
    RecordingDisplay display;
    display.captions[44] = "／";
    StandardRandom random(7);

    generatePuzzle(state, display, random, 1);

    EXPECT_EQ(display.clears, 1);
    EXPECT_EQ(state.solved, 0);
    EXPECT_EQ(state.board(0, 3), kEmpty);
    int shownMirrors = 0;
    for (int i = 0; i < 100; ++i) {
        if (!display.captions[i].empty()) {
            ++shownMirrors;
            EXPECT_TRUE(isMirror(state.board(displayX(i), displayY(i)))) << i;
        }
    }
    EXPECT_EQ(shownMirrors, 8);
}

GameState generated(std::int16_t level, unsigned seed, RecordingDisplay& display) {
    StandardRandom random(seed);
    GameState state = stateWith({});
    generatePuzzle(state, display, random, level);
    return state;
}

TEST(Generation, EachLevelHasItsMirrorsAndFivePersonsInTheInnerGrid) {
    for (std::int16_t level = 0; level <= 2; ++level) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            RecordingDisplay display;
            const GameState state = generated(level, seed, display);

            int mirrors = 0;
            std::map<CellCode, int> persons;
            for (const auto& [cell, code] : occupiedCells(state.board)) {
                ASSERT_TRUE(isInnerCell(cell.first, cell.second)) << "level " << level;
                if (isMirror(code)) {
                    ++mirrors;
                } else {
                    ++persons[code];
                }
            }
            ASSERT_EQ(mirrors, 5 * level + 3);
            ASSERT_EQ(persons, (std::map<CellCode, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
        }
    }
}

// A generated puzzle is solved by its own persons: publish it, put them back,
// and all 32 views agree.
TEST(Generation, PublishedPuzzleIsSolvedByItsGeneratedPersons) {
    for (std::int16_t level = 0; level <= 2; ++level) {
        for (unsigned seed = 0; seed < 500; ++seed) {
            RecordingDisplay display;
            GameState state = generated(level, seed, display);
            computeViews(state, display, kPublishMode);

            for (int x = 1; x <= 8; ++x) {
                for (int y = 1; y <= 8; ++y) {
                    ASSERT_FALSE(isPerson(state.board(x, y)));
                    if (isPerson(state.answer(x, y))) {
                        state.board(x, y) = state.answer(x, y);
                    }
                }
            }
            ASSERT_EQ(checkAnswer(state, display), kViewingCellCount)
                << "level " << level << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace sorarito
