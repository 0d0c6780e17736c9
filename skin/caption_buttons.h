// Where a top-level window's caption buttons are, without asking its hit test point by point.
#pragma once

#include <windows.h>

#include <array>

struct CaptionButton {
    LRESULT hitCode = HTNOWHERE;
    int left = 0, right = 0;  // window coordinates, right exclusive
};

struct CaptionButtons {
    std::array<CaptionButton, 4> items{};  // rightmost first
    int count = 0;
};

// As the window reports them where the system answers WM_GETTITLEBARINFOEX (Windows Vista and later,
// whatever visual style lays them out); elsewhere (Wine) as the default hit test lays them out from the
// system's metrics and the window's style.
CaptionButtons CaptionButtonsOf(HWND hwnd);

// The command a press on the button sends, as the system's own caption would; 0 for a button that shows
// greyed and does nothing: the close box of a class without one, a box the window's style leaves out.
WPARAM CaptionButtonCommand(HWND hwnd, LRESULT hitCode);
