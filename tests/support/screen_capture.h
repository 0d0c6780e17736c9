// Pictures of what the screen shows, for people to look at.
#pragma once

#include <windows.h>

#include <string>

// The screen area's pixels, 32 bits each, rows bottom-up; empty when it cannot be read.
std::string ScreenArea(const RECT& area);
// Copies the screen area into a 32-bit BMP file; false when it cannot be read or written.
bool SaveScreenArea(const RECT& area, const std::string& bmpPath);
// The colour the screen shows at the point while the window is the one shown there; CLR_INVALID while
// another window covers it. (A window of another process gives no picture of its own under Wine: device
// contexts do not cross processes, and its window DC reads the screen.)
COLORREF WindowPixel(HWND window, POINT point);
// The window's outer rectangle, frame included.
RECT OuterRect(HWND window);
