// Draws the caption bar and frame of a top-level window over the system's own sizes.
#pragma once

#include "skin/engine.h"

// Paints into `dc` (window coordinates, as WM_PRINT gives it) or, when dc is null, into the window's
// own DC. False when the window has a layout that is left to the system: minimised, or with a menu bar.
bool PaintFrame(SkinnedWindow& window, HDC dc);
