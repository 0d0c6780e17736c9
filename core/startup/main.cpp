#include <windows.h>

#include "core/startup/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return StartProgram(); }
