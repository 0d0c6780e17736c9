// The screen's dots per inch, and the launcher's windows, designed at 96 DPI, scaled to them.
#pragma once

#include <windows.h>

#include "core/win32/dpi_lookup.h"
#include "core/win32/unique_handle.h"

inline constexpr UINT kDesignDpi = 96;

// A place in the 96-DPI design, or scaled from it: left, top, width, height.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// Design pixels at a DPI, rounded as Windows rounds (MulDiv: halves away from zero).
int ScaleToDpi(int designPixels, UINT dpi);
Place ScaleToDpi(const Place& design, UINT dpi);
SIZE ScaleToDpi(SIZE design, UINT dpi);

// The DPI the window system gives this program for the window: its monitor's where the system keeps one
// per monitor (Windows 10 and later), the system's elsewhere.
UINT WindowDpi(HWND window);

// The system's default GUI font at a DPI.
UniqueFont GuiFontAt(UINT dpi);

// WM_DPICHANGED, which older SDKs do not define: a window moved to a monitor of another scale.
inline constexpr UINT kDpiChangedMessage = 0x02E0;
