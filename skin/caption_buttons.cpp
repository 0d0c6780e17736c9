#include "skin/caption_buttons.h"

#include "skin/pure/caption_layout.h"

namespace {

LRESULT HitCode(skin::CaptionButtonKind kind) {
    switch (kind) {
        case skin::CaptionButtonKind::Close:
            return HTCLOSE;
        case skin::CaptionButtonKind::Maximize:
            return HTMAXBUTTON;
        case skin::CaptionButtonKind::Minimize:
            return HTMINBUTTON;
        case skin::CaptionButtonKind::Help:
            return HTHELP;
    }
    return HTNOWHERE;
}

// The hit test gives the system menu the caption's left end when the window shows an icon there: its own
// or its class's, or else the default one that every window without a modal dialog frame gets.
bool HasMenuIcon(HWND hwnd, LONG_PTR exStyle) {
    return !(exStyle & WS_EX_DLGMODALFRAME) || SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0) ||
           SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0) || GetClassLongPtrW(hwnd, GCLP_HICONSM) ||
           GetClassLongPtrW(hwnd, GCLP_HICON);
}

CaptionButtons FromLayout(HWND hwnd, const RECT& bounds) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    const bool sizing = (style & WS_THICKFRAME) != 0;
    skin::CaptionFrame frame;
    frame.width = bounds.right - bounds.left;
    frame.frameWidth = sizing ? GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER)
                              : GetSystemMetrics(SM_CXDLGFRAME);
    frame.captionHeight = GetSystemMetrics(SM_CYCAPTION);
    frame.buttonWidth = GetSystemMetrics(SM_CXSIZE);
    frame.systemMenu = (style & WS_SYSMENU) != 0;
    frame.minimizeBox = (style & WS_MINIMIZEBOX) != 0;
    frame.maximizeBox = (style & WS_MAXIMIZEBOX) != 0;
    frame.toolWindow = (exStyle & WS_EX_TOOLWINDOW) != 0;
    frame.icon = frame.systemMenu && !frame.toolWindow && HasMenuIcon(hwnd, exStyle);
    const skin::CaptionLayout layout = skin::LayOutCaption(frame);
    CaptionButtons buttons;
    for (int i = 0; i < layout.count; ++i) {
        const skin::CaptionSpan& span = layout.buttons[i];
        buttons.items[buttons.count++] = {HitCode(span.kind), span.left, span.right};
    }
    return buttons;
}

// The title bar information lists the buttons by their place in rgrect: minimise, maximise, help, close.
CaptionButtons FromTitleBarInfo(const TITLEBARINFOEX& info, const RECT& bounds) {
    static constexpr struct {
        int index;
        LRESULT hitCode;
    } kButtons[] = {{5, HTCLOSE}, {4, HTHELP}, {3, HTMAXBUTTON}, {2, HTMINBUTTON}};
    CaptionButtons buttons;
    for (const auto& button : kButtons) {
        const RECT& place = info.rgrect[button.index];
        if ((info.rgstate[button.index] & STATE_SYSTEM_INVISIBLE) || place.right <= place.left) continue;
        CaptionButton found{button.hitCode, place.left - bounds.left, place.right - bounds.left};
        // Rightmost first, whatever the order of the list.
        int i = buttons.count++;
        for (; i > 0 && buttons.items[i - 1].left < found.left; --i) buttons.items[i] = buttons.items[i - 1];
        buttons.items[i] = found;
    }
    return buttons;
}

}  // namespace

CaptionButtons CaptionButtonsOf(HWND hwnd) {
    RECT bounds;
    if (!GetWindowRect(hwnd, &bounds)) return {};
    // The answer's value says nothing; a system that does not know the message leaves the rectangles empty.
    TITLEBARINFOEX info{};
    info.cbSize = sizeof(info);
    SendMessageW(hwnd, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&info));
    const CaptionButtons reported = FromTitleBarInfo(info, bounds);
    return reported.count > 0 ? reported : FromLayout(hwnd, bounds);
}

WPARAM CaptionButtonCommand(HWND hwnd, LRESULT hitCode) {
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    switch (hitCode) {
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
