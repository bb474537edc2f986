// Property tests against every answer that agrees with the persons placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "answer_enumeration.h"
#include "deduction_fixtures.h"
#include "engine/agreeing_answer.h"
#include "engine/answer_count.h"
#include "engine/deduction.h"
#include "engine/generation.h"
#include "engine/puzzle.h"

namespace sorarito {
namespace {

// Puzzles with more answers than this are passed over: trying them all
// would take most of the test's time.
constexpr std::size_t kMaxAnswers = 2000;

bool agrees(const Board& answer, const Board& placed) {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        if (isPerson(placed.at(cell)) && answer.at(cell) != placed.at(cell)) {
            return false;
        }
    }
    return true;
}

// Some of the persons of `answer`, each kept with an even chance; and, when
// `moveOne`, one of them moved to another free cell, where most often no
// answer has it.
Board placementsFrom(const Board& answer, bool moveOne, std::mt19937& random) {
    Board placed = withoutPersons(answer);
    std::vector<Cell> freeCells;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        if (isInnerCell(cell) && answer.at(cell) == kEmpty) {
            freeCells.push_back(cell);
        }
        if (isPerson(answer.at(cell)) && random() % 2 == 0) {
            placed.set(cell, answer.at(cell));
        }
    }
    if (moveOne) {
        const CellCode person = static_cast<CellCode>(kPersonA + random() % kPersonCount);
        for (int index = 0; index < kCellCount; ++index) {
            if (placed.at(cellAt(index)) == person) {
                placed.set(cellAt(index), kEmpty);
            }
        }
        placed.set(freeCells[random() % freeCells.size()], person);
    }
    return placed;
}

// Every conclusion of `deductions` holds in every answer of `agreeing`.
void expectSound(const std::vector<Deduction>& deductions, const std::vector<Board>& agreeing,
                 const char* where) {
    for (const Deduction& deduction : deductions) {
        for (const Conclusion& conclusion : deduction.conclusions) {
            for (const Board& answer : agreeing) {
                ASSERT_TRUE(test::holdsIn(answer, conclusion))
                    << where << ", technique " << numberOf(deduction.technique) << ": "
                    << testing::PrintToString(conclusion);
            }
        }
    }
}

void expectSoundFrom(const Board& placed, const Views& seen, const std::vector<Board>& agreeing) {
    const Knowledge start(placed, seen);
    for (const Technique technique : kLadder) {
        expectSound(deductionsBy(technique, start), agreeing, "from the placements");
    }
    const LogicSolve solved = solve(start);
    expectSound(solved.steps, agreeing, "along the solve");
    if (solved.outcome == LogicSolve::Outcome::kContradicted) {
        EXPECT_TRUE(agreeing.empty());
    }
    if (solved.outcome == LogicSolve::Outcome::kSolved) {
        EXPECT_EQ(agreeing.size(), 1u);
    }
}

// Calls check(placed, views, agreeing) on placements on generated puzzles of
// every level: some persons of an answer, and the same with one moved; with
// every answer that agrees with them.
template <typename Check>
void forPlacementsOnPuzzles(int puzzlesPerLevel, Check check) {
    std::mt19937 choices(2718);
    for (int level = 0; level < kLevelCount; ++level) {
        StandardRandom random(static_cast<std::uint64_t>(400 + level));
        int tried = 0;
        for (int round = 0; round < puzzlesPerLevel; ++round) {
            const Puzzle puzzle = publish(generatePuzzle(random, level));
            const Board mirrors = withoutPersons(puzzle.board);
            const std::optional<std::vector<Board>> answers =
                test::AnswerEnumeration(mirrors, puzzle.views, kMaxAnswers).answers();
            if (!answers) {
                continue;
            }
            ++tried;
            ASSERT_EQ(static_cast<int>(answers->size()),
                      countAnswers(mirrors, puzzle.views, static_cast<int>(kMaxAnswers)));
            const Board& answer = (*answers)[choices() % answers->size()];
            for (const bool moveOne : {false, true}) {
                const Board placed = placementsFrom(answer, moveOne, choices);
                std::vector<Board> agreeing;
                std::copy_if(answers->begin(), answers->end(), std::back_inserter(agreeing),
                             [&placed](const Board& a) { return agrees(a, placed); });
                SCOPED_TRACE(testing::Message() << "level " << level << " round " << round
                                                << (moveOne ? ", one person moved" : ""));
                check(placed, puzzle.views, agreeing);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
        // Few puzzles have more answers than can be tried.
        EXPECT_GT(tried, puzzlesPerLevel * 9 / 10) << "level " << level;
    }
}

TEST(DeductionSoundness, EveryConclusionHoldsInEveryAnswerThatAgreesWithThePlacements) {
    forPlacementsOnPuzzles(600, expectSoundFrom);
}

TEST(AgreeingAnswer, IsFoundExactlyWhenThereIsOne) {
    forPlacementsOnPuzzles(
        500, [](const Board& placed, const Views& seen, const std::vector<Board>& agreeing) {
            const std::optional<Board> found = findAgreeingAnswer(placed, seen);
            ASSERT_EQ(found.has_value(), !agreeing.empty());
            if (found) {
                EXPECT_NE(std::find(agreeing.begin(), agreeing.end(), *found), agreeing.end());
            }
        });
}

}  // namespace
}  // namespace sorarito
