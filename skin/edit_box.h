// Edit boxes while the engine draws them: the sunken client edge becomes a flat border, in the focus colour
// while the box has the keyboard. Text and background colours come from the parent (WM_CTLCOLOREDIT), which
// the frame answers.
#pragma once

#include <windows.h>

struct SkinnedWindow;

LRESULT EditBoxMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
