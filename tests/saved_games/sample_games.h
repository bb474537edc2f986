#pragma once

#include <ostream>

#include "engine/puzzle.h"
#include "rules/game_model.h"
#include "saved_games/game_file_text.h"
#include "tests/rules/game_fixture.h"

namespace sorarito::testing {

// The one-answer puzzle laid out with its answer.
inline Board oneAnswerLayout() {
    Board board;
    for (const std::vector<Placement>* placements : {&kOneAnswerMirrors, &kOneAnswerPersons}) {
        for (const Placement& p : *placements) {
            board.set({p.x, p.y}, p.code);
        }
    }
    return board;
}

// A game in play of the one-answer puzzle: "Ａ" placed, and `stepCount`
// undo steps, each with "Ａ" somewhere else, so that the steps make the file
// as long as wanted.
inline SavedGame gameInPlay(int seconds, int stepCount = 0) {
    const Board laidOut = oneAnswerLayout();
    SavedGame game;
    game.puzzle = publish(laidOut);
    game.board = withoutPersons(laidOut);
    game.board.set({5, 4}, kPersonA);
    game.seconds = seconds;
    game.level = 1;
    for (int i = 0; i < stepCount; ++i) {
        BoardSnapshot step{withoutPersons(laidOut)};
        const Cell cell{1 + i % 8, 1 + i / 8 % 8};
        if (step.board.at(cell) == kEmpty) {
            step.board.set(cell, kPersonA);
        }
        game.history.undoable.push_back(step);
    }
    return game;
}

}  // namespace sorarito::testing

namespace sorarito {

// A fault as a failed expectation shows it.
inline void PrintTo(const GameFileFault& fault, std::ostream* out) {
    *out << "{kind " << static_cast<int>(fault.kind) << ", name \"" << fault.name << "\", list "
         << static_cast<int>(fault.list) << ", step " << fault.step << ", JSON error "
         << static_cast<int>(fault.jsonError) << " at " << fault.byte << ", file failure "
         << static_cast<int>(fault.file.kind) << " errno " << fault.file.systemError << "}";
}

}  // namespace sorarito
