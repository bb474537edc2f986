/*
 * Translates a level's source text afresh on each call.
 */
#include "window_common/level_names.h"

#include <QCoreApplication>
#include <array>

namespace sorarito {

QString levelName(int level) {
    static constexpr std::array<const char*, 3> kNames = {
        QT_TRANSLATE_NOOP("Level", "初級"),
        QT_TRANSLATE_NOOP("Level", "中級"),
        QT_TRANSLATE_NOOP("Level", "上級"),
    };
    // A level outside 0 to 2, negatives included, makes at() throw.
    return QCoreApplication::translate("Level", kNames.at(static_cast<std::size_t>(level)));
}

}  // namespace sorarito
