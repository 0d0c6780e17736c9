#include "skin/dpi.h"

#include "core/win32/dpi_lookup.h"
#include "skin/pure/scaled_sizes.h"

namespace {

// Zero until bound and asked for; plain data, so nothing needs constructing while the DLL loads.
DpiForWindowCall dpiForWindow;
UINT systemDpi;

// Asked for once: each paint needs it, and it is fixed for the process.
UINT KnownSystemDpi() {
    if (systemDpi == 0) systemDpi = SystemDpi();
    return systemDpi;
}

}  // namespace

void BindDpiCalls() { dpiForWindow = FindDpiForWindowCall(); }

int DpiOf(HWND window) { return static_cast<int>(DpiOfWindow(dpiForWindow, window, KnownSystemDpi)); }

int FromSystemDpi(int systemPixels, int dpi) {
    return skin::MulDivRounded(systemPixels, dpi, static_cast<int>(KnownSystemDpi()));
}
