// The subclass procedure of edit boxes: the sunken client edge becomes a flat border, in the focus
// colour while the box has the keyboard. Text and background colours come from the parent
// (WM_CTLCOLOREDIT), which the frame procedure answers.
#include <windows.h>

#include "skin/engine.h"

namespace {

using skin::ColorKey;

// The 2-pixel edge: a 1-pixel border line and, inside it, the box's own background. Focus paints both
// in the focus colour, so it shows at a glance.
void PaintBorder(HWND hwnd) {
    const AttachedSkin& skin = *CurrentSkin();
    RECT windowRect, client;
    POINT origin{0, 0};
    GetWindowRect(hwnd, &windowRect);
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    const int edge = origin.x - windowRect.left;
    if (edge <= 0) return;
    const RECT outer{0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
    const RECT inner{edge, edge, outer.right - edge, outer.bottom - edge};

    BorrowedDc dc(hwnd, BorrowedDc::WholeWindow);
    if (!dc.get()) return;
    const int saved = SaveDC(dc.get());
    // Scroll bars sit inside the edge and keep the system's drawing.
    ExcludeClipRect(dc.get(), inner.left, inner.top, inner.right, inner.bottom);
    const bool focused = GetFocus() == hwnd;
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc.get(), ToColorRef(skin.Color(focused ? ColorKey::EditFocusBorder : ColorKey::EditBackground)));
    FillRect(dc.get(), &outer, brush);
    SetDCBrushColor(dc.get(), ToColorRef(skin.Color(focused ? ColorKey::EditFocusBorder : ColorKey::EditBorder)));
    FrameRect(dc.get(), &outer, brush);
    RestoreDC(dc.get(), saved);
}

bool HasScrollBars(HWND hwnd) { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0; }

}  // namespace

LRESULT EditBoxMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        case WM_NCPAINT: {
            const LRESULT result = HasScrollBars(hwnd) ? CallNext(window, message, wParam, lParam) : 0;
            if (IsSkinned(window)) PaintBorder(hwnd);
            return result;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window)) PaintBorder(hwnd);
            return result;
        }
    }
    return CallNext(window, message, wParam, lParam);
}
