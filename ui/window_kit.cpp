/*
 * Implements the shared window pieces: centring, fonts, child controls built from 96-DPI designs
 * and rescaled on DPI change, error boxes, and an Esc and Tab filter for the message loop.
 * DesignedControls::Create makes one set of fonts through FontsAt and keeps it in fonts_ while the
 * controls use it. Rescale builds a second set, hands it to the window and to each control found
 * by its id, and only then replaces fonts_. CloseOnEscape marks a window with a property, which
 * FilterWindowKeys looks for on the top-level ancestor of each key-down.
 */
#include "ui/window_kit.h"

#include "resources/texts.h"

namespace {

// Only the property's presence counts: GetPropW gives null when it is absent, so CloseOnEscape
// stores the non-null value 1.
constexpr wchar_t kEscapeClosesProperty[] = L"Vornex.EscapeCloses";

// The high bit of GetKeyState is set while the key is down.
bool KeyHeld(int virtualKey) { return (::GetKeyState(virtualKey) & 0x8000) != 0; }

}  // namespace

POINT CenteredOrigin(SIZE outer) {
    // Integer division truncates toward zero, also for a negative difference.
    return POINT{(::GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2};
}

UniqueFont MakeFont(const FontDesign& design, UINT dpi) {
    // A negative height asks for the character height rather than the cell height.
    return UniqueFont(::CreateFontW(-ScaleToDpi(design.characterHeight, dpi), 0, 0, 0, design.weight, FALSE, FALSE,
                                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                    DEFAULT_PITCH, OwnText(design.face).c_str()));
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

DesignedControls::Fonts DesignedControls::FontsAt(UINT dpi) const {
    Fonts fonts{GuiFontAt(dpi), {}};
    fonts.own.resize(designs_.size());
    for (std::size_t i = 0; i < designs_.size(); ++i) {
        // A design with no face leaves its slot empty, and For then falls back to the GUI font.
        if (designs_[i].font.face != nullptr) fonts.own[i] = MakeFont(designs_[i].font, dpi);
    }
    return fonts;
}

void DesignedControls::Create(HWND window, UINT dpi) {
    fonts_ = FontsAt(dpi);
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.gui.get()), FALSE);
    for (std::size_t i = 0; i < designs_.size(); ++i) AddControl(window, designs_[i], dpi, fonts_.For(i));
}

void DesignedControls::Rescale(HWND window, UINT dpi, const RECT& suggested) {
    ::SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Fonts fonts = FontsAt(dpi);
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.gui.get()), FALSE);
    for (std::size_t i = 0; i < designs_.size(); ++i) {
        HWND control = ::GetDlgItem(window, designs_[i].id);
        // A control that Create could not make has no window for its id, so it is skipped.
        if (control == nullptr) continue;
        const Place place = ScaleToDpi(designs_[i].place, dpi);
        ::SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.For(i)), TRUE);
    }
    // The move comes last, so the old fonts are released only after every control holds a new one.
    fonts_ = std::move(fonts);
}

void ShowErrorBox(std::string_view ownText) { ShowErrorBox(OwnText(ownText)); }

void ShowErrorBox(const std::wstring& text) {
    ::MessageBoxW(nullptr, text.c_str(), OwnText(kMainWindowCaption).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void CloseOnEscape(HWND window) { ::SetPropW(window, kEscapeClosesProperty, reinterpret_cast<HANDLE>(1)); }

bool FilterWindowKeys(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr) return false;
    // GA_ROOT climbs from the focused child control to its top-level window, where the mark is
    // kept.
    HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    if (topLevel == nullptr || ::GetPropW(topLevel, kEscapeClosesProperty) == nullptr) return false;

    if (message.wParam == VK_ESCAPE) {
        // Esc with a modifier is not consumed and goes on to normal handling.
        if (KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT) || KeyHeld(VK_MENU)) return false;
        ::SendMessageW(topLevel, WM_CLOSE, 0, 0);
        return true;
    }
    if (message.wParam == VK_TAB && !KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
        HWND next = ::GetNextDlgTabItem(topLevel, ::GetFocus(), KeyHeld(VK_SHIFT));
        if (next != nullptr) ::SetFocus(next);
        // Tab is consumed even when no next tab-stop is found.
        return true;
    }
    return false;
}
