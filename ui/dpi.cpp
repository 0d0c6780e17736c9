#include "ui/dpi.h"

namespace {

// Windows 10 (1607) and later; looked up so that the launcher still starts on older systems.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction DpiForWindowCall() {
    static const auto call = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return call;
}

}  // namespace

int ScaleToDpi(int designPixels, UINT dpi) { return ::MulDiv(designPixels, static_cast<int>(dpi), kDesignDpi); }

Place ScaleToDpi(const Place& design, UINT dpi) {
    return Place{ScaleToDpi(design.left, dpi), ScaleToDpi(design.top, dpi), ScaleToDpi(design.width, dpi),
                 ScaleToDpi(design.height, dpi)};
}

SIZE ScaleToDpi(SIZE design, UINT dpi) { return SIZE{ScaleToDpi(design.cx, dpi), ScaleToDpi(design.cy, dpi)}; }

UINT SystemDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT WindowDpi(HWND window) {
    const UINT dpi = DpiForWindowCall() != nullptr ? DpiForWindowCall()(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

UniqueFont GuiFontAt(UINT dpi) {
    LOGFONTW font{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // The stock font is made for the system's DPI.
    font.lfHeight = ::MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return UniqueFont(::CreateFontIndirectW(&font));
}
