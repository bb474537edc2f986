#pragma once

namespace sorarito {

// The suffix of a game file's name, after its dot: the one the file dialogs
// add and the command line takes for a game file. The desktop's file type of
// it (data/org.sorarito.Sorarito.xml) names it too.
inline constexpr char kGameFileSuffix[] = "sorarito";

}  // namespace sorarito
