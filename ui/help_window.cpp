#include "ui/help_window.h"

#include "core/unique_handle.h"
#include "resources/texts.h"
#include "ui/window_kit.h"

namespace {

constexpr char kClassName[] = "Vornex.HelpWindow";
constexpr char kOwnerClassName[] = "Vornex.HelpOwner";
constexpr int kWidth = 558;
constexpr int kHeight = 403;
constexpr int kLabelId = 100;  // 透明标签1

struct HelpWindowState {
    HWND disabledWindow = nullptr;
    bool wasEnabled = true;
};

// Gives the disabled window its earlier state back. This comes before the help window is destroyed, or
// no window would be active afterwards.
void RestoreDisabledWindow(HelpWindowState& state) {
    if (state.disabledWindow == nullptr) return;
    ::EnableWindow(state.disabledWindow, state.wasEnabled ? TRUE : FALSE);
    state.disabledWindow = nullptr;
}

LRESULT CALLBACK HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<HelpWindowState*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE: {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_CTLCOLORSTATIC: {
            // The label is transparent: the window background shows through its text.
            HDC dc = reinterpret_cast<HDC>(wParam);
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, RGB(0, 0, 0));
            return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
        }
        case WM_CLOSE:
            if (state != nullptr) RestoreDisabledWindow(*state);
            ::DestroyWindow(window);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = HelpWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    bool ok = ::RegisterClassExA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;

    WNDCLASSEXA ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.lpfnWndProc = ::DefWindowProcA;
    ownerClass.hInstance = instance;
    ownerClass.lpszClassName = kOwnerClassName;
    return ok && (::RegisterClassExA(&ownerClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
}

struct HelpWindowParts {
    HWND owner = nullptr;
    HWND window = nullptr;
};

HelpWindowParts BuildHelpWindow(HelpWindowState& state, HFONT labelFont) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    HelpWindowParts parts;
    if (!RegisterClasses(instance)) return parts;
    // Owned by a hidden window of the program, the help window gets no taskbar button.
    parts.owner = ::CreateWindowExA(WS_EX_TOOLWINDOW, kOwnerClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    instance, nullptr);
    if (parts.owner == nullptr) return parts;
    POINT origin = CenteredOrigin(kWidth, kHeight);
    parts.window = ::CreateWindowExA(0, kClassName, kHelpWindowCaption, kFixedFrameStyle, origin.x, origin.y, kWidth,
                                     kHeight, parts.owner, nullptr, instance, &state);
    if (parts.window == nullptr) return parts;
    ::SendMessageA(parts.window, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    HWND label = ::CreateWindowExA(WS_EX_TRANSPARENT, "STATIC", kUsageText, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                   8, 8, 528, 352, parts.window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLabelId)), instance, nullptr);
    if (label != nullptr) ::SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont), FALSE);
    CloseOnEscape(parts.window);
    return parts;
}

// Runs until the help window is gone. A quit request ends the loop early and is posted again, so the main
// loop still gets it.
void RunModalLoop(HWND window) {
    MSG message;
    while (::IsWindow(window)) {
        BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0) return;
        DispatchWindowMessage(message);
    }
}

}  // namespace

void ShowHelpWindowModal(HWND disabledWhileOpen) {
    HelpWindowState state;
    UniqueFont labelFont = MakeFont(kLabelFontFace, 20, FW_NORMAL);
    HelpWindowParts parts;
    LoadWindow([&] {
        parts = BuildHelpWindow(state, labelFont.get());
        return parts.window;
    });
    if (parts.window != nullptr) {
        if (disabledWhileOpen != nullptr) {
            state.disabledWindow = disabledWhileOpen;
            // EnableWindow returns whether the window was disabled before.
            state.wasEnabled = ::EnableWindow(disabledWhileOpen, FALSE) == FALSE;
        }
        ::ShowWindow(parts.window, SW_SHOWNORMAL);
        ::UpdateWindow(parts.window);
        RunModalLoop(parts.window);
        RestoreDisabledWindow(state);
        if (::IsWindow(parts.window)) ::DestroyWindow(parts.window);
    }
    if (parts.owner != nullptr) ::DestroyWindow(parts.owner);
}
