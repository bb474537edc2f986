// Property tests against every answer that agrees with the persons placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "deduction_fixtures.h"
#include "engine/agreeing_answer.h"
#include "engine/answer_count.h"
#include "engine/deduction.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "fixtures/answer_enumeration.h"

namespace sorarito {
namespace {

// Puzzles with more answers than this are passed over: trying them all
// would take most of the test's time.
constexpr std::size_t kMaxAnswers = 2000;

// What a player has put on the board: persons, and marks on cells said to
// hold nobody.
struct PlayerBoard {
    Board placed;
    CellSet marked = 0;
};

bool agrees(const Board& answer, const PlayerBoard& player) {
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        const CellCode code = player.placed.at(cell);
        if (isPerson(code) ? answer.at(cell) != code
                           : isInnerCell(cell) && contains(player.marked, bitOf(cell)) &&
                                 isPerson(answer.at(cell))) {
            return false;
        }
    }
    return true;
}

// Some of the persons of `answer`, each kept with an even chance, and marks
// on some of its free cells without a person, each with a chance of one in
// four; and, when `moveOne`, one of the persons moved to another free cell,
// where most often no answer has it.
PlayerBoard placementsFrom(const Board& answer, bool moveOne, std::mt19937& random) {
    PlayerBoard player{withoutPersons(answer)};
    Board& placed = player.placed;
    std::vector<Cell> freeCells;
    for (int index = 0; index < kCellCount; ++index) {
        const Cell cell = cellAt(index);
        if (isInnerCell(cell) && answer.at(cell) == kEmpty) {
            freeCells.push_back(cell);
            if (random() % 4 == 0) {
                player.marked |= cellSetOf(cell);
            }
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
    return player;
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

// The cells a lesson shows: nobody stands in those it empties, each person
// it places stands there; what comes before it only rules persons out of
// cells; and it is where a walk from the same knowledge starts.
void expectSoundLesson(const Knowledge& start, const std::vector<Board>& agreeing) {
    const std::optional<Lesson> lesson = nextLesson(start);
    if (!lesson) {
        return;
    }
    expectSound(lesson->groundwork, agreeing, "the lesson's groundwork");
    for (const Deduction& groundwork : lesson->groundwork) {
        for (const Conclusion& conclusion : groundwork.conclusions) {
            EXPECT_EQ(conclusion.kind, Conclusion::Kind::kCannotHold);
        }
    }
    expectSound({lesson->deduction}, agreeing, "the lesson");
    for (const Board& answer : agreeing) {
        forEachCell(lesson->heldByNobody, [&](int bit) {
            EXPECT_FALSE(isPerson(answer.at(cellOfBit(bit))))
                << "the lesson empties " << testing::PrintToString(cellOfBit(bit));
        });
        for (const PersonPlace& place : lesson->placed) {
            EXPECT_EQ(answer.at(place.cell), place.person)
                << "the lesson places someone at " << testing::PrintToString(place.cell);
        }
    }
    EXPECT_TRUE(lesson->heldByNobody != 0 || !lesson->placed.empty());
    const Deduction& first =
        lesson->groundwork.empty() ? lesson->deduction : lesson->groundwork.front();
    const std::optional<Deduction> next = nextDeduction(start);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->technique, first.technique);
    EXPECT_EQ(next->conclusions, first.conclusions);
}

void expectSoundFrom(const PlayerBoard& player, const Views& seen,
                     const std::vector<Board>& agreeing) {
    const Knowledge start(player.placed, seen, player.marked);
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
    expectSoundLesson(start, agreeing);
}

// Calls check(player, views, agreeing) on what a player put on generated
// puzzles of every level: some persons and marks of an answer, and the same
// with one person moved; with every answer that agrees with them.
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
                fixtures::AnswerEnumeration(mirrors, puzzle.views, kMaxAnswers).answers();
            if (!answers) {
                continue;
            }
            ++tried;
            ASSERT_EQ(static_cast<int>(answers->size()),
                      countAnswers(mirrors, puzzle.views, static_cast<int>(kMaxAnswers)));
            const Board& answer = (*answers)[choices() % answers->size()];
            for (const bool moveOne : {false, true}) {
                const PlayerBoard player = placementsFrom(answer, moveOne, choices);
                std::vector<Board> agreeing;
                std::copy_if(answers->begin(), answers->end(), std::back_inserter(agreeing),
                             [&player](const Board& a) { return agrees(a, player); });
                SCOPED_TRACE(testing::Message() << "level " << level << " round " << round
                                                << (moveOne ? ", one person moved" : ""));
                check(player, puzzle.views, agreeing);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
        // Few puzzles have more answers than can be tried.
        EXPECT_GT(tried, puzzlesPerLevel * 9 / 10) << "level " << level;
    }
}

TEST(DeductionSoundness, EveryConclusionHoldsInEveryAnswerThatAgreesWithThePlayersBoard) {
    forPlacementsOnPuzzles(600, expectSoundFrom);
}

TEST(AgreeingAnswer, IsFoundExactlyWhenThereIsOne) {
    forPlacementsOnPuzzles(500, [](const PlayerBoard& player, const Views& seen,
                                   const std::vector<Board>& agreeing) {
        const std::optional<Board> found = findAgreeingAnswer(player.placed, seen, player.marked);
        ASSERT_EQ(found.has_value(), !agreeing.empty());
        if (found) {
            EXPECT_NE(std::find(agreeing.begin(), agreeing.end(), *found), agreeing.end());
        }
    });
}

}  // namespace
}  // namespace sorarito
