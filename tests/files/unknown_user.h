#pragma once

#include <pwd.h>
#include <unistd.h>

namespace sorarito {

// Makes this process a user the password database does not know, who has no
// home there; for a child process only, as it is for good. Only root can:
// false for anyone else.
inline bool becomeUnknownUser() {
    if (::getuid() != 0) {
        return false;
    }
    uid_t stranger = 54321;
    while (::getpwuid(stranger) != nullptr) {
        ++stranger;
    }
    return ::setuid(stranger) == 0;
}

}  // namespace sorarito
