// Sharing a puzzle by its ID: copied to the clipboard, pasted back to start it.
#include <array>
#include <optional>
#include <string_view>

#include "engine/generation.h"
#include "engine/puzzle.h"
#include "engine/puzzle_id.h"
#include "rules/game.h"

namespace sorarito {

namespace {

// ASCII white space and the ideographic space of a Japanese input method.
constexpr std::array<std::string_view, 7> kSpaces = {" ", "\t", "\n", "\v", "\f", "\r", "\u3000"};

// Takes spaces off both ends until a whole pass over kSpaces removes nothing, so mixed runs go in
// whatever order they stand. With a space, an ideographic space and a space before the ID, the
// first pass takes two and the second pass the last. The result is a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    for (bool trimming = true; trimming;) {
        trimming = false;
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimming = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimming = true;
            }
        }
    }
    return text;
}

}  // namespace

Outcome Game::copyPuzzle() {
    dismissHint();
    switch (state_.play.phase) {
        case Phase::Idle:
            break;
        case Phase::Playing:
        case Phase::Solved:
            return copied(puzzleId(state_.round.puzzle));
        case Phase::Composing:
            if (!allPersonsPlaced()) {
                return told(ComposeMissingPerson{});
            }
            // publish() makes the puzzle whose ID is copied from the composed board, so all five
            // persons must be placed by here.
            return copied(puzzleId(publish(state_.play.board)));
    }
    return {};
}

Outcome Game::pastePuzzle(std::string_view text) {
    dismissHint();
    // Pasting does nothing while composing, so the composition is not lost.
    if (state_.play.phase == Phase::Composing) {
        return {};
    }
    const std::optional<Puzzle> puzzle = puzzleFromId(trimmed(text));
    if (!puzzle) {
        return told(UnreadablePuzzle{});
    }
    // The current game is left only once the text has been read: an unreadable one leaves the
    // board and the clock alone.
    leaveGame();
    // The level follows from the pasted puzzle's mirrors and replaces the chosen one.
    state_.options.level = levelForMirrors(mirrorCount(puzzle->board));
    publishPuzzle(puzzle->board);
    return {};
}

}  // namespace sorarito
