#pragma once

namespace sorarito {

// The suffix of a game file's name, after its dot: the one the file dialogs
// add and the command line takes for a game file. The build defines it, for
// the desktop's file type of it too.
inline constexpr char kGameFileSuffix[] = SORARITO_GAME_FILE_SUFFIX;

}  // namespace sorarito
