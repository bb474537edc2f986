#pragma once

namespace sorarito {

// Before the application object is made: lets the environment name the
// user's home as the game finds it (settleHomeEnvironment()), so that Qt
// agrees, and, when the game's data or configuration directory is missing
// for want of a home, says once on standard error what is not kept.
void settleUserHome();

}  // namespace sorarito
