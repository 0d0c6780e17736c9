#include "skin/dpi.h"

#include "skin/pure/scaled_sizes.h"

namespace {

using DpiForWindowCall = UINT(WINAPI*)(HWND);
using MetricsForDpiCall = int(WINAPI*)(int, UINT);
using ParametersForDpiCall = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

// Zero until bound; plain data, so nothing needs constructing while the DLL loads.
struct DpiCalls {
    DpiForWindowCall dpiForWindow;
    MetricsForDpiCall metricsForDpi;
    ParametersForDpiCall parametersForDpi;
    int systemDpi;  // asked for on first use
};
DpiCalls calls;

template <typename Call>
Call Find(HMODULE module, const char* name) {
    return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Fixed for the process: what the primary screen had when the user logged on.
int SystemDpi() {
    if (calls.systemDpi == 0) {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen) ReleaseDC(nullptr, screen);
        calls.systemDpi = dpi > 0 ? dpi : skin::kDesignDpi;
    }
    return calls.systemDpi;
}

}  // namespace

void BindDpiCalls() {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    calls = DpiCalls{Find<DpiForWindowCall>(user32, "GetDpiForWindow"),
                     Find<MetricsForDpiCall>(user32, "GetSystemMetricsForDpi"),
                     Find<ParametersForDpiCall>(user32, "SystemParametersInfoForDpi"), 0};
}

int DpiOf(HWND window) {
    const int dpi = calls.dpiForWindow ? static_cast<int>(calls.dpiForWindow(window)) : 0;
    return dpi > 0 ? dpi : SystemDpi();
}

int SystemMetricAt(int index, int dpi) {
    if (calls.metricsForDpi) return calls.metricsForDpi(index, static_cast<UINT>(dpi));
    return skin::MulDivRounded(GetSystemMetrics(index), dpi, SystemDpi());
}

bool NonClientMetricsAt(NONCLIENTMETRICSW& metrics, int dpi) {
    metrics.cbSize = sizeof(metrics);
    if (calls.parametersForDpi) {
        return calls.parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                      static_cast<UINT>(dpi));
    }
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return false;
    // Given for the system's DPI.
    metrics.lfCaptionFont.lfHeight = skin::MulDivRounded(metrics.lfCaptionFont.lfHeight, dpi, SystemDpi());
    return true;
}
