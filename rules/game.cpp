#include "rules/game.h"

#include <algorithm>

#include "engine/answer_count.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/sight.h"

namespace sorarito {

Game::Game(RandomSource& random, MonotonicClock& clock) : random_(random), clock_(clock) {}

Outcome Game::startPuzzle() {
    forgetHint();
    if (model_.play.phase == Phase::Composing) {
        return {};
    }
    publishPuzzle(model_.round.onlyPuzzlesWithOneAnswer
                      ? generatePuzzleWithOneAnswer(random_, model_.ui.level)
                      : generatePuzzle(random_, model_.ui.level));
    return {};
}

void Game::publishPuzzle(const Board& laidOut) {
    model_.round.puzzle = publish(laidOut);
    model_.play.board = withoutPersons(laidOut);
    model_.play.marks = {};
    model_.ui.mirrorReadouts = {};
    model_.ui.markMode = false;
    forgetSteps();
    select(buttonOf(kPersonA));
    model_.play.phase = Phase::Playing;
    model_.round.clockStart = wholeSeconds(clock_.secondsNow());
    model_.round.hintUsed = false;
}

Outcome Game::chooseLevel(int level) {
    forgetHint();
    if (level < 0 || level >= kLevelCount) {
        return {};
    }
    model_.ui.level = level;
    return startPuzzle();  // refused while composing
}

bool Game::allPersonsPlaced() const {
    const auto places = personPlaces(model_.play.board);
    return std::all_of(places.begin(), places.end(),
                       [](const std::optional<Cell>& person) { return person.has_value(); });
}

void Game::select(int button) {
    model_.ui.selectedButton = button;
    model_.ui.selectionDrawn = true;
}

Outcome Game::selectSymbol(int paletteIndex) {
    forgetHint();
    // The buttons beyond the persons are shown only while composing.
    const bool shown = paletteIndex >= 0 && paletteIndex < kPaletteSize &&
                       (paletteIndex < kPersonCount || model_.play.phase == Phase::Composing);
    if (!shown) {
        return {};
    }
    select(paletteIndex);
    return paletteIndex == kFinishButton ? finishComposing() : Outcome{};
}

Outcome Game::pressCell(Cell cell, MouseButton button) {
    forgetHint();
    // The next arrow key moves on from where the player last acted.
    if (isInnerCell(cell) || isViewingCell(cell)) {
        model_.ui.cursor = cell;
    }
    model_.ui.cursorShown = false;
    pressBoard(cell, button);
    return {};
}

void Game::pressBoard(Cell cell, MouseButton button) {
    if (!isInnerCell(cell)) {
        return;  // the viewing cells do not react to the mouse
    }
    if (model_.play.phase == Phase::Composing) {
        composePress(cell, button);
        return;
    }
    // In play mode every mouse button places the selected person, but the
    // left one marks while the mark mode is on.
    if (model_.ui.markMode && button == MouseButton::Left) {
        toggleMark(cell);
        return;
    }
    if (model_.play.phase == Phase::Solved || model_.play.board.at(cell) != kEmpty ||
        !isPerson(symbolOf(model_.ui.selectedButton))) {
        return;
    }
    moveSelected(cell);
}

void Game::moveSelected(Cell cell) {
    recordStep();
    const auto button = static_cast<std::size_t>(model_.ui.selectedButton);
    const std::optional<Cell> place = personPlaces(model_.play.board)[button];
    if (place) {
        model_.play.board.set(*place, kEmpty);
    }
    model_.play.board.set(cell, personAt(button));
    model_.play.marks.set(cell, false);  // a person's cell holds no mark
}

Outcome Game::checkAnswer() {
    forgetHint();
    // A composition has no puzzle of its own to be judged against yet.
    if (model_.play.phase == Phase::Composing || model_.play.phase == Phase::Solved ||
        !personPlaces(model_.play.board)[0]) {
        return {};
    }
    const int differing = differingViews(model_.play.board, model_.round.puzzle.views);
    if (differing != 0) {
        return told(AnswerWrong{differing});
    }
    endGame();
    const Solve solve{model_.ui.level, handedOverTime(model_.round.elapsedSeconds)};
    if (model_.round.hintUsed) {
        Outcome unranked = told(Solved{solve.seconds});
        unranked.messages.emplace_back(NotRanked{});
        return unranked;
    }
    Outcome solved = told(Solved{solve.seconds}, Request::ShowResults);
    solved.solve = solve;
    return solved;
}

Outcome Game::showAnswerCount() {
    forgetHint();
    if (model_.play.phase == Phase::Idle) {
        return {};
    }
    Views views = model_.round.puzzle.views;
    if (model_.play.phase == Phase::Composing) {
        // A composition is counted against its own views, once it has them all.
        if (!allPersonsPlaced()) {
            return told(ComposeMissingPerson{});
        }
        views = sorarito::views(model_.play.board);
    }
    const int answers = countAnswers(model_.play.board, views, kAnswerCountLimit);
    if (answers >= kAnswerCountLimit) {
        return told(ManyAnswers{answers});
    }
    AnswerCount counted{answers};
    if (answers == 1) {
        counted.rating = rateDifficulty(model_.play.board, views);
    }
    return told(counted);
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
    model.play.board = restored.board;
    model.play.marks = restored.marks;
    model.ui.mirrorReadouts = restored.mirrorReadouts;
}

}  // namespace

void Game::recordStep() {
    model_.round.history.undoable.push_back(snapshotOf(model_));
    model_.round.history.redoable.clear();
}

void Game::forgetSteps() {
    model_.round.history = {};
}

void Game::endGame() {
    model_.play.phase = Phase::Solved;
    model_.ui.markMode = false;
    forgetSteps();
}

void Game::forgetHint() {
    model_.ui.hint = {};
}

Outcome Game::undo() {
    forgetHint();
    stepThroughHistory(model_, model_.round.history.undoable, model_.round.history.redoable);
    return {};
}

Outcome Game::redo() {
    forgetHint();
    stepThroughHistory(model_, model_.round.history.redoable, model_.round.history.undoable);
    return {};
}

Outcome Game::showKeyList() {
    forgetHint();
    return told(KeyList{});
}

Outcome Game::showResults() {
    forgetHint();
    return requested(Request::ShowResults);  // the lists of the current level
}

Outcome Game::showHelp() {
    forgetHint();
    return requested(Request::ShowHelp);
}

Outcome Game::quit() {
    forgetHint();
    return requested(Request::Quit);
}

Outcome Game::setOnlyPuzzlesWithOneAnswer(bool on) {
    forgetHint();
    model_.round.onlyPuzzlesWithOneAnswer = on;
    return {};
}

Outcome Game::setShowConflicts(bool on) {
    forgetHint();
    model_.ui.showConflicts = on;
    return {};
}

Outcome Game::pointAt(std::optional<Cell> cell) {
    model_.ui.pointed = cell;
    return {};
}

Outcome Game::tick() {
    // A tick that arrives after the clock was stopped keeps the last reading.
    if (model_.play.phase == Phase::Playing) {
        model_.round.elapsedSeconds = elapsedSince(model_.round.clockStart, clock_.secondsNow());
    }
    return {};
}

}  // namespace sorarito
