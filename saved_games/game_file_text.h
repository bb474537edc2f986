#pragma once

#include <QJsonParseError>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/regular_file.h"
#include "rules/game_model.h"

namespace sorarito {

// A game file is UTF-8 JSON, one member a line and each step of the undo and
// redo lists a line of its own:
//
//   {
//       "format": "sorarito-game",
//       "version": 1,
//       "state": "playing",
//       "puzzle": "<the puzzle's ID>",
//       "level": 0,
//       "seconds": 42,
//       "hintUsed": false,
//       "persons": {"A":[5,8],"B":[8,6]},
//       "marks": [[2,3],[6,6]],
//       "undo": [
//           {"persons":{}},
//           {"persons":{"A":[5,8]}},
//           {"marks":[[2,3]],"persons":{"A":[5,8]}},
//           {"marks":[[2,3],[6,6]],"persons":{"A":[5,8]}}
//       ],
//       "redo": []
//   }
//
// "state" is "playing", "solved" or "composing"; "seconds" is the clock's
// reading, 0 to 2,147,483,647; a cell is [x, y] as the board counts them,
// 1-8 inside the grid; "persons" names each placed person "A" to "E". In play
// and once solved the mirrors are the puzzle's, and the cells the player
// marked as holding nobody follow the persons as "marks": [[x, y], ...], in
// the file and in each step, left out where there are none. A solved board,
// and each of its steps, shows the puzzle's views. While composing, the
// composition's own are listed as "mirrors": [[x, y, "/"], [x, y, "\\"],
// ...], with "mirrorReadouts": {"/": [x, y], "\\": [x, y]}, the cell where
// the last mirror of that kind was placed, which may have been taken away
// since; each step holds its "mirrors" and "mirrorReadouts" too; "puzzle" is
// then the one published last, left out when there is none yet. A step holds
// the board as it was before a move (undo) or an undo (redo), the latest
// last. Members this version does not know are ignored.

// The most a game file holds; a game whose steps would make it longer keeps
// only the latest of them.
inline constexpr std::size_t kGameFileBytes = 64 * 1024;

// The text of the game file that keeps `game`, at most kGameFileBytes long:
// the oldest undo steps are left out first, then the redo steps farthest
// from the board.
std::string gameFileText(const SavedGame& game);

// Why a game file holds no game: the first fault found, with its facts.
struct GameFileFault {
    enum class Kind {
        File,               // `file` says why the file could not be read
        TooLarge,           // longer than kGameFileBytes
        NotJson,            // `jsonError` at byte `byte`
        NotObject,          // JSON, but no object
        NotGameFile,        // another "format"
        NewerVersion,       // a "version" above this game's
        UnknownVersion,     // any other "version" but this game's
        UnknownState,       // "state"
        NoPuzzleId,         // in play or solved
        BrokenPuzzleId,     // "puzzle" is no puzzle's ID
        UnknownLevel,       // "level"
        SecondsOutOfRange,  // "seconds"
        Malformed,          // the member `name` is of the wrong shape
        MirrorOffGrid,      // a composition's mirror
        TwoMirrorsInACell,
        UnknownPerson,   // a person other than "A" to "E"
        PersonOffGrid,   // the person `name`
        PersonOnMirror,  // the person `name`
        TwoPersonsInACell,
        MarkOffGrid,
        MarkOnMirror,
        MarkOnPerson,
        TwoMarksInACell,
        MarksWhileComposing,      // a composition holds no marks
        MirrorsOutsideComposing,  // only a composition lists mirrors of its own
        SolvedBoardNoAnswer,      // a solved board does not show the puzzle's views
    };
    // The undo or the redo list whose step `step` (from 1) holds the fault.
    enum class StepList { None, Undo, Redo };

    Kind kind = Kind::File;
    std::string name{};  // the malformed member, or the person ("A" to "E")
    StepList list = StepList::None;
    int step = 0;
    QJsonParseError::ParseError jsonError = QJsonParseError::NoError;
    int byte = 0;
    FileFailure file{};

    friend bool operator==(const GameFileFault&, const GameFileFault&) = default;
};

// The game a file's bytes hold, or why they hold none.
struct GameFileRead {
    std::optional<SavedGame> game;
    GameFileFault fault;  // when there is no game
};
GameFileRead readGameFileText(std::string_view bytes);

}  // namespace sorarito
