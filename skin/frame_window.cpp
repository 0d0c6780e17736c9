#include "skin/frame_window.h"

#include "skin/caption_buttons.h"
#include "skin/frame_painter.h"
#include "skin/pure/derived_colors.h"
#include "skin/skinned_window.h"

namespace {

using skin::ColorKey;

// A frame's state is what its caption shows.
CaptionState& CaptionOf(SkinnedWindow& window) { return KindState<CaptionState>(window); }

// Answers WM_CTLCOLOR*: edit boxes get the edit colours, everything else the label colours on the
// window's background. A control the window made transparent (a hollow brush, or WS_EX_TRANSPARENT)
// stays transparent.
LRESULT ColorControl(const AttachedSkin& skin, UINT message, HDC dc, HWND control, LRESULT ownAnswer) {
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || ClassIs(control, "Edit")) {
        const skin::Rgb text = skin.Color(ColorKey::EditText);
        const skin::Rgb background = skin.Color(ColorKey::EditBackground);
        SetTextColor(dc, ToColorRef(IsWindowEnabled(control) ? text : skin::DisabledEditText(skin.look())));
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

bool PaintFrameOf(SkinnedWindow& window, HDC dc) {
    return PaintFrame(window.hwnd, *CurrentSkin(), CaptionOf(window), dc);
}

void Repaint(SkinnedWindow& window) {
    if (IsSkinned(window)) PaintFrameOf(window, nullptr);
}

void SetHotPart(SkinnedWindow& window, LRESULT part) {
    if (part != HTCLOSE && part != HTMINBUTTON && part != HTMAXBUTTON && part != HTHELP) part = HTNOWHERE;
    CaptionState& caption = CaptionOf(window);
    if (part == caption.hotPart) return;
    caption.hotPart = part;
    if (part != HTNOWHERE) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, window.hwnd, 0};
        TrackMouseEvent(&track);
    }
    Repaint(window);
}

POINT ScreenPoint(HWND hwnd, LPARAM clientPoint) {
    POINT point{static_cast<short>(LOWORD(clientPoint)), static_cast<short>(HIWORD(clientPoint))};
    ClientToScreen(hwnd, &point);
    return point;
}

// A caption button is pressed as the system would: the mouse is captured, the button shows pressed
// while the pointer is over it, and the command is sent when the button is let go over it.
void StartPress(SkinnedWindow& window, LRESULT part) {
    CaptionState& caption = CaptionOf(window);
    caption.pressedPart = part;
    caption.pressedInside = true;
    SetCapture(window.hwnd);
    Repaint(window);
}

void FollowPress(SkinnedWindow& window, LPARAM clientPoint) {
    const POINT point = ScreenPoint(window.hwnd, clientPoint);
    CaptionState& caption = CaptionOf(window);
    const bool inside =
        SendMessageA(window.hwnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == caption.pressedPart;
    if (inside == caption.pressedInside) return;
    caption.pressedInside = inside;
    Repaint(window);
}

void FinishPress(SkinnedWindow& window, LPARAM clientPoint) {
    CaptionState& caption = CaptionOf(window);
    const LRESULT part = caption.pressedPart;
    const bool inside = caption.pressedInside;
    caption.pressedPart = HTNOWHERE;
    ReleaseCapture();
    Repaint(window);
    if (!inside) return;
    const POINT point = ScreenPoint(window.hwnd, clientPoint);
    SendMessageA(window.hwnd, WM_SYSCOMMAND, CaptionButtonCommand(window.hwnd, part),
                 MAKELPARAM(point.x, point.y));
}

LRESULT OnDialogColor(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT ownAnswer = CallNext(window, message, wParam, lParam);
    if (!IsSkinned(window)) return ownAnswer;
    return reinterpret_cast<LRESULT>(CurrentSkin()->BackgroundBrush());
}

LRESULT OnControlColor(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT ownAnswer = CallNext(window, message, wParam, lParam);
    if (!IsSkinned(window)) return ownAnswer;
    return ColorControl(*CurrentSkin(), message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                        ownAnswer);
}

LRESULT OnNcPaint(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PaintFrameOf(window, nullptr)) return 0;
    return CallNext(window, message, wParam, lParam);
}

LRESULT OnPrint(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNext(window, message, wParam, lParam);
    if ((lParam & PRF_NONCLIENT) && IsSkinned(window)) PaintFrameOf(window, reinterpret_cast<HDC>(wParam));
    return result;
}

// For messages while whose handling the system draws the caption directly, over ours: ours again after.
LRESULT RepaintAfter(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNext(window, message, wParam, lParam);
    Repaint(window);
    return result;
}

LRESULT OnNcActivate(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    CaptionOf(window).active = wParam != FALSE;
    return RepaintAfter(window, message, wParam, lParam);
}

// WM_NCMOUSEMOVE gives the part under the pointer, WM_NCMOUSELEAVE none.
LRESULT OnNcHover(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT part) {
    const LRESULT result = CallNext(window, message, wParam, lParam);
    if (IsSkinned(window)) SetHotPart(window, part);
    return result;
}

// Only buttons that do something are pressed; the greyed maximise box of a fixed window is not.
LRESULT OnNcButtonDown(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto part = static_cast<LRESULT>(wParam);
    if (CaptionButtonCommand(window.hwnd, part) == 0) return RepaintAfter(window, message, wParam, lParam);
    StartPress(window, part);
    return 0;
}

// Moved to a monitor of another scale: whatever the window itself does about it, everything in it is drawn
// again at the new DPI, frame and caption buttons included.
LRESULT OnDpiChanged(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNext(window, message, wParam, lParam);
    if (IsSkinned(window)) RedrawWhole(window.hwnd);
    return result;
}

void OnCaptureChanged(SkinnedWindow& window, HWND newCapture) {
    CaptionState& caption = CaptionOf(window);
    if (caption.pressedPart == HTNOWHERE || newCapture == window.hwnd) return;
    caption.pressedPart = HTNOWHERE;
    Repaint(window);
}

}  // namespace

void StartFrame(SkinnedWindow& window) {
    BuildKindState<CaptionState>(window).active = GetActiveWindow() == window.hwnd;
}

LRESULT FrameMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return FillClientWithBackground(window.hwnd, reinterpret_cast<HDC>(wParam));
        case WM_CTLCOLORDLG:
            return OnDialogColor(window, message, wParam, lParam);
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            return OnControlColor(window, message, wParam, lParam);
        case WM_NCPAINT:
            return OnNcPaint(window, message, wParam, lParam);
        case WM_PRINT:
            return OnPrint(window, message, wParam, lParam);
        case WM_NCACTIVATE:
            return OnNcActivate(window, message, wParam, lParam);
        case WM_SETTEXT:
        case WM_SETICON:
        case WM_NCLBUTTONUP:
        case WM_NCRBUTTONUP:
        case WM_SYSCOMMAND:
            return RepaintAfter(window, message, wParam, lParam);
        case WM_NCMOUSEMOVE:
            return OnNcHover(window, message, wParam, lParam, static_cast<LRESULT>(wParam));
        case WM_NCMOUSELEAVE:
            return OnNcHover(window, message, wParam, lParam, HTNOWHERE);
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            return OnNcButtonDown(window, message, wParam, lParam);
        // While a caption button is held, the mouse is captured and its moves and release are the press's.
        case WM_MOUSEMOVE:
            if (CaptionOf(window).pressedPart == HTNOWHERE) break;
            FollowPress(window, lParam);
            return 0;
        case WM_LBUTTONUP:
            if (CaptionOf(window).pressedPart == HTNOWHERE) break;
            FinishPress(window, lParam);
            return 0;
        case WM_DPICHANGED:
            return OnDpiChanged(window, message, wParam, lParam);
        case WM_CAPTURECHANGED:
            OnCaptureChanged(window, reinterpret_cast<HWND>(lParam));
            break;
    }
    return CallNext(window, message, wParam, lParam);
}
