#pragma once

#include <ostream>
#include <vector>

#include "board_fixtures.h"
#include "engine/knowledge.h"
#include "engine/puzzle.h"
#include "engine/techniques.h"

namespace sorarito {

inline void PrintTo(const Conclusion& conclusion, std::ostream* out) {
    const char* kinds[] = {"holds nobody", "holds", "cannot hold"};
    *out << "(" << conclusion.cell.x << ", " << conclusion.cell.y << ") "
         << kinds[static_cast<int>(conclusion.kind)];
    if (conclusion.kind != Conclusion::Kind::kHoldsNobody) {
        *out << " " << static_cast<char>('A' + conclusion.person - kPersonA);
    }
}

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

namespace test {

// Five persons on the diagonal, no mirrors: each is seen along its row and
// its column from both ends, and rows and columns 6 to 8 see nobody.
constexpr const char* kDiagonal = R"(
........
........
........
....E...
...D....
..C.....
.B......
A.......)";

// "Ｅ" in the middle of a cross of the others is seen from nowhere.
constexpr const char* kCross = R"(
........
........
....D...
...AEB..
....C...
........
........
........)";

// "Ｅ" is seen from the top of column 5 only.
constexpr const char* kSeenOnce = R"(
........
........
........
...AEB..
....C...
........
........
D.......)";

// The knowledge of the puzzle laid out in `picture` from its mirrors and its
// views, with the persons at `placed` already placed.
inline Knowledge knowledgeOf(const char* picture, const std::vector<Cell>& placed = {}) {
    const Board laidOut = boardFromPicture(picture);
    Board board = withoutPersons(laidOut);
    for (const Cell cell : placed) {
        board.set(cell, laidOut.at(cell));
    }
    return Knowledge(board, views(laidOut));
}

inline CellCode person(char letter) {
    return static_cast<CellCode>(kPersonA + (letter - 'A'));
}
inline Conclusion holdsNobody(int x, int y) {
    return {Conclusion::Kind::kHoldsNobody, {x, y}};
}
inline Conclusion holds(int x, int y, char letter) {
    return {Conclusion::Kind::kHoldsPerson, {x, y}, person(letter)};
}
inline Conclusion cannotHold(int x, int y, char letter) {
    return {Conclusion::Kind::kCannotHold, {x, y}, person(letter)};
}

inline bool holdsIn(const Board& answer, const Conclusion& conclusion) {
    const CellCode code = answer.at(conclusion.cell);
    switch (conclusion.kind) {
        case Conclusion::Kind::kHoldsNobody:
            return !isPerson(code);
        case Conclusion::Kind::kHoldsPerson:
            return code == conclusion.person;
        case Conclusion::Kind::kCannotHold:
            return code != conclusion.person;
    }
    return false;
}

inline std::vector<Conclusion> conclusionsOf(const std::vector<Deduction>& deductions) {
    std::vector<Conclusion> conclusions;
    for (const Deduction& deduction : deductions) {
        conclusions.insert(conclusions.end(), deduction.conclusions.begin(),
                           deduction.conclusions.end());
    }
    return conclusions;
}

inline void applyAll(Knowledge& knowledge, const std::vector<Conclusion>& conclusions) {
    for (const Conclusion& conclusion : conclusions) {
        knowledge.apply(conclusion);
    }
}

}  // namespace test
}  // namespace sorarito
