/*
 * Implements the off-screen Canvas, a memory DC holding a 32-bit top-down DIB, and FillFrame,
 * which builds a thick band from one-pixel FrameRect rings.
 */
#include "skin/gdi_guards.h"

// A zero or negative size becomes one pixel.
Canvas::Canvas(HDC compatibleWith, int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), dc_(CreateCompatibleDC(compatibleWith)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // negative: rows run top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(compatibleWith, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // On failure the bitmap is dropped, so the canvas tests false, bits_ stays null and nothing is
    // selected.
    if (!dc_ || !bitmap_) {
        bitmap_.reset();
        return;
    }
    bits_ = static_cast<uint32_t*>(bits);
    oldBitmap_ = SelectObject(dc_.get(), bitmap_.get());
}

Canvas::~Canvas() {
    // The bitmap must leave the DC before either is deleted.
    if (oldBitmap_) SelectObject(dc_.get(), oldBitmap_);
}

void Canvas::Fill(const RECT& area, skin::Rgb color) const {
    SetDCBrushColor(dc_.get(), ToColorRef(color));
    FillRect(dc_.get(), &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Canvas::CopyTo(HDC target, int x, int y) const {
    BitBlt(target, x, y, width_, height_, dc_.get(), 0, 0, SRCCOPY);
}

// Each ring steps in a pixel: thickness 2 on {0,0,100,30} frames {0,0,100,30} and {1,1,99,29}, and
// thickness zero or less draws nothing.
void FillFrame(HDC dc, const RECT& outer, int thickness, HBRUSH brush) {
    for (int i = 0; i < thickness; ++i) {
        const RECT ring{outer.left + i, outer.top + i, outer.right - i, outer.bottom - i};
        FrameRect(dc, &ring, brush);
    }
}
