// Finding another process's windows from a test.
#pragma once

#include <windows.h>

// The process's first visible top-level window of that class, or null.
HWND FindProcessWindow(DWORD processId, const char* className);
