// "答えを見る": the question, its Cancel, and the answer an OK shows.
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/puzzle.h"
#include "engine/sight.h"
#include "rules/game.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {
namespace {

using ShowAnswer = GameTest;

const std::vector<GameMessage> kQuestion = {GameMessage{ShowAnswerQuestion{}}};

// How many of `placed`'s persons stand in `answer` where `placed` has them.
int kept(const Board& placed, const Board& answer) {
    int same = 0;
    const auto places = personPlaces(placed);
    for (std::size_t i = 0; i < places.size(); ++i) {
        same += places[i] && answer.at(*places[i]) == personAt(i) ? 1 : 0;
    }
    return same;
}

TEST_F(ShowAnswer, CancelChangesNothing) {
    clock.now = 10.0;
    startStandardPuzzle();
    place(kPersonA, 2, 3);
    shell.answersOk = false;
    const WholeGame before = whole();
    game.askToShowAnswer();
    EXPECT_EQ(shell.messages(), kQuestion);
    EXPECT_EQ(whole(), before);
    clock.now = 20.0;
    game.tick();
    EXPECT_EQ(state().round.elapsedSeconds, 10);  // the clock runs on
}

struct RevealCase {
    const char* name;
    std::function<void(GameTest&)> play;  // starts a puzzle and places persons
    int kept;                             // the most placements an answer keeps
    std::vector<Placement> keeps;         // placements every such answer keeps
};

void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowAnswerOk : public GameTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(ShowAnswerOk, EndsTheGameWithTheAnswerThatKeepsMostPlacements) {
    clock.now = 100.0;
    GetParam().play(*this);
    clock.now = 130.0;
    game.tick();
    game.undo();  // something to redo, too
    const WholeGame before = whole();
    game.askToShowAnswer();

    const Board& answer = state().play.board;
    EXPECT_EQ(views(answer), state().round.puzzle.views);
    EXPECT_EQ(withoutPersons(answer), withoutPersons(before.state.play.board));  // the mirrors stay
    EXPECT_EQ(kept(before.state.play.board, answer), GetParam().kept);
    for (const Placement& p : GetParam().keeps) {
        EXPECT_EQ(answer.at({p.x, p.y}), p.code) << p.x << ", " << p.y;
    }
    EXPECT_EQ(state().play.phase, Phase::Solved);
    EXPECT_FALSE(game.screen().clockRunning);
    EXPECT_EQ(state().round.history, BoardHistory{});
    // Only the question was shown: no solve, no results, no ranking.
    EXPECT_EQ(shell.messages(), kQuestion);
    EXPECT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.lastSolve, std::nullopt);
    clock.now = 200.0;
    game.tick();
    EXPECT_EQ(game.screen().clockSeconds, 30);
    // The game is over: presses and checks are refused as after a solve.
    const WholeGame revealed = whole();
    place(kPersonA, 2, 2);
    game.checkAnswer();
    EXPECT_EQ(state().play, revealed.state.play);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowAnswerOk,
    ::testing::Values(RevealCase{"NothingPlaced",
                                 [](GameTest& test) {
                                     test.startStandardPuzzle();
                                     test.place(kPersonA, 2, 3);  // undone before the reveal
                                 },
                                 0,
                                 {}},
                      // Of the standard puzzle's two answers, the one with "Ｄ" in (1, 8).
                      RevealCase{"TheAnswerOfAllPlacements",
                                 [](GameTest& test) {
                                     test.startStandardPuzzle();
                                     test.place(kPersonD, 1, 8);
                                     test.place(kPersonA, 5, 8);
                                     test.place(kPersonB, 2, 2);  // undone before the reveal
                                 },
                                 2,
                                 {{1, 8, kPersonD}, {5, 8, kPersonA}}},
                      // "Ｂ" stands where no answer puts it, and "Ｃ" and "Ｄ" agree with no
                      // answer together: "Ａ" and one of them stay.
                      RevealCase{"AsFewDroppedAsCanBe",
                                 [](GameTest& test) {
                                     test.startPuzzle(kFourAnswersMirrors, kFourAnswersPersons);
                                     test.place(kPersonC, 3, 4);
                                     test.place(kPersonD, 4, 3);
                                     test.place(kPersonB, 5, 5);
                                     test.place(kPersonA, 7, 6);
                                     test.place(kPersonE, 8, 8);  // undone before the reveal
                                 },
                                 2,
                                 {{7, 6, kPersonA}}}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace sorarito::testing
