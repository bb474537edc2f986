/*
 * Translates minutes and seconds as separate counts, so each can take its own plural form.
 */
#include "window_common/spoken_time.h"

#include <QCoreApplication>

namespace sorarito {

QString spokenDuration(int seconds) {
    const auto count = [](const char* text, int n) {
        return QCoreApplication::translate("sorarito::SpokenTime", text, nullptr, n);
    };
    // Minutes run past 59: 3700 gives 61 and 40.
    return QStringLiteral("%1 %2").arg(
        count(QT_TRANSLATE_N_NOOP("sorarito::SpokenTime", "%n 分"), seconds / 60),
        count(QT_TRANSLATE_N_NOOP("sorarito::SpokenTime", "%n 秒"), seconds % 60));
}

}  // namespace sorarito
