// What the baseline programs of the benchmarks share: a window class whose window ends the program when it is
// destroyed, and the message loop.
#pragma once

#include <windows.h>

// Registers the class with the arrow cursor and the system colour as background; false when that fails.
bool RegisterBaselineClass(HINSTANCE instance, const wchar_t* name, int backgroundColor);

// Runs until the window is destroyed; the exit code.
int RunBaselineLoop();
