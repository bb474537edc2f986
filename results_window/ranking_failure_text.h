#pragma once

#include <QString>

#include "ranking/ranking_file.h"

namespace sorarito {

// Why a save or a clear of the ranking file was not completed, in the
// player's language.
QString rankingFailureText(const RankingFailure& failure);

}  // namespace sorarito
