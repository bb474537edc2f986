/*
 * Declares the entry points through which main.cpp runs the suites.
 */
#pragma once

namespace sorarito::test {

int runCommandLineTests(int argc, char** argv);
int runDesktopIdentityTests(int argc, char** argv);
int runLazyIconStyleTests(int argc, char** argv);

}  // namespace sorarito::test
