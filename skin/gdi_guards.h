// Scoped guards for the painters: paint and device-context scopes, selections, saved DC states, an off-screen
// canvas.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "core/win32/unique_handle.h"
#include "skin/pure/skin_format.h"

inline COLORREF ToColorRef(skin::Rgb color) { return RGB(color.r, color.g, color.b); }

// A band `thickness` pixels wide along the inside of `outer`, as FrameRect draws one pixel wide.
void FillFrame(HDC dc, const RECT& outer, int thickness, HBRUSH brush);

// BeginPaint/EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }
    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// GetWindowDC or GetDC, then ReleaseDC. A null window gives no DC (not the screen's).
class BorrowedDc {
public:
    enum Area { Client, WholeWindow };
    BorrowedDc(HWND window, Area area)
        : window_(window),
          dc_(!window               ? nullptr
              : area == WholeWindow ? GetWindowDC(window)
                                    : GetDC(window)) {}
    BorrowedDc(const BorrowedDc&) = delete;
    BorrowedDc& operator=(const BorrowedDc&) = delete;
    ~BorrowedDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// SelectObject, undone at the end of the scope.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;
    ~SelectScope() { SelectObject(dc_, old_); }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// SaveDC, then RestoreDC: clipping and selections made within the scope end with it.
class SavedDcScope {
public:
    explicit SavedDcScope(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    SavedDcScope(const SavedDcScope&) = delete;
    SavedDcScope& operator=(const SavedDcScope&) = delete;
    ~SavedDcScope() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

// An off-screen 32-bit top-down picture to draw into and copy out in one piece, so nothing flickers.
class Canvas {
public:
    Canvas(HDC compatibleWith, int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    explicit operator bool() const { return static_cast<bool>(bitmap_); }
    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    std::span<uint32_t> pixels() const { return {bits_, static_cast<size_t>(width_) * height_}; }

    void Fill(const RECT& area, skin::Rgb color) const;
    void CopyTo(HDC target, int x, int y) const;

private:
    int width_, height_;
    uint32_t* bits_ = nullptr;
    UniqueMemoryDc dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
};
