/*
 * Runs the rounds of the puzzle: command methods change the shared state_ and looks_ and answer
 * with an Outcome, which carries messages and any follow-up request. The phase decides what a
 * command may do, and one that does not fit it gives an empty Outcome. A new puzzle, generated or
 * composed, goes through publishPuzzle(), which resets the board, the steps and the clock. Undo
 * and redo walk the current game's steps and, once these run out, move between the games kept in
 * state_.leftGames.
 */
#include "rules/game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/answer_count.h"
#include "engine/difficulty.h"
#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/sight.h"

namespace sorarito {

Game::Game(RandomSource& random, MonotonicClock& clock) : random_(random), clock_(clock) {}

Outcome Game::startPuzzle() {
    return chooseLevel(state_.options.level);  // a start at the level as it is
}

Outcome Game::startPuzzleOfTheDay(const CalendarDate& date) {
    dismissHint();
    if (state_.play.phase == Phase::Composing) {
        return {};
    }
    leaveGame();
    const GameOptions& options = state_.options;
    // No band is 0 and a band is its value plus 1, so a band with the value 0 is not mixed up with
    // none.
    const int band = options.band ? static_cast<int>(*options.band) + 1 : 0;
    StandardRandom dayRandom(puzzleOfTheDaySeed(date, options.level, band));
    // Asks for one answer whatever the player's option says, so the option does not change the
    // day's puzzle. Drawing from the seeded source leaves random_ where it was.
    publishPuzzle(layOutPuzzle(dayRandom, true));
    Outcome outcome;
    outcome.puzzleStarted = true;
    return outcome;
}

// Overwrites the board, steps and clock of the round, so a caller that abandons a game calls
// leaveGame() first. The puzzle is published from the full layout; only the player's board loses
// the persons.
void Game::publishPuzzle(const Board& laidOut) {
    state_.round.puzzle = publish(laidOut);
    state_.play.board = withoutPersons(laidOut);
    state_.play.marks = {};
    state_.play.mirrorReadouts = {};
    state_.play.markMode = false;
    forgetSteps();
    select(buttonOf(kPersonA));
    state_.play.phase = Phase::Playing;
    state_.round.clockStart = wholeSeconds(clock_.secondsNow());
    state_.round.hintUsed = false;
    looks_.ladder = {};
}

Outcome Game::chooseLevel(int level) {
    dismissHint();
    if (level < 0 || level >= kLevelCount) {
        return {};
    }
    if (state_.play.phase == Phase::Composing) {
        state_.options.level = level;  // a composition takes the level, but no start
        return {};
    }
    leaveGame();
    state_.options.level = level;
    publishPuzzle(layOutPuzzle(random_, state_.options.onlyPuzzlesWithOneAnswer));
    Outcome outcome;
    outcome.puzzleStarted = true;
    return outcome;
}

Board Game::layOutPuzzle(RandomSource& random, bool oneAnswer) {
    const GameOptions& options = state_.options;
    // A chosen band outranks oneAnswer: both ways out of this branch ignore it.
    if (options.band) {
        // A band the generator misses within its tries, rare as a reachable
        // band is, still gives a puzzle with one answer.
        if (const BandedPuzzle found = generatePuzzleInBand(random, options.level, *options.band);
            found.laidOut) {
            return *found.laidOut;
        }
        return generatePuzzleWithOneAnswer(random, options.level);
    }
    return oneAnswer ? generatePuzzleWithOneAnswer(random, options.level)
                     : generatePuzzle(random, options.level);
}

std::vector<Cell> Game::lineOfSight(Cell viewingCell) const {
    return sightPathToFirstPerson(state_.play.board, viewingCell);
}

bool Game::allPersonsPlaced() const {
    const auto places = personPlaces(state_.play.board);
    return std::all_of(places.begin(), places.end(),
                       [](const std::optional<Cell>& person) { return person.has_value(); });
}

void Game::select(int button) {
    looks_.selectedButton = button;
    looks_.selectionDrawn = true;
}

Outcome Game::selectSymbol(int paletteIndex) {
    dismissHint();
    // The buttons beyond the persons are shown only while composing.
    const bool shown = paletteIndex >= 0 && paletteIndex < kPaletteSize &&
                       (paletteIndex < kPersonCount || state_.play.phase == Phase::Composing);
    if (!shown) {
        return {};
    }
    select(paletteIndex);
    return paletteIndex == kFinishButton ? finishComposing() : Outcome{};
}

Outcome Game::pressCell(Cell cell, MouseButton button) {
    dismissHint();
    // The next arrow key moves on from where the player last acted.
    if (isInnerCell(cell) || isViewingCell(cell)) {
        looks_.cursor = cell;
    }
    looks_.cursorShown = false;
    pressBoard(cell, button);
    return {};
}

void Game::pressBoard(Cell cell, MouseButton button) {
    if (!isInnerCell(cell)) {
        return;  // the viewing cells do not react to the mouse
    }
    if (state_.play.phase == Phase::Composing) {
        composePress(cell, button);
        return;
    }
    // In play mode every mouse button places the selected person, but the
    // left one marks while the mark mode is on.
    if (state_.play.markMode && button == MouseButton::Left) {
        toggleMark(cell);
        return;
    }
    if (state_.play.phase == Phase::Solved || state_.play.board.at(cell) != kEmpty ||
        !isPerson(symbolOf(looks_.selectedButton))) {
        return;
    }
    moveSelected(cell);
}

void Game::moveSelected(Cell cell) {
    // The snapshot has to come before the first change, or undo would bring back a half-made move.
    recordStep();
    const auto button = static_cast<std::size_t>(looks_.selectedButton);
    // The person buttons come first in the palette, so the button's number also indexes the
    // persons. Clearing the old cell keeps the person from standing in two places.
    const std::optional<Cell> place = personPlaces(state_.play.board)[button];
    if (place) {
        state_.play.board.set(*place, kEmpty);
    }
    state_.play.board.set(cell, personAt(button));
    state_.play.marks.set(cell, false);  // a person's cell holds no mark
}

Outcome Game::checkAnswer() {
    dismissHint();
    // A composition has no puzzle of its own to be judged against yet.
    if (state_.play.phase == Phase::Composing || state_.play.phase == Phase::Solved ||
        !personPlaces(state_.play.board)[0]) {
        return {};
    }
    // The views are compared, not the cells: another arrangement that gives the same views is
    // accepted too.
    const int differing = differingViews(state_.play.board, state_.round.puzzle.views);
    if (differing != 0) {
        return told(AnswerWrong{differing});
    }
    endGame();
    // The time is the one the last tick() stored; the clock is not read again here.
    const Solve solve{state_.options.level, handedOverTime(state_.round.elapsedSeconds)};
    // A round helped by a hint still ends as solved, but its outcome carries no solve and no
    // request for the results.
    if (state_.round.hintUsed) {
        Outcome unranked = told(Solved{solve.seconds});
        unranked.messages.emplace_back(NotRanked{});
        return unranked;
    }
    Outcome solved = told(Solved{solve.seconds}, Request::ShowResults);
    solved.solve = solve;
    return solved;
}

Outcome Game::showAnswerCount() {
    dismissHint();
    if (state_.play.phase == Phase::Idle) {
        return {};
    }
    Views views = state_.round.puzzle.views;
    if (state_.play.phase == Phase::Composing) {
        // A composition is counted against its own views, once it has them all.
        if (!allPersonsPlaced()) {
            return told(ComposeMissingPerson{});
        }
        views = sorarito::views(state_.play.board);
    }
    const int answers = countAnswers(state_.play.board, views, kAnswerCountLimit);
    if (answers >= kAnswerCountLimit) {
        return told(ManyAnswers{answers});
    }
    AnswerCount counted{answers};
    // Difficulty is assessed only for exactly one answer; with none or several, just the number is
    // told.
    if (answers == 1) {
        counted.difficulty = assessDifficulty(state_.play.board, views);
    }
    return told(counted);
}

namespace {

// Puts `from`'s latest board on the game and keeps the game's board on `to`.
void stepThroughHistory(GameState& state, std::vector<BoardSnapshot>& from,
                        std::vector<BoardSnapshot>& to) {
    if (from.empty()) {
        return;
    }
    // The present state is kept before it is overwritten, so the opposite command can bring it
    // back. undo() and redo() pass the same two stacks in swapped order.
    to.push_back(snapshotOf(state));
    const BoardSnapshot restored = from.back();
    from.pop_back();
    state.play.board = restored.board;
    state.play.marks = restored.marks;
    state.play.mirrorReadouts = restored.mirrorReadouts;
}

}  // namespace

// Has to be called before the board changes. A new step cuts off the way forward: after two undone
// steps and one new move, neither those steps nor the later games can be redone.
void Game::recordStep() {
    state_.round.history.undoable.push_back(snapshotOf(state_));
    state_.round.history.redoable.clear();
    state_.leftGames.later.clear();
}

void Game::forgetSteps() {
    state_.round.history = {};
    state_.leftGames.later.clear();
}

bool Game::inProgress() const {
    return state_.play.phase == Phase::Playing ||
           (state_.play.phase == Phase::Composing && state_.play.board != Board{});
}

void Game::leaveGame() {
    LeftGames& left = state_.leftGames;
    left.later.clear();
    if (!inProgress()) {
        return;
    }
    SavedGame game = leftGame();
    // redo() prefers a game's own steps to the later games, so undone steps left here would be
    // replayed before the player, back in this game, could go forward to the next one.
    game.history.redoable.clear();
    left.earlier.push_back(std::move(game));
    if (left.earlier.size() > kMostLeftGames) {
        left.earlier.erase(left.earlier.begin());
    }
}

SavedGame Game::leftGame() const {
    // leaveGame() and switchGames() test the phase first, because savedGame() has to hold a game
    // to be dereferenced here.
    SavedGame game = *savedGame();
    // The clock's reading stays on the screen until the next game's first tick.
    if (state_.play.phase == Phase::Playing) {
        game.seconds = elapsedSince(state_.round.clockStart, clock_.secondsNow());
    }
    return game;
}

void Game::switchGames(std::vector<SavedGame>& from, std::vector<SavedGame>& to) {
    if (from.empty() || !goesBetweenGames(state_.play.phase)) {
        return;
    }
    const SavedGame back = std::move(from.back());
    from.pop_back();
    // Has to precede restore(), which puts the other game in this one's place. One game leaves a
    // list and one joins the other, so their total stays the same.
    to.push_back(leftGame());
    restore(back);
}

void Game::takeKeptGames(LeftGames kept) {
    if (state_.play.phase != Phase::Idle) {
        return;
    }
    while (kept.earlier.size() + kept.later.size() > kMostLeftGames) {
        // The front of each list is the game farthest from the present one, so it goes first. With
        // two games too many and a single earlier one, that one is dropped, then the front of the
        // later ones.
        std::vector<SavedGame>& fewer = kept.earlier.empty() ? kept.later : kept.earlier;
        fewer.erase(fewer.begin());
    }
    state_.leftGames = std::move(kept);
}

Outcome Game::resumeLatestGame() {
    dismissHint();
    std::vector<SavedGame>& earlier = state_.leftGames.earlier;
    if (state_.play.phase == Phase::Idle && !earlier.empty()) {
        restore(earlier.back());
        earlier.pop_back();
    }
    return {};
}

void Game::endGame() {
    state_.play.phase = Phase::Solved;
    state_.play.markMode = false;
    // With the steps gone, undo() finds no move to take back on a solved board.
    forgetSteps();
}

// pointAt() and tick() do not call this, so a hint outlasts pointer moves and the running clock.
void Game::dismissHint() {
    looks_.hint = {};
}

Outcome Game::undo() {
    dismissHint();
    if (!state_.round.history.undoable.empty()) {
        stepThroughHistory(state_, state_.round.history.undoable, state_.round.history.redoable);
    } else {
        switchGames(state_.leftGames.earlier, state_.leftGames.later);
    }
    return {};
}

Outcome Game::redo() {
    dismissHint();
    if (!state_.round.history.redoable.empty()) {
        stepThroughHistory(state_, state_.round.history.redoable, state_.round.history.undoable);
    } else {
        switchGames(state_.leftGames.later, state_.leftGames.earlier);
    }
    return {};
}

Outcome Game::setOnlyPuzzlesWithOneAnswer(bool on) {
    dismissHint();
    state_.options.onlyPuzzlesWithOneAnswer = on;
    return {};
}

Outcome Game::setShowConflicts(bool on) {
    dismissHint();
    state_.options.showConflicts = on;
    return {};
}

Outcome Game::chooseBand(std::optional<DifficultyBand> band) {
    dismissHint();
    // Clearing the band is always accepted; a band out of reach at the current level leaves the
    // earlier choice standing.
    if (!band || bandReachable(state_.options.level, *band)) {
        state_.options.band = band;
    }
    return {};
}

Outcome Game::pointAt(std::optional<Cell> cell) {
    looks_.pointed = cell;
    return {};
}

Outcome Game::tick() {
    // A tick that arrives after the clock was stopped keeps the last reading.
    if (state_.play.phase == Phase::Playing) {
        state_.round.elapsedSeconds = elapsedSince(state_.round.clockStart, clock_.secondsNow());
    }
    return {};
}

}  // namespace sorarito
