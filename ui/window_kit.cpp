#include "ui/window_kit.h"

namespace {

constexpr char kEscapeClosesProperty[] = "Vornex.EscapeCloses";

bool KeyHeld(int virtualKey) { return (::GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

POINT CenteredOrigin(int width, int height) {
    // Integer division truncates toward zero, also for a negative difference.
    return POINT{(::GetSystemMetrics(SM_CXSCREEN) - width) / 2, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

UniqueFont MakeFont(const char* face, int characterHeight, int weight) {
    // A negative height asks for the character height rather than the cell height.
    return UniqueFont(::CreateFontA(-characterHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, face));
}

HWND AddControl(HWND parent, const char* className, const char* text, DWORD style, DWORD exStyle, int id,
                RECT place, HFONT font) {
    HWND control = ::CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                     place.right, place.bottom, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (control != nullptr) ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void CloseOnEscape(HWND window) { ::SetPropA(window, kEscapeClosesProperty, reinterpret_cast<HANDLE>(1)); }

bool FilterWindowKeys(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr) return false;
    HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    if (topLevel == nullptr || ::GetPropA(topLevel, kEscapeClosesProperty) == nullptr) return false;

    if (message.wParam == VK_ESCAPE) {
        if (KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT) || KeyHeld(VK_MENU)) return false;
        ::SendMessageA(topLevel, WM_CLOSE, 0, 0);
        return true;
    }
    if (message.wParam == VK_TAB && !KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
        HWND next = ::GetNextDlgTabItem(topLevel, ::GetFocus(), KeyHeld(VK_SHIFT));
        if (next != nullptr) ::SetFocus(next);
        return true;
    }
    return false;
}
