/*
 * Checks how a puzzle is rated by the logic it takes: its hardest technique, the summed weight of
 * its steps and the band that score falls in. A table of puzzles is rated with and without the
 * persons on the board, and the hardest technique must come out the same. Where the logic solve
 * leaves someone unplaced there is no band, which the helper below turns into a value the table
 * can name. The last test goes the other way and draws puzzles for a wanted level and band.
 */
#include "engine/difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "deduction_fixtures.h"
#include "engine/answer_count.h"
#include "engine/deduction.h"
#include "engine/generation.h"

namespace sorarito {
namespace {

using test::boardFromPicture;

// None where the logic solve does not place everyone: more than logic.
constexpr std::optional<Technique> kMoreThanLogic{};

// The hardest technique a solve that places everyone needs.
std::optional<Technique> hardestNeeded(const Difficulty& difficulty) {
    // A stalled solve can still name a hardest technique, as the box of hidden cells does with
    // kNobodySeen, so the band and not `hardest` tells whether everyone was placed.
    return difficulty.band ? difficulty.hardest : kMoreThanLogic;
}

struct KnownHardest {
    const char* name;
    const char* laidOut;
    int answers;
    std::optional<Technique> hardest;
};

class KnownHardestTest : public testing::TestWithParam<KnownHardest> {};

TEST_P(KnownHardestTest, NamesTheHardestTechniqueNeeded) {
    const Board laidOut = boardFromPicture(GetParam().laidOut);
    // The third argument lies well above the largest count in the table, 8 * 7 * 6 * 5 * 4 = 6720:
    // five persons in turn on eight hidden cells.
    ASSERT_EQ(countAnswers(laidOut, views(laidOut), 100000), GetParam().answers);
    EXPECT_EQ(hardestNeeded(assessDifficulty(withoutPersons(laidOut), views(laidOut))),
              GetParam().hardest);
    // The persons on the board are not given away.
    EXPECT_EQ(hardestNeeded(assessDifficulty(laidOut, views(laidOut))), GetParam().hardest);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownHardestTest,
    testing::Values(KnownHardest{"OnlyPlacesLeft", R"(
...D..E.
........
........
A./.....
/....../
......B.
.......C
........)",
                                 1, Technique::kOnlyPlaceLeft},
                    KnownHardest{"CrossingLines", test::kCrossingLinesPuzzle, 1,
                                 Technique::kCrossingLines},
                    KnownHardest{"WhatIf", test::kNeedsATrial, 1, Technique::kWhatIf},
                    KnownHardest{"TwoAnswers", R"(
.A\..E/.
../.../.
../.....
..C.....
........
/......B
.....D..
...\..\.)",
                                 2, kMoreThanLogic},
                    KnownHardest{"NobodySeenAndTheBoxHidesEveryone", test::kBoxHidingEightCells,
                                 8 * 7 * 6 * 5 * 4, kMoreThanLogic}),
    [](const testing::TestParamInfo<KnownHardest>& param) { return param.param.name; });

TEST(Difficulty, ViewsWithoutAnAnswerAreMoreThanLogic) {
    Views seen = views(boardFromPicture(test::kDiagonal));
    seen[0] = kPersonA + 4;  // "Ｅ" seen along row 1 too
    EXPECT_EQ(hardestNeeded(assessDifficulty(Board{}, seen)), kMoreThanLogic);
}

// Each floor is tried together with the score one below it, because a floor belongs to the band it
// opens.
TEST(DifficultyBand, StartsAtItsFloor) {
    const struct {
        int score;
        DifficultyBand band;
    } cases[] = {
        {0, DifficultyBand::kEasy},
        {kBandFloors[1] - 1, DifficultyBand::kEasy},
        {kBandFloors[1], DifficultyBand::kMedium},
        {kBandFloors[2] - 1, DifficultyBand::kMedium},
        {kBandFloors[2], DifficultyBand::kHard},
        {kBandFloors[3] - 1, DifficultyBand::kHard},
        {kBandFloors[3], DifficultyBand::kVeryHard},
        {100000, DifficultyBand::kVeryHard},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bandOfScore(c.score), c.band) << c.score;
    }
}

TEST(DifficultyScore, WeighsHarderTechniquesMore) {
    // Sorted weights may still all be equal, which the second check rules out; with the order
    // known, a first weight above 0 makes them all positive.
    EXPECT_TRUE(std::is_sorted(kStepWeights.begin(), kStepWeights.end()));
    EXPECT_LT(kStepWeights.front(), kStepWeights.back());
    EXPECT_GT(kStepWeights.front(), 0);
}

TEST(DifficultyScore, SumsTheWeightsOfTheLogicSolvesSteps) {
    const Board laidOut = boardFromPicture(test::kNeedsATrial);
    const Difficulty difficulty = assessDifficulty(laidOut, views(laidOut));
    const LogicSolve solved = solve(test::knowledgeOf(test::kNeedsATrial));
    int score = 0;
    int trials = 0;
    for (const Deduction& step : solved.steps) {
        // Technique numbers start at 1 and the weights at index 0, so technique 1 takes
        // kStepWeights[0].
        score += kStepWeights[static_cast<std::size_t>(numberOf(step.technique) - 1)];
        trials += step.technique == Technique::kWhatIf ? 1 : 0;
    }
    EXPECT_EQ(difficulty.score, score);
    EXPECT_EQ(difficulty.steps, static_cast<int>(solved.steps.size()));
    EXPECT_EQ(difficulty.hardest, Technique::kWhatIf);
    // Comparable because kWhatIf is the hardest technique here: hardestSteps counts the steps of
    // the hardest one alone.
    EXPECT_EQ(difficulty.hardestSteps, trials);
    EXPECT_EQ(difficulty.band, bandOfScore(score));
}

TEST(DifficultyScore, HasNoBandWithoutALogicSolve) {
    const Difficulty box = assessDifficulty(boardFromPicture(test::kBoxHidingEightCells), Views{});
    EXPECT_EQ(box.band, std::nullopt);
    EXPECT_EQ(box.hardest, Technique::kNobodySeen);
}

TEST(GenerationByBand, GivesAOneAnswerPuzzleOfTheBandAndLevel) {
    // One seeded source runs through all levels and bands, so each puzzle depends on the draws
    // made before it; another order of the loops gives other puzzles.
    StandardRandom random(29);
    for (int level = 0; level < kLevelCount; ++level) {
        for (const DifficultyBand band : kBands) {
            SCOPED_TRACE(testing::Message()
                         << "level " << level << " band " << static_cast<int>(band));
            ASSERT_TRUE(bandReachable(level, band));
            const BandedPuzzle banded = generatePuzzleInBand(random, level, band);
            ASSERT_TRUE(banded.laidOut);
            EXPECT_GE(banded.tries, 1);
            EXPECT_LE(banded.tries, kMaxBandTries);
            const Board& laidOut = *banded.laidOut;
            EXPECT_EQ(mirrorCount(laidOut), mirrorsForLevel(level));
            EXPECT_EQ(countAnswers(laidOut, views(laidOut), 2), 1);
            EXPECT_EQ(assessDifficulty(laidOut, views(laidOut)).band, band);
        }
    }
}

}  // namespace
}  // namespace sorarito
