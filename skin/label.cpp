// The subclass procedure of text labels. Their colours come from the parent (WM_CTLCOLORSTATIC); a
// transparent label draws its text over whatever is behind it, so what is behind must be the skin's
// background, also after the text changes.
#include <windows.h>

#include "skin/engine.h"

LRESULT LabelMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, CurrentSkin()->BackgroundBrush());
            return 1;
        }
        // The label draws the new text at once, over the old one when it is transparent.
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window))
                RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return result;
        }
    }
    return CallNext(window, message, wParam, lParam);
}
