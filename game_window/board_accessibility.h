#pragma once

namespace sorarito {

// Lets accessibility tools see the board display as the labels it draws: each
// element an accessible child with the role of a label, its caption as its
// name, what it is (a cell, a row's or a column's number) as its description
// and its place on the screen as its extents. Installed once; later calls do nothing.
void installBoardAccessibility();

}  // namespace sorarito
