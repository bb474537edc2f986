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

void Game::copyPuzzle() {
    switch (model_.phase) {
        case Phase::Idle:
            return;
        case Phase::Playing:
        case Phase::Solved:
            shell_.copyText(puzzleId(model_.puzzle));
            return;
        case Phase::Composing:
            if (!allPersonsPlaced()) {
                shell_.tell({MessageKind::ComposeMissingPerson});
                return;
            }
            shell_.copyText(puzzleId(publish(model_.board)));
            return;
    }
}

bool Game::pastePuzzle(std::string_view text) {
    if (model_.phase == Phase::Composing) {
        return false;
    }
    const std::optional<Puzzle> puzzle = puzzleFromId(trimmed(text));
    if (!puzzle) {
        shell_.tell({MessageKind::UnreadablePuzzle});
        return false;
    }
    model_.level = levelForMirrors(mirrorCount(puzzle->board));
    publishPuzzle(puzzle->board);
    return true;
}

}  // namespace sorarito
