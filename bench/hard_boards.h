#pragma once

#include <vector>

#include "engine/board.h"
#include "fixtures/board_pictures.h"

namespace sorarito::bench {

// A laid-out puzzle that is hard for the answer counter.
struct HardBoard {
    const char* name;
    Board laidOut;
};

inline std::vector<HardBoard> hardBoards() {
    using fixtures::boardFromPicture;
    // "Ａ" is seen along row 1 and column 1, the others are inside the box.
    Board boxHidingFourPersons = boardFromPicture(fixtures::kBoxHidingEightCells);
    boxHidingFourPersons.set({1, 1}, kPersonA);
    const Cell inside[] = {{4, 3}, {5, 4}, {4, 6}, {5, 6}};
    for (int p = 0; p < 4; ++p) {
        boxHidingFourPersons.set(inside[p], static_cast<CellCode>(kPersonA + 1 + p));
    }
    return {
        {"no mirrors, nobody seen", Board{}},
        {"no mirrors, five persons in one row", boardFromPicture(R"(
........
........
........
........
.ABCDE..
........
........
........)")},
        {"no mirrors, a person hidden in a cross", boardFromPicture(R"(
........
........
....D...
...AEB..
....C...
........
........
........)")},
        {"a box of mirrors hides everyone (6720 answers)",
         boardFromPicture(fixtures::kBoxHidingEightCells)},
        {"a box hides four persons (1680 answers)", boxHidingFourPersons},
        // The boards on which a hill climb found the counter trying most placements.
        {"most placements tried, 100 answers or more", boardFromPicture(R"(
//\//B.\
.../.../
/.\.\//.
/...\/\/
\A../E/\
.\/\.CD/
\....//.
\\/\/..\)")},
        {"most placements tried, fewer answers (99)", boardFromPicture(R"(
..//..\\
/\/.../\
/A...../
\/\E....
\\C\/\/.
/B..//./
\D..../.
.\/\./..)")},
    };
}

}  // namespace sorarito::bench
