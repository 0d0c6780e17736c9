#include "skin/label.h"

#include "skin/skinned_window.h"

LRESULT LabelMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        case WM_ERASEBKGND:
            return FillClientWithBackground(hwnd, reinterpret_cast<HDC>(wParam));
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
