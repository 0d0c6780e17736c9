/*
 * The process entry hands control to StartProgram and returns its exit code.
 */
#include <windows.h>

#include "core/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return StartProgram(); }
