#include "ui/window_kit.h"

#include "resources/texts.h"

namespace {

constexpr wchar_t kEscapeClosesProperty[] = L"Vornex.EscapeCloses";

bool KeyHeld(int virtualKey) { return (::GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

POINT CenteredOrigin(SIZE outer) {
    // Integer division truncates toward zero, also for a negative difference.
    return POINT{(::GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2};
}

UniqueFont MakeFont(std::string_view face, int characterHeight, int weight) {
    // A negative height asks for the character height rather than the cell height.
    return UniqueFont(::CreateFontW(-characterHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                    OwnText(face).c_str()));
}

HWND AddControl(HWND parent, const ControlDesign& design, UINT dpi, HFONT font) {
    const Place place = ScaleToDpi(design.place, dpi);
    HWND control =
        ::CreateWindowExW(design.exStyle, design.className, OwnText(design.text).c_str(),
                          WS_CHILD | WS_VISIBLE | design.style, place.left, place.top, place.width, place.height,
                          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)),
                          reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (control != nullptr) ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void PlaceControl(HWND parent, const ControlDesign& design, UINT dpi, HFONT font) {
    HWND control = ::GetDlgItem(parent, design.id);
    if (control == nullptr) return;
    const Place place = ScaleToDpi(design.place, dpi);
    ::SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TakeSuggestedRect(HWND window, const RECT& suggested) {
    ::SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowErrorBox(std::string_view ownText) { ShowErrorBox(OwnText(ownText)); }

void ShowErrorBox(const std::wstring& text) {
    ::MessageBoxW(nullptr, text.c_str(), OwnText(kMainWindowCaption).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void CloseOnEscape(HWND window) { ::SetPropW(window, kEscapeClosesProperty, reinterpret_cast<HANDLE>(1)); }

bool FilterWindowKeys(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr) return false;
    HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    if (topLevel == nullptr || ::GetPropW(topLevel, kEscapeClosesProperty) == nullptr) return false;

    if (message.wParam == VK_ESCAPE) {
        if (KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT) || KeyHeld(VK_MENU)) return false;
        ::SendMessageW(topLevel, WM_CLOSE, 0, 0);
        return true;
    }
    if (message.wParam == VK_TAB && !KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
        HWND next = ::GetNextDlgTabItem(topLevel, ::GetFocus(), KeyHeld(VK_SHIFT));
        if (next != nullptr) ::SetFocus(next);
        return true;
    }
    return false;
}
