// The subclass procedure of push buttons: the whole button is painted here, in the state it is in.
// The button keeps its own logic (clicks, keyboard, BN_CLICKED); it only never gets to paint itself.
#include <windows.h>

#include <algorithm>

#include "skin/dpi.h"
#include "skin/engine.h"
#include "skin/pure/rounded_box.h"
#include "skin/pure/scaled_sizes.h"

namespace {

using skin::ButtonState;
using skin::ColorKey;

UINT TextFormat(HWND hwnd, LONG_PTR style) {
    UINT format = DT_CENTER;
    switch (style & BS_CENTER) {
        case BS_LEFT:
            format = DT_LEFT;
            break;
        case BS_RIGHT:
            format = DT_RIGHT;
            break;
    }
    if (!(style & BS_MULTILINE)) {
        format |= DT_SINGLELINE;
        switch (style & BS_VCENTER) {
            case BS_TOP:
                format |= DT_TOP;
                break;
            case BS_BOTTOM:
                format |= DT_BOTTOM;
                break;
            default:
                format |= DT_VCENTER;
        }
    } else {
        format |= DT_WORDBREAK;
    }
    if (SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;
    return format;
}

// DrawText centres only single lines vertically; wrapped text is measured and placed by hand. A caption
// taller than the box is placed the same way and runs over it evenly; the border painted over it
// afterwards keeps it inside the face.
void DrawCaption(HDC dc, HWND hwnd, LONG_PTR style, RECT box) {
    wchar_t text[512];
    const int length = GetWindowTextW(hwnd, text, 512);
    const UINT format = TextFormat(hwnd, style);
    if (style & BS_MULTILINE) {
        RECT measured = box;
        DrawTextW(dc, text, length, &measured, format | DT_CALCRECT);
        const int height = measured.bottom - measured.top;
        const int spare = (box.bottom - box.top) - height;
        if ((style & BS_VCENTER) == BS_BOTTOM) {
            box.top += spare;
        } else if ((style & BS_VCENTER) != BS_TOP) {
            box.top += spare / 2;
        }
        box.bottom = std::max(box.bottom, box.top + height);
    }
    DrawTextW(dc, text, length, &box, format);
}

void PaintButton(const SkinnedWindow& window, HDC target) {
    const AttachedSkin& skin = *CurrentSkin();
    const HWND hwnd = window.hwnd;
    RECT client;
    GetClientRect(hwnd, &client);
    Canvas canvas(target, client.right, client.bottom);
    if (!canvas) return;

    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    const bool enabled = IsWindowEnabled(hwnd);
    const bool pressed = (SendMessageA(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    const bool focused = enabled && GetFocus() == hwnd;
    const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    const ButtonState state = !enabled           ? ButtonState::Disabled
                              : pressed          ? ButtonState::Pressed
                              : window.mouseOver ? ButtonState::Hot
                              : focused          ? ButtonState::Focused
                                                 : ButtonState::Normal;
    const skin::ButtonColors colors = skin.look().Button(state);
    // Focus and the default button show in the border, whatever the face says.
    const skin::ButtonColors focusColors = skin.look().Button(ButtonState::Focused);
    const skin::ScaledSizes sizes = skin::ScaleSizes(skin.look(), DpiOf(hwnd));

    skin::BoxStyle box;
    box.radius = sizes.buttonRadius;
    box.borderWidth = focused ? sizes.focusedButtonBorder : sizes.buttonBorder;
    box.outside = skin.Color(ColorKey::WindowBackground);
    box.border = (enabled && (focused || isDefault)) ? focusColors.border : colors.border;
    box.face = colors.face;
    GdiFlush();
    skin::PaintRoundedBox(canvas.pixels(), canvas.width(), canvas.height(), box);

    auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    SelectScope selectedFont(canvas.dc(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), ToColorRef(colors.text));
    const int insetX = sizes.buttonTextInsetX, insetY = sizes.buttonTextInsetY;
    DrawCaption(canvas.dc(), hwnd, style, RECT{insetX, insetY, client.right - insetX, client.bottom - insetY});
    GdiFlush();
    skin::PaintRoundedBox(canvas.pixels(), canvas.width(), canvas.height(), box, skin::BoxPart::Edge);
    canvas.CopyTo(target, 0, 0);
}

void PaintNow(const SkinnedWindow& window) {
    if (!IsSkinned(window)) return;
    BorrowedDc dc(window.hwnd, BorrowedDc::Client);
    if (dc.get()) PaintButton(window, dc.get());
}

}  // namespace

LRESULT PushButtonMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        case WM_PAINT: {
            PaintScope paint(hwnd);
            PaintButton(window, paint.dc());
            return 0;
        }
        case WM_PRINTCLIENT:
            PaintButton(window, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (!window.mouseOver && IsSkinned(window)) {
                window.mouseOver = true;
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&track);
                PaintNow(window);
            }
            return result;
        }
        case WM_MOUSELEAVE:
            window.mouseOver = false;
            [[fallthrough]];
        // The button draws itself straight away, outside WM_PAINT, while handling these.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        case WM_SETTEXT:
        case WM_SETFONT:
        case WM_UPDATEUISTATE:
        case WM_SYSCOLORCHANGE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CAPTURECHANGED:
        case BM_SETSTATE:
        case BM_SETSTYLE:
        case BM_CLICK: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            PaintNow(window);
            return result;
        }
    }
    return CallNext(window, message, wParam, lParam);
}
