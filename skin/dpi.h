// The DPI each window is drawn at, and the system's sizes and fonts at a DPI. The calls that answer per
// window or per DPI (Windows 10 and later) are looked up at run time, so that the engine still loads on
// older systems; there every window has the system's DPI.
#pragma once

#include <windows.h>

// Looks the calls up; kernel32 only, so it may run while the DLL is being loaded.
void BindDpiCalls();

// The window's DPI where the system keeps one per window, the system's elsewhere.
int DpiOf(HWND window);

// A system metric (SM_*) at a DPI.
int SystemMetricAt(int index, int dpi);

// The system's caption, menu and message fonts and sizes at a DPI. False when the system gives none.
bool NonClientMetricsAt(NONCLIENTMETRICSW& metrics, int dpi);
