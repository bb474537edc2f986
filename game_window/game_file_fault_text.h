#pragma once

#include <QString>

#include "saved_games/game_file_text.h"

namespace sorarito {

// Why a game file holds no game, in the player's language.
QString gameFileFaultText(const GameFileFault& fault);

}  // namespace sorarito
