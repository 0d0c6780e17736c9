// The subclass procedure of captioned top-level windows: client background, the colours of the
// controls inside, and the caption bar with its buttons.
#include <windows.h>

#include "skin/engine.h"
#include "skin/frame_painter.h"

namespace {

using skin::ColorKey;

bool IsEditControl(HWND control) {
    char className[16];
    return GetClassNameA(control, className, sizeof(className)) > 0 && lstrcmpiA(className, "Edit") == 0;
}

// Answers WM_CTLCOLOR*: edit boxes get the edit colours, everything else the label colours on the
// window's background. A control the window made transparent (a hollow brush, or WS_EX_TRANSPARENT)
// stays transparent.
LRESULT ColorControl(const AttachedSkin& skin, UINT message, HDC dc, HWND control, LRESULT ownAnswer) {
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || IsEditControl(control)) {
        const skin::Rgb text = skin.Color(ColorKey::EditText);
        const skin::Rgb background = skin.Color(ColorKey::EditBackground);
        SetTextColor(dc, ToColorRef(IsWindowEnabled(control) ? text : Blend(text, background, 0.45f)));
        SetBkColor(dc, ToColorRef(background));
        return reinterpret_cast<LRESULT>(skin.EditBrush());
    }
    SetTextColor(dc, ToColorRef(skin.Color(ColorKey::LabelText)));
    SetBkColor(dc, ToColorRef(skin.Color(ColorKey::WindowBackground)));
    SetBkMode(dc, TRANSPARENT);
    const auto hollow = reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
    if (ownAnswer == hollow || (GetWindowLongPtrA(control, GWL_EXSTYLE) & WS_EX_TRANSPARENT)) return hollow;
    return reinterpret_cast<LRESULT>(skin.BackgroundBrush());
}

void Repaint(SkinnedWindow& window) {
    if (IsSkinned(window)) PaintFrame(window, nullptr);
}

void SetHotPart(SkinnedWindow& window, LRESULT part) {
    if (part != HTCLOSE && part != HTMINBUTTON && part != HTMAXBUTTON && part != HTHELP) part = HTNOWHERE;
    if (part == window.hotPart) return;
    window.hotPart = part;
    if (part != HTNOWHERE) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, window.hwnd, 0};
        TrackMouseEvent(&track);
    }
    Repaint(window);
}

// Only buttons that do something are pressed; the greyed maximise box of a fixed window is not.
WPARAM CommandFor(HWND hwnd, LRESULT part) {
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    switch (part) {
        case HTCLOSE:
            return (GetClassLongPtrA(hwnd, GCL_STYLE) & CS_NOCLOSE) ? 0 : SC_CLOSE;
        case HTMINBUTTON:
            return (style & WS_MINIMIZEBOX) ? SC_MINIMIZE : 0;
        case HTMAXBUTTON:
            return (style & WS_MAXIMIZEBOX) ? (IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE) : 0;
        case HTHELP:
            return SC_CONTEXTHELP;
        default:
            return 0;
    }
}

POINT ScreenPoint(HWND hwnd, LPARAM clientPoint) {
    POINT point{static_cast<short>(LOWORD(clientPoint)), static_cast<short>(HIWORD(clientPoint))};
    ClientToScreen(hwnd, &point);
    return point;
}

// A caption button is pressed as the system would: the mouse is captured, the button shows pressed
// while the pointer is over it, and the command is sent when the button is let go over it.
void StartPress(SkinnedWindow& window, LRESULT part) {
    window.pressedPart = part;
    window.pressedInside = true;
    SetCapture(window.hwnd);
    Repaint(window);
}

void FollowPress(SkinnedWindow& window, LPARAM clientPoint) {
    const POINT point = ScreenPoint(window.hwnd, clientPoint);
    const bool inside =
        SendMessageA(window.hwnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == window.pressedPart;
    if (inside == window.pressedInside) return;
    window.pressedInside = inside;
    Repaint(window);
}

void FinishPress(SkinnedWindow& window, LPARAM clientPoint) {
    const LRESULT part = window.pressedPart;
    const bool inside = window.pressedInside;
    window.pressedPart = HTNOWHERE;
    ReleaseCapture();
    Repaint(window);
    if (!inside) return;
    const POINT point = ScreenPoint(window.hwnd, clientPoint);
    SendMessageA(window.hwnd, WM_SYSCOMMAND, CommandFor(window.hwnd, part), MAKELPARAM(point.x, point.y));
}

}  // namespace

LRESULT FrameMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    const AttachedSkin* skin = CurrentSkin();
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, skin->BackgroundBrush());
            return 1;
        }
        case WM_CTLCOLORDLG:
            CallNext(window, message, wParam, lParam);
            return reinterpret_cast<LRESULT>(skin->BackgroundBrush());
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: {
            const LRESULT ownAnswer = CallNext(window, message, wParam, lParam);
            if (!IsSkinned(window)) return ownAnswer;
            return ColorControl(*CurrentSkin(), message, reinterpret_cast<HDC>(wParam),
                                reinterpret_cast<HWND>(lParam), ownAnswer);
        }
        case WM_NCPAINT:
            if (PaintFrame(window, nullptr)) return 0;
            break;
        case WM_PRINT: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if ((lParam & PRF_NONCLIENT) && IsSkinned(window)) PaintFrame(window, reinterpret_cast<HDC>(wParam));
            return result;
        }
        case WM_NCACTIVATE:
            window.active = wParam != FALSE;
            [[fallthrough]];
        // The system draws the caption directly while handling these, over ours.
        case WM_SETTEXT:
        case WM_SETICON:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
        case WM_SYSCOMMAND: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            Repaint(window);
            return result;
        }
        case WM_NCMOUSEMOVE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window)) SetHotPart(window, static_cast<LRESULT>(wParam));
            return result;
        }
        case WM_NCMOUSELEAVE: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window)) SetHotPart(window, HTNOWHERE);
            return result;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK: {
            if (CommandFor(hwnd, static_cast<LRESULT>(wParam)) != 0) {
                StartPress(window, static_cast<LRESULT>(wParam));
                return 0;
            }
            const LRESULT result = CallNext(window, message, wParam, lParam);
            Repaint(window);
            return result;
        }
        case WM_MOUSEMOVE:
            if (window.pressedPart == HTNOWHERE) break;
            FollowPress(window, lParam);
            return 0;
        case WM_LBUTTONUP:
            if (window.pressedPart == HTNOWHERE) break;
            FinishPress(window, lParam);
            return 0;
        // Moved to a monitor of another scale: whatever the window itself does about it, everything in it is
        // drawn again at the new DPI, frame and caption buttons included.
        case WM_DPICHANGED: {
            const LRESULT result = CallNext(window, message, wParam, lParam);
            if (IsSkinned(window)) {
                RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            }
            return result;
        }
        case WM_CAPTURECHANGED:
            if (window.pressedPart != HTNOWHERE && reinterpret_cast<HWND>(lParam) != hwnd) {
                window.pressedPart = HTNOWHERE;
                Repaint(window);
            }
            break;
    }
    return CallNext(window, message, wParam, lParam);
}
