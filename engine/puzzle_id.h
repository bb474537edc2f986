#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle.h"

namespace sorarito {

// A puzzle ID: a text of kPuzzleIdLength characters from "A-Z a-z 0-9 - _"
// (safe in a URL, a file name and a chat message) that carries a published
// puzzle's mirrors and views, never where its persons stand.
inline constexpr std::size_t kPuzzleIdLength = 36;

// The ID of `puzzle`: the mirrors of its board and its 32 views, which hold
// 0-5 as views() gives them. Persons and every other code are left out.
std::string puzzleId(const Puzzle& puzzle);

// The puzzle an ID carries, laid out with one of its answers, so that
// publish(board) gives the views again. None for any text that is not an ID
// this program writes (a mistyped character is caught by the ID's check) and
// for an ID whose views no placement of the five persons gives.
std::optional<Puzzle> puzzleFromId(std::string_view id);

}  // namespace sorarito
