// Draws the caption bar and frame of a top-level window over the system's own sizes.
#pragma once

#include <windows.h>

#include "skin/attached_skin.h"

// What the caption shows beyond the window's title, icon and style: the frame's state while the engine draws it.
struct CaptionState {
    LRESULT hotPart = HTNOWHERE;      // the caption button under the pointer
    LRESULT pressedPart = HTNOWHERE;  // a caption button held down, tracked with the mouse captured
    bool pressedInside = false;       // the pointer is over the button held down
    bool active = false;
};

// Paints into `dc` (window coordinates, as WM_PRINT gives it) or, when dc is null, into the window's
// own DC. False when the window has a layout that is left to the system: minimised, or with a menu bar.
bool PaintFrame(HWND hwnd, const AttachedSkin& skin, const CaptionState& caption, HDC dc);
