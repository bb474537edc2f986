#include "rules/game.h"

#include <algorithm>

#include "engine/answer_count.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/sight.h"

namespace sorarito {

Game::Game(RandomSource& random, MonotonicClock& clock) : random_(random), clock_(clock) {}

Outcome Game::startPuzzle() {
    if (model_.phase == Phase::Composing) {
        return {};
    }
    publishPuzzle(onlyPuzzlesWithOneAnswer_ ? generatePuzzleWithOneAnswer(random_, model_.level)
                                            : generatePuzzle(random_, model_.level));
    return {};
}

void Game::publishPuzzle(const Board& laidOut) {
    model_.puzzle = publish(laidOut);
    model_.board = withoutPersons(laidOut);
    model_.persons = {};
    model_.mirrorReadouts = {};
    forgetSteps();
    select(kPersonA);
    model_.phase = Phase::Playing;
    model_.clockStart = wholeSeconds(clock_.secondsNow());
}

Outcome Game::chooseLevel(int level) {
    if (level < 0 || level >= kLevelCount) {
        return {};
    }
    model_.level = level;
    return startPuzzle();  // refused while composing
}

bool Game::allPersonsPlaced() const {
    return std::all_of(model_.persons.begin(), model_.persons.end(),
                       [](const std::optional<Cell>& person) { return person.has_value(); });
}

void Game::select(CellCode symbol) {
    model_.selected = symbol;
    model_.selectionDrawn = true;
}

Outcome Game::selectSymbol(int paletteIndex) {
    // The buttons beyond the persons are shown only while composing.
    const bool shown = paletteIndex >= 0 && paletteIndex < kPaletteSize &&
                       (paletteIndex < kPersonCount || model_.phase == Phase::Composing);
    if (!shown) {
        return {};
    }
    select(static_cast<CellCode>(paletteIndex + 1));
    return model_.selected == kFinishMark ? finishComposing() : Outcome{};
}

Outcome Game::pressCell(Cell cell, MouseButton button) {
    model_.cursorShown = false;
    pressBoard(cell, button);
    return {};
}

void Game::pressBoard(Cell cell, MouseButton button) {
    if (!isInnerCell(cell)) {
        return;  // the viewing cells do not react to the mouse
    }
    if (model_.phase == Phase::Composing) {
        composePress(cell, button);
        return;
    }
    // In play mode every mouse button places the selected person.
    if (model_.phase == Phase::Solved || model_.board.at(cell) != kEmpty ||
        !isPerson(model_.selected)) {
        return;
    }
    moveSelected(cell);
}

void Game::moveSelected(Cell cell) {
    recordStep();
    std::optional<Cell>& place = model_.persons[static_cast<std::size_t>(model_.selected - 1)];
    if (place) {
        model_.board.set(*place, kEmpty);
    }
    model_.board.set(cell, model_.selected);
    place = cell;
}

Outcome Game::checkAnswer() {
    // A composition has no puzzle of its own to be judged against yet.
    if (model_.phase == Phase::Composing || model_.phase == Phase::Solved || !model_.persons[0]) {
        return {};
    }
    const int differing = differingViews(model_.board, model_.puzzle.views);
    if (differing != 0) {
        return told({MessageKind::AnswerWrong, differing});
    }
    model_.phase = Phase::Solved;
    forgetSteps();
    const Solve solve{model_.level, handedOverTime(elapsedSeconds_)};
    Outcome solved = told({MessageKind::Solved, solve.seconds}, Request::ShowResults);
    solved.solve = solve;
    return solved;
}

Outcome Game::showAnswerCount() {
    if (model_.phase == Phase::Idle) {
        return {};
    }
    Views views = model_.puzzle.views;
    if (model_.phase == Phase::Composing) {
        // A composition is counted against its own views, once it has them all.
        if (!allPersonsPlaced()) {
            return told({MessageKind::ComposeMissingPerson});
        }
        views = sorarito::views(model_.board);
    }
    const int answers = countAnswers(model_.board, views, kAnswerCountLimit);
    return told(answers < kAnswerCountLimit ? GameMessage{MessageKind::AnswerCount, answers}
                                            : GameMessage{MessageKind::ManyAnswers, answers});
}

namespace {

// Puts `from`'s latest board on the model and keeps the model's board on `to`.
void stepThroughHistory(GameModel& model, std::vector<BoardSnapshot>& from,
                        std::vector<BoardSnapshot>& to) {
    if (from.empty()) {
        return;
    }
    to.push_back(snapshotOf(model));
    const BoardSnapshot restored = from.back();
    from.pop_back();
    model.board = restored.board;
    model.persons = restored.persons;
    model.mirrorReadouts = restored.mirrorReadouts;
}

}  // namespace

void Game::recordStep() {
    model_.history.undoable.push_back(snapshotOf(model_));
    model_.history.redoable.clear();
}

void Game::forgetSteps() {
    model_.history = {};
}

Outcome Game::undo() {
    stepThroughHistory(model_, model_.history.undoable, model_.history.redoable);
    return {};
}

Outcome Game::redo() {
    stepThroughHistory(model_, model_.history.redoable, model_.history.undoable);
    return {};
}

Outcome Game::showKeyList() {
    return told({MessageKind::KeyList});
}

Outcome Game::showResults() {
    return requested(Request::ShowResults);  // the lists of the current level
}

Outcome Game::showHelp() {
    return requested(Request::ShowHelp);
}

Outcome Game::quit() {
    return requested(Request::Quit);
}

Outcome Game::tick() {
    // A tick that arrives after the clock was stopped keeps the last reading.
    if (model_.phase == Phase::Playing) {
        elapsedSeconds_ = elapsedSince(model_.clockStart, clock_.secondsNow());
    }
    return {};
}

}  // namespace sorarito
