// "答えを見る": the player gives up and is shown an answer.
#include <bit>
#include <optional>

#include "engine/agreeing_answer.h"
#include "engine/puzzle.h"
#include "rules/game.h"

namespace sorarito {

namespace {

// Of the answers to `views`, one that keeps the most of the persons placed
// on `board` where they stand: it tries the sets of placed persons, largest
// first, until an answer agrees with one. None when `views` have no answer.
std::optional<Board> answerKeepingMostPlacements(const Board& board, const Views& views) {
    const auto places = personPlaces(board);
    unsigned placed = 0;  // bit i: the person at index i of places is placed
    for (std::size_t i = 0; i < places.size(); ++i) {
        placed |= places[i] ? 1u << i : 0u;
    }
    for (int size = std::popcount(placed); size >= 0; --size) {
        for (unsigned kept = 0; kept <= placed; ++kept) {
            if ((kept & ~placed) != 0 || std::popcount(kept) != size) {
                continue;
            }
            Board tried = withoutPersons(board);
            for (std::size_t i = 0; i < places.size(); ++i) {
                if ((kept >> i & 1u) != 0) {
                    tried.set(*places[i], personAt(i));
                }
            }
            if (std::optional<Board> answer = findAgreeingAnswer(tried, views)) {
                return answer;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Outcome Game::askToShowAnswer() {
    dismissHint();
    if (state_.play.phase != Phase::Playing) {
        return {};
    }
    return told(ShowAnswerQuestion{}, Request::ShowAnswerOnOk);
}

Outcome Game::showAnswer() {
    dismissHint();
    if (state_.play.phase != Phase::Playing) {
        return {};
    }
    const std::optional<Board> answer =
        answerKeepingMostPlacements(state_.play.board, state_.round.puzzle.views);
    if (!answer) {
        return {};
    }
    state_.play.board = *answer;
    for (const std::optional<Cell>& place : personPlaces(*answer)) {
        state_.play.marks.set(*place, false);  // an answer places all five
    }
    endGame();
    return {};
}

}  // namespace sorarito
