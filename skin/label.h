// Text labels while the engine draws them. Their colours come from the parent (WM_CTLCOLORSTATIC); a
// transparent label draws its text over whatever is behind it, so what is behind must be the skin's
// background, also after the text changes.
#pragma once

#include <windows.h>

struct SkinnedWindow;

LRESULT LabelMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
