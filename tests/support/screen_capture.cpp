/*
 * Reads what the screen shows in three ways: one pixel when the given window is topmost at that
 * point, a rectangle as raw 32-bit bottom-up rows through a DIB section, and those rows written
 * out as a BMP file. SaveScreenArea calls ScreenArea and rebuilds the header from the same
 * rectangle, so the file's dimensions match the pixel bytes.
 */
#include "tests/support/screen_capture.h"

#include <cstdio>
#include <vector>

#include "core/win32/unique_handle.h"

COLORREF WindowPixel(HWND window, POINT point) {
    HWND shown = ::WindowFromPoint(point);
    // GetAncestor with GA_ROOT maps a child control under the point to its top-level window, so a
    // point over one of the window's children still counts.
    if (shown == nullptr || ::GetAncestor(shown, GA_ROOT) != window) return CLR_INVALID;
    return ::GetPixel(UniqueScreenDc(::GetDC(nullptr)).get(), point.x, point.y);
}

RECT OuterRect(HWND window) {
    RECT area{};
    ::GetWindowRect(window, &area);
    return area;
}

std::string ScreenArea(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return {};
    const UniqueScreenDc screen(::GetDC(nullptr));
    UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    BITMAPINFOHEADER header{
        sizeof header, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};  // bottom-up, as BMP keeps it
    void* bits = nullptr;
    // The DIB section exposes its pixels through bits. At 32 bits per pixel, rows need no padding,
    // so the size is width × height × 4; a 10×5 area gives 200 bytes.
    UniqueBitmap bitmap(::CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                           &bits, nullptr, 0));
    if (!memory || !bitmap) return {};
    HGDIOBJ old = ::SelectObject(memory.get(), bitmap.get());
    // GdiFlush makes GDI finish writing into bits before they are read. The old bitmap goes back
    // into the DC before the handles are released.
    const bool copied = ::BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    ::GdiFlush();
    ::SelectObject(memory.get(), old);
    if (!copied) return {};
    return std::string(static_cast<const char*>(bits), static_cast<std::size_t>(width) * height * 4);
}

bool SaveScreenArea(const RECT& area, const std::string& bmpPath) {
    const std::string pixels = ScreenArea(area);
    if (pixels.empty()) return false;
    BITMAPINFOHEADER header{
        sizeof header, area.right - area.left, area.bottom - area.top, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The pixels start right after the two headers, at 14 + 40 = 54 bytes.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::FILE* out = std::fopen(bmpPath.c_str(), "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                   std::fwrite(&header, sizeof header, 1, out) == 1 &&
                   std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // fclose is checked too, because buffered bytes are only written out then.
    return (std::fclose(out) == 0) && written;
}
