#include "skin/edit_box.h"

#include <algorithm>

#include "skin/dpi.h"
#include "skin/pure/scaled_sizes.h"
#include "skin/skinned_window.h"

namespace {

using skin::ColorKey;

// The edge the system gives the box (2 pixels at 96 DPI): a border line one design pixel thick and,
// inside it, the box's own background. Focus paints both in the focus colour, so it shows at a glance.
// Paints into `target` (window coordinates, as WM_PRINT gives it) or, when it is null, into the box's own DC.
void PaintBorder(HWND hwnd, HDC target) {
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

    BorrowedDc own(target ? nullptr : hwnd, BorrowedDc::WholeWindow);
    const HDC dc = target ? target : own.get();
    if (!dc) return;
    const SavedDcScope saved(dc);
    // Scroll bars sit inside the edge and keep the system's drawing.
    ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    const bool focused = GetFocus() == hwnd;
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    SetDCBrushColor(dc, ToColorRef(skin.Color(focused ? ColorKey::EditFocusBorder : ColorKey::EditBackground)));
    FillRect(dc, &outer, brush);
    SetDCBrushColor(dc, ToColorRef(skin.Color(focused ? ColorKey::EditFocusBorder : ColorKey::EditBorder)));
    FillFrame(dc, outer, std::min(skin::ScaleSizes(skin.look(), DpiOf(hwnd)).line, edge), brush);
}

bool HasScrollBars(HWND hwnd) { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0; }

}  // namespace

LRESULT EditBoxMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        case WM_NCPAINT: {
            const LRESULT result = HasScrollBars(hwnd) ? CallNext(window, message, wParam, lParam) : 0;
            if (IsSkinned(window)) PaintBorder(hwnd, nullptr);
            return result;
        }
        case WM_PRINT: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if ((lParam & PRF_NONCLIENT) && IsSkinned(window)) PaintBorder(hwnd, reinterpret_cast<HDC>(wParam));
            return result;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window)) PaintBorder(hwnd, nullptr);
            return result;
        }
    }
    return CallNext(window, message, wParam, lParam);
}
