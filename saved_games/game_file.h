#pragma once

#include <QString>

#include "files/regular_file.h"
#include "rules/game_model.h"
#include "saved_games/game_file_text.h"

namespace sorarito {

// A game file on disk (game_file_text.h gives its format). Only a regular
// file is ever read, replaced or removed: a symbolic link, a FIFO, a device
// or a directory in its place is refused at once, and a link never followed.

// The game in progress, kept in the user's data directory, whose directory
// is made when missing; empty when there is no data directory (no home), and
// then no game is kept.
QString currentGamePath();

// The game the file at `path` holds, or why it holds none. A file
// longer than kGameFileBytes is refused without being read whole.
GameFileRead loadGameFile(const QString& path);

// Whether a save or a removal was done, and if not, why.
struct GameFileChange {
    bool done = true;
    FileFailure failure;
};

// Replaces the file at `path` with `game`, or creates it, as a whole: a save
// that fails or is cut short leaves the old file as it was.
GameFileChange saveGameFile(const QString& path, const SavedGame& game);

// Removes the file at `path` (a link there itself, never its target); a
// missing file is no failure.
GameFileChange removeGameFile(const QString& path);

}  // namespace sorarito
