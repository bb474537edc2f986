#include "engine/difficulty.h"

#include <gtest/gtest.h>

#include "deduction_fixtures.h"
#include "engine/answer_count.h"

namespace sorarito {
namespace {

using test::boardFromPicture;

struct KnownRating {
    const char* name;
    const char* laidOut;
    int answers;
    Rating rating;
};

class KnownRatingTest : public testing::TestWithParam<KnownRating> {};

TEST_P(KnownRatingTest, RatesByTheHardestTechniqueNeeded) {
    const Board laidOut = boardFromPicture(GetParam().laidOut);
    ASSERT_EQ(countAnswers(laidOut, views(laidOut), 100000), GetParam().answers);
    EXPECT_EQ(rateDifficulty(withoutPersons(laidOut), views(laidOut)), GetParam().rating);
    // The persons on the board are not given away.
    EXPECT_EQ(rateDifficulty(laidOut, views(laidOut)), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownRatingTest,
    testing::Values(KnownRating{"OnlyPlacesLeft", R"(
...D..E.
........
........
A./.....
/....../
......B.
.......C
........)",
                                1, Rating{Technique::kOnlyPlaceLeft}},
                    KnownRating{"CrossingLines", test::kCrossingLinesPuzzle, 1,
                                Rating{Technique::kCrossingLines}},
                    KnownRating{"WhatIf", test::kNeedsATrial, 1, Rating{Technique::kWhatIf}},
                    KnownRating{"TwoAnswers", R"(
.A\..E/.
../.../.
../.....
..C.....
........
/......B
.....D..
...\..\.)",
                                2, kMoreThanLogic},
                    KnownRating{"NobodySeenAndTheBoxHidesEveryone", test::kBoxHidingEightCells,
                                8 * 7 * 6 * 5 * 4, kMoreThanLogic}),
    [](const testing::TestParamInfo<KnownRating>& param) { return param.param.name; });

TEST(Difficulty, ViewsWithoutAnAnswerAreMoreThanLogic) {
    Views seen = views(boardFromPicture(test::kDiagonal));
    seen[0] = kPersonA + 4;  // "Ｅ" seen along row 1 too
    EXPECT_EQ(rateDifficulty(Board{}, seen), kMoreThanLogic);
}

}  // namespace
}  // namespace sorarito
