#pragma once

// The words of the game file (game_file_text.h), shared by its writer and
// its reader.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/board.h"
#include "rules/game_model.h"

namespace sorarito::game_file {

// The build defines it, for the desktop to tell a game file by it too.
inline constexpr char kFormatName[] = SORARITO_GAME_FORMAT;
inline constexpr int kVersion = 1;

// The members.
inline constexpr char kFormat[] = "format";
inline constexpr char kVersionMember[] = "version";
inline constexpr char kState[] = "state";
inline constexpr char kPuzzle[] = "puzzle";
inline constexpr char kLevel[] = "level";
inline constexpr char kSeconds[] = "seconds";
inline constexpr char kHintUsed[] = "hintUsed";
inline constexpr char kPersons[] = "persons";
inline constexpr char kMarks[] = "marks";
inline constexpr char kMirrors[] = "mirrors";
inline constexpr char kMirrorReadouts[] = "mirrorReadouts";
inline constexpr char kUndo[] = "undo";
inline constexpr char kRedo[] = "redo";

// "seconds" runs from 0 to the most the clock's 32-bit reading holds.
inline constexpr std::int32_t kMostSeconds = std::numeric_limits<std::int32_t>::max();

struct StateName {
    Phase phase;
    const char* name;
};
inline constexpr std::array<StateName, 3> kStateNames = {{
    {Phase::Playing, "playing"},
    {Phase::Solved, "solved"},
    {Phase::Composing, "composing"},
}};

// The persons by their place in personPlaces().
inline constexpr std::array<const char*, kPersonCount> kPersonNames = {"A", "B", "C", "D", "E"};

// "／" and "＼", in the order of SavedGame::mirrorReadouts.
inline constexpr std::array<CellCode, 2> kMirrorCodes = {kSlashMirror, kBackslashMirror};
inline constexpr std::array<const char*, 2> kMirrorSymbols = {"/", "\\"};

}  // namespace sorarito::game_file
