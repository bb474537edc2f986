#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/board.h"

namespace sorarito::test {

struct Placement {
    int x;
    int y;
    CellCode code;
};

inline Board boardWith(std::initializer_list<Placement> placements) {
    Board board;
    for (const Placement& p : placements) {
        board.set({p.x, p.y}, p.code);
    }
    return board;
}

// The inner grid drawn as eight rows of eight characters, row 8 first:
// "." empty, "/" and "\" the mirrors, "#" the finishing mark, "A" to "E"
// the persons. Line breaks are skipped, so a raw string can draw it.
inline Board boardFromPicture(std::string_view picture) {
    Board board;
    int drawn = 0;
    for (const char symbol : picture) {
        if (symbol == '\n') {
            continue;
        }
        const Cell cell{drawn % 8 + 1, 8 - drawn / 8};
        ++drawn;
        switch (symbol) {
            case '/':
                board.set(cell, kSlashMirror);
                break;
            case '\\':
                board.set(cell, kBackslashMirror);
                break;
            case '#':
                board.set(cell, kFinishMark);
                break;
            case '.':
                break;
            default:
                board.set(cell, static_cast<CellCode>(symbol - 'A' + kPersonA));
        }
    }
    return board;
}

// No line of sight reaches the eight cells inside this box: every line that
// meets its wall is turned twice and sent back the way it came.
constexpr const char* kBoxHidingEightCells = R"(
........
..\/\/..
../..\..
..\../..
../..\..
..\../..
../\/\..
........)";

}  // namespace sorarito::test
