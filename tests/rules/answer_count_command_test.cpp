// The answer count of "答えの数" in every phase, and puzzles with one answer.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/answer_count.h"
#include "engine/board.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/techniques.h"
#include "rules/game.h"
#include "tests/engine/board_fixtures.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using AnswerCount = GameTest;

GameMessage answers(int n) {
    return sorarito::AnswerCount{n};
}

// The hardest technique of the one message `messages` holds, a count of one
// answer weighed; none for any other message.
std::optional<Technique> hardestOfOneAnswer(const std::vector<GameMessage>& messages) {
    const auto* counted =
        messages.size() == 1 ? std::get_if<sorarito::AnswerCount>(&messages[0]) : nullptr;
    if (counted == nullptr || counted->answers != 1 || !counted->difficulty) {
        return std::nullopt;
    }
    return counted->difficulty->hardest;
}

TEST_F(AnswerCount, DoesNothingInIdle) {
    place(kPersonA, 2, 2);
    game.showAnswerCount();
    EXPECT_TRUE(shell.calls.empty());
}

// The standard puzzle has two answers: "Ｄ" at (1, 5) or at (1, 8). With more
// than one answer the message rates nothing.
TEST_F(AnswerCount, CountsThePublishedViewsWhilePlayingAndOnceSolved) {
    startStandardPuzzle();
    place(kPersonD, 2, 2);  // the player's persons do not count
    game.showAnswerCount();
    solveStandardPuzzle();
    game.showAnswerCount();
    EXPECT_EQ(shell.messages().front(), answers(2));
    EXPECT_EQ(shell.messages().back(), answers(2));
}

TEST_F(AnswerCount, CountsAndRatesAPuzzleWithOneAnswer) {
    startPuzzle(kOneAnswerMirrors, kOneAnswerPersons);
    const WholeGame before = whole();
    game.showAnswerCount();
    EXPECT_EQ(hardestOfOneAnswer(shell.messages()), Technique::kOnlyPlaceLeft);
    EXPECT_EQ(whole(), before);  // counting changes nothing
}

TEST_F(AnswerCount, RatesByTheHardestTechniqueTheLogicSolveNeeds) {
    startPicture(fixtures::kNeedsATrial);
    place(kPersonA, 2, 2);  // the player's persons give nothing away
    game.showAnswerCount();
    EXPECT_EQ(hardestOfOneAnswer(shell.messages()), Technique::kWhatIf);
}

TEST_F(AnswerCount, WhileComposingRefusesAMissingPersonAsTheFinishDoes) {
    game.enterCreateMode();
    placeAll({kPuzzlePersons.begin(), kPuzzlePersons.end() - 1});
    const WholeGame before = whole();
    game.showAnswerCount();
    EXPECT_EQ(shell.messages().back(), GameMessage{ComposeMissingPerson{}});
    EXPECT_EQ(whole(), before);
}

TEST_F(AnswerCount, WhileComposingCountsTheCompositionsOwnViews) {
    game.enterCreateMode();
    placeAll(kOneAnswerMirrors);
    placeAll(kOneAnswerPersons);
    game.showAnswerCount();
    EXPECT_EQ(hardestOfOneAnswer({shell.messages().back()}), Technique::kOnlyPlaceLeft);
    EXPECT_EQ(state().play.phase, Phase::Composing);
}

// Five persons hidden in a box that no line of sight enters: 8·7·6·5·4 answers.
TEST_F(AnswerCount, StopsAtOneHundred) {
    game.enterCreateMode();
    const Board box = test::boardFromPicture(test::kBoxHidingEightCells);
    for (int i = 0; i < kCellCount; ++i) {
        if (const CellCode mirror = box.at(cellAt(i)); mirror != kEmpty) {
            place(mirror, cellAt(i).x, cellAt(i).y);
        }
    }
    placeAll({{4, 6, 1}, {5, 6, 2}, {4, 5, 3}, {5, 5, 4}, {4, 4, 5}});
    game.showAnswerCount();
    EXPECT_EQ(shell.messages().back(), GameMessage{ManyAnswers{100}});
}

struct OneAnswerCase {
    bool onlyOneAnswer;
    std::vector<Placement> publishedMirrors;
};

void PrintTo(const OneAnswerCase& c, std::ostream* os) {
    *os << (c.onlyOneAnswer ? "on" : "off");
}

class OneAnswerOption : public GameTest, public ::testing::WithParamInterface<OneAnswerCase> {};

// The draws lay out the standard puzzle, with two answers, and then one with
// a single answer; the option takes the second, and only with it on.
TEST_P(OneAnswerOption, ChoosesWhichPuzzleTheStartPublishes) {
    EXPECT_FALSE(game.state().options.onlyPuzzlesWithOneAnswer);  // off by default
    game.setOnlyPuzzlesWithOneAnswer(GetParam().onlyOneAnswer);
    random.draws = drawsFor(kPuzzleMirrors, kPuzzlePersons);
    const std::deque<double> second = drawsFor(kOneAnswerMirrors, kOneAnswerPersons);
    random.draws.insert(random.draws.end(), second.begin(), second.end());

    game.startPuzzle();
    for (const Placement& mirror : GetParam().publishedMirrors) {
        EXPECT_EQ(onBoard(mirror.x, mirror.y), mirror.code);
    }
    EXPECT_EQ(random.draws.empty(), GetParam().onlyOneAnswer);
    EXPECT_EQ(mirrorCount(state().play.board), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneAnswerOption,
                         ::testing::Values(OneAnswerCase{false, kPuzzleMirrors},
                                           OneAnswerCase{true, kOneAnswerMirrors}));

// With a band chosen, every start at every level publishes a one-answer
// puzzle whose logic solve falls in it; the choice starts nothing itself.
TEST(DifficultyBands, EachStartFallsInTheChosenBand) {
    StandardRandom random(2027);
    ScriptedClock clock;
    FakeShell shell;
    PresentedGame game(random, clock, shell);
    for (const DifficultyBand band : kBands) {
        game.chooseBand(band);
        EXPECT_EQ(game.state().options.band, band);
        for (int level = 0; level < kLevelCount; ++level) {
            game.chooseLevel(level);
            const Board& mirrors = game.state().play.board;
            const Views& views = game.state().round.puzzle.views;
            EXPECT_EQ(countAnswers(mirrors, views, 2), 1);
            EXPECT_EQ(assessDifficulty(mirrors, views).band, band) << "level " << level;
        }
    }
    game.chooseBand(std::nullopt);
    EXPECT_EQ(game.state().options.band, std::nullopt);
    EXPECT_EQ(game.screen().band, std::nullopt);
}

TEST_F(AnswerCount, ChoosingABandStartsNothingAndKeepsThePuzzle) {
    startStandardPuzzle();
    const WholeGame before = whole();
    game.chooseBand(DifficultyBand::kHard);
    EXPECT_EQ(state().play, before.state.play);
    EXPECT_EQ(state().round.puzzle, before.state.round.puzzle);
    EXPECT_EQ(game.screen().band, DifficultyBand::kHard);
    EXPECT_TRUE(shell.calls.empty());
}

}  // namespace
}  // namespace sorarito::testing
