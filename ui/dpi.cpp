/*
 * Scales sizes and places from the 96-DPI design to a given DPI with MulDiv, finds a window's DPI
 * through a lookup resolved once per process, and builds the stock GUI font at a chosen DPI.
 */
#include "ui/dpi.h"

// For example, 15 design pixels at 120 DPI gives 15 × 120 / 96 = 18.75, which rounds to 19.
int ScaleToDpi(int designPixels, UINT dpi) { return ::MulDiv(designPixels, static_cast<int>(dpi), kDesignDpi); }

Place ScaleToDpi(const Place& design, UINT dpi) {
    return Place{ScaleToDpi(design.left, dpi), ScaleToDpi(design.top, dpi), ScaleToDpi(design.width, dpi),
                 ScaleToDpi(design.height, dpi)};
}

SIZE ScaleToDpi(SIZE design, UINT dpi) { return SIZE{ScaleToDpi(design.cx, dpi), ScaleToDpi(design.cy, dpi)}; }

UINT WindowDpi(HWND window) {
    // The lookup is resolved on the first call and reused by every later one.
    static const DpiForWindowCall call = FindDpiForWindowCall();
    return DpiOfWindow(call, window, SystemDpi);
}

UniqueFont GuiFontAt(UINT dpi) {
    LOGFONTW font{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    // The stock font is made for the system's DPI.
    font.lfHeight = ::MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
    return UniqueFont(::CreateFontIndirectW(&font));
}
