#pragma once

#include <vector>

#include "fixtures/board_pictures.h"

namespace sorarito::bench {

// A laid-out board on which the deductions behind a hint are slow.
struct SlowHintBoard {
    const char* name;
    const char* picture;  // as fixtures::boardFromPicture draws it
};

inline std::vector<SlowHintBoard> slowHintBoards() {
    return {
        // The slowest boards hill climbs over composed boards found: the
        // first against the walk that asks every technique afresh after
        // each deduction, the others against today's.
        {"climbed against re-sweeping, 28 mirrors", R"(
\//\/\/\
./..\D./
..\./..\
/.......
\......B
/C....E/
\.\.A.//
\\/.\//.)"},
        {"climbed, 32 mirrors", R"(
\//\/DC.
///...B\
.\../...
//...\./
.\../..\
\/...E/.
.\\..A./
//\/\///)"},
        {"climbed, 25 mirrors", R"(
\A/\//\\
./B\....
/.../..\
./D/....
/../..E.
/\..../.
.\.C.../
\./\./..)"},
        {"climbed, 31 mirrors", R"(
.\/./\./
\\/\../.
A.D..\\/
....../.
/\C...\\
..\BE\.\
\.\\.../
/./\\./\)"},
    };
}

}  // namespace sorarito::bench
