#include "skin/dpi.h"

#include "skin/pure/scaled_sizes.h"

namespace {

using DpiForWindowCall = UINT(WINAPI*)(HWND);

// Zero until bound; plain data, so nothing needs constructing while the DLL loads.
DpiForWindowCall dpiForWindow;
int systemDpi;  // asked for on first use

// Fixed for the process: what the primary screen had when the user logged on.
int SystemDpi() {
    if (systemDpi == 0) {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen) ReleaseDC(nullptr, screen);
        systemDpi = dpi > 0 ? dpi : skin::kDesignDpi;
    }
    return systemDpi;
}

}  // namespace

void BindDpiCalls() {
    dpiForWindow = reinterpret_cast<DpiForWindowCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
}

int DpiOf(HWND window) {
    const int dpi = dpiForWindow ? static_cast<int>(dpiForWindow(window)) : 0;
    return dpi > 0 ? dpi : SystemDpi();
}

int FromSystemDpi(int systemPixels, int dpi) { return skin::MulDivRounded(systemPixels, dpi, SystemDpi()); }
