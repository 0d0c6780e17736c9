// Captioned top-level windows while the engine draws them: client background, the colours of the controls
// inside, and the caption bar with its buttons.
#pragma once

#include <windows.h>

struct SkinnedWindow;

// Builds the frame's state when the engine takes the window on.
void StartFrame(SkinnedWindow& window);
LRESULT FrameMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
