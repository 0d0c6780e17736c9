// Pictures of what the screen shows, for people to look at.
#pragma once

#include <windows.h>

#include <string>

// Copies the screen area into a 32-bit BMP file; false when it cannot be read or written.
bool SaveScreenArea(const RECT& area, const std::string& bmpPath);
// The colour the screen shows at the point.
COLORREF ScreenPixel(POINT point);
// The window's outer rectangle, frame included.
RECT OuterRect(HWND window);
