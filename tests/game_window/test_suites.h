/*
 * Declares the entry points by which a test program runs each suite. Those for the message boxes
 * and the zoom build their test object and return the result of QTest::qExec, 0 when nothing
 * failed.
 */
#pragma once

namespace sorarito::test {

int runQtMessageBoxesTests(int argc, char** argv);
int runGameWindowTests(int argc, char** argv);
int runPlayerAidsTests(int argc, char** argv);
int runPuzzleSharingTests(int argc, char** argv);
int runBoardViewTests(int argc, char** argv);
int runCommandTableTests(int argc, char** argv);
int runKeyboardFocusTests(int argc, char** argv);
int runHintTests(int argc, char** argv);
int runKeptGameTests(int argc, char** argv);
int runConflictsTests(int argc, char** argv);
int runMarksTests(int argc, char** argv);
int runZoomTests(int argc, char** argv);
int runGameFileDialogsTests(int argc, char** argv);
int runMenuItemAccessibleTests(int argc, char** argv);

}  // namespace sorarito::test
