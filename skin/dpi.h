// The DPI each window is drawn at. Where the system keeps one per window (Windows 10 and later) the call
// that gives it is looked up at run time, so that the engine still loads on older systems; there every
// window has the system's DPI.
#pragma once

#include <windows.h>

// Looks the call up; kernel32 only, so it may run while the DLL is being loaded.
void BindDpiCalls();

// The window's DPI where the system keeps one per window, the system's elsewhere.
int DpiOf(HWND window);

// A size the system gives for its own DPI (a system metric, a font's height) at another DPI.
int FromSystemDpi(int systemPixels, int dpi);
