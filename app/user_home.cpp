/*
 * Checks for the data and configuration directories once the home environment is settled, and
 * folds whatever is missing into a single warning line; the caller goes on either way.
 */
#include "app/user_home.h"

#include <cstdio>

#include "files/user_directories.h"

namespace sorarito {

void settleUserHome() {
    settleHomeEnvironment();
    const bool keepsData = gameDataDirectory().has_value();
    const bool keepsConfig = gameConfigDirectory().has_value();
    if (keepsData && keepsConfig) {
        return;
    }
    // At least one is missing here, so the last text is for data alone: keepsData false,
    // keepsConfig true.
    const char* unkept =
        !keepsData && !keepsConfig ? "the settings and the game in progress are not kept, and the "
                                     "ranking only beside the program"
        : keepsData                ? "the settings are not kept"
                    : "the game in progress is not kept, and the ranking only beside "
                      "the program";
    std::fprintf(stderr,
                 "sorarito: warning: no home directory (neither HOME nor the password database "
                 "names one): %s.\n",
                 unkept);
}

}  // namespace sorarito
