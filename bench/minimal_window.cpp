// The start-up baseline: the least a Win32 program does to show a window, registering a class, opening one
// window and running a message loop, started and timed exactly as the launcher is.
#include <windows.h>

#include "bench/baseline_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    constexpr wchar_t kClassName[] = L"Vornex.Bench.MinimalWindow";
    if (!RegisterBaselineClass(instance, kClassName, COLOR_WINDOW)) return 1;
    HWND window = ::CreateWindowExW(0, kClassName, L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                    400, 300, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ::ShowWindow(window, showCommand);
    return RunBaselineLoop();
}
