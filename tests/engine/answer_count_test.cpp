#include "engine/answer_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "board_fixtures.h"
#include "engine/generation.h"
#include "engine/puzzle.h"

namespace sorarito {
namespace {

using test::boardFromPicture;
using test::kBoxHidingEightCells;

// The box with persons in the four corners of the grid, each seen along its
// row and its column, and "Ｅ" inside.
constexpr const char* kBoxHidingE = R"(
C......B
..\/\/..
../..\..
..\E./..
../..\..
..\../..
../\/\..
A......D)";

struct KnownCount {
    const char* name;
    const char* laidOut;  // the puzzle with one of its answers
    int answers;
};

class KnownCountTest : public testing::TestWithParam<KnownCount> {};

TEST_P(KnownCountTest, CountsEveryAnswer) {
    const Board laidOut = boardFromPicture(GetParam().laidOut);
    EXPECT_EQ(countAnswers(withoutPersons(laidOut), views(laidOut), 100000), GetParam().answers);
}

TEST_P(KnownCountTest, FindsAnAnswerWhereThereIsOne) {
    const Board laidOut = boardFromPicture(GetParam().laidOut);
    const std::optional<Board> answer = findAnswer(withoutPersons(laidOut), views(laidOut));
    ASSERT_EQ(answer.has_value(), GetParam().answers > 0);
    if (answer) {
        EXPECT_EQ(withoutPersons(*answer), withoutPersons(laidOut));
        EXPECT_EQ(views(*answer), views(laidOut));
        for (CellCode person = kPersonA; person <= kPersonE; ++person) {
            EXPECT_EQ(std::count(answer->cells().begin(), answer->cells().end(), person), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KnownCountTest,
    testing::Values(
        // Each person is seen along its row and its column, which cross once.
        KnownCount{"NoMirrorsPersonsOnTheDiagonal", R"(
........
........
........
....E...
...D....
..C.....
.B......
A.......)",
                   1},
        // Every inner cell lies on some line, and every line sees nobody.
        KnownCount{"NoMirrorsNobodySeen", "", 0},
        // "Ｅ" is seen from nowhere, and the middle of the cross is the only
        // cell where every line meets another person first.
        KnownCount{"NoMirrorsPersonHiddenFromEveryViewingCell", R"(
........
........
....D...
...AEB..
....C...
........
........
........)",
                   1},
        KnownCount{"OnePersonHiddenInTheBox", kBoxHidingE, 8},
        KnownCount{"TwoPersonsHiddenInTheBox", R"(
C......B
..\/\/..
../..\..
..\ED/..
../..\..
..\../..
../\/\..
A.......)",
                   8 * 7},
        // Any five of the eight hidden cells, in any order.
        KnownCount{"NobodySeenAndTheBoxHidesEveryone", kBoxHidingEightCells, 8 * 7 * 6 * 5 * 4}),
    [](const testing::TestParamInfo<KnownCount>& param) { return param.param.name; });

TEST(AnswerCount, StopsAtTheLimit) {
    const Board box = boardFromPicture(kBoxHidingEightCells);
    const int answers = 8 * 7 * 6 * 5 * 4;
    const struct {
        int limit;
        int expected;
    } cases[] = {{1, 1}, {2, 2}, {100, 100}, {answers, answers}, {answers + 1, answers},
                 {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(countAnswers(box, Views{}, c.limit), c.expected) << "limit " << c.limit;
    }
}

// Inside the box, where the answers are, a person or an unknown code on the
// board of mirrors leaves its cell free.
TEST(AnswerCount, IgnoresPersonsAndUnknownCodesOnTheBoardOfMirrors) {
    const Board laidOut = boardFromPicture(kBoxHidingE);
    Board cluttered = laidOut;
    cluttered.set({4, 4}, kPersonA);
    cluttered.set({5, 5}, 99);
    EXPECT_EQ(countAnswers(cluttered, views(laidOut), 1000), 8);
}

TEST(AnswerCount, AViewOfNoPersonHasNoAnswer) {
    const Board laidOut = boardFromPicture(kBoxHidingE);
    for (const CellCode code : {kSlashMirror, kBackslashMirror, CellCode{200}}) {
        Views seen = views(laidOut);
        seen[0] = code;
        EXPECT_EQ(countAnswers(laidOut, seen, 1000), 0) << int(code);
    }
}

// Every placement of the five persons on the free cells of `mirrors`, counted
// by the views it gives.
void placeFrom(Board& board, const std::vector<Cell>& free, CellCode person,
               std::map<Views, int>& answers) {
    if (person > kPersonE) {
        ++answers[views(board)];
        return;
    }
    for (const Cell cell : free) {
        if (board.at(cell) == kEmpty) {
            board.set(cell, person);
            placeFrom(board, free, static_cast<CellCode>(person + 1), answers);
            board.set(cell, kEmpty);
        }
    }
}

std::map<Views, int> answersByViews(const Board& mirrors, const std::vector<Cell>& free) {
    Board board = mirrors;
    std::map<Views, int> answers;
    placeFrom(board, free, kPersonA, answers);
    return answers;
}

// Boards with a few free cells among mirrors, so that
// every placement can be tried: the counter agrees with trying them all, for
// the views of every placement and for views close to them.
TEST(AnswerCount, AgreesWithTryingEveryPlacement) {
    std::mt19937 random(20261222);
    for (int round = 0; round < 24; ++round) {
        const int freeCount = 6 + round % 6;
        std::vector<Cell> inner;
        for (int i = 0; i < kCellCount; ++i) {
            if (isInnerCell(cellAt(i))) {
                inner.push_back(cellAt(i));
            }
        }
        std::shuffle(inner.begin(), inner.end(), random);
        const std::vector<Cell> free(inner.begin(), inner.begin() + freeCount);
        Board mirrors;
        std::bernoulli_distribution slash(0.5);
        for (auto cell = inner.begin() + freeCount; cell != inner.end(); ++cell) {
            mirrors.set(*cell, slash(random) ? kSlashMirror : kBackslashMirror);
        }

        const std::map<Views, int> answers = answersByViews(mirrors, free);
        const auto expected = [&answers](const Views& v) {
            const auto found = answers.find(v);
            return found == answers.end() ? 0 : found->second;
        };
        // Every views of a placement where the placements are few; a sample
        // spread over them where they are many.
        const std::size_t stride = answers.size() / 400 + 1;
        std::size_t n = 0;
        std::uniform_int_distribution<std::size_t> anyView(0, kViewCount - 1);
        std::uniform_int_distribution<int> anyCode(kEmpty, kPersonE);
        for (const auto& [seen, count] : answers) {
            if (n++ % stride != 0) {
                continue;
            }
            ASSERT_EQ(countAnswers(mirrors, seen, 1000000), count) << "round " << round;
            Views changed = seen;
            changed[anyView(random)] = static_cast<CellCode>(anyCode(random));
            ASSERT_EQ(countAnswers(mirrors, changed, 1000000), expected(changed))
                << "round " << round;
        }
    }
}

TEST(AnswerCount, AGeneratedPuzzleHasItsOwnPersonsAmongItsAnswers) {
    for (int level = 0; level < kLevelCount; ++level) {
        StandardRandom random(static_cast<std::uint64_t>(level) + 77);
        for (int round = 0; round < 300; ++round) {
            const Puzzle puzzle = publish(generatePuzzle(random, level));
            ASSERT_GE(countAnswers(withoutPersons(puzzle.board), puzzle.views, 100), 1)
                << "level " << level << " round " << round;
        }
    }
}

}  // namespace
}  // namespace sorarito
