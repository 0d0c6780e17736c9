// Finding another process's windows and libraries from a test.
#pragma once

#include <windows.h>

#include <string>

// The process's first visible top-level window of that class, or null.
HWND FindProcessWindow(DWORD processId, const char* className);

// The full path from which the process has the library of that name loaded; empty when it has none.
std::string LoadedLibraryPath(DWORD processId, const char* libraryName);
