// The click's plainest baseline: a window with one push button, 多开Tavrik, of the launcher's size, place,
// style and font, drawn and handled by the system alone: no procedure of the launcher's, no skin, no handler.
// The window's class name and the button's id are the launcher's, so that a session drives it as it drives
// the launcher; it is always on top as the launcher is, so that it can be brought over the other programs
// clicked in the same run.
#include <windows.h>

#include "bench/baseline_window.h"
#include "ui/main_window_design.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    if (!RegisterBaselineClass(instance, kMainWindowClassName, COLOR_BTNFACE)) return 1;
    const UINT dpi = SystemDpi();
    const SIZE size = ScaleToDpi(kMainWindowDesignSize, dpi);
    const POINT origin = CenteredOrigin(size);
    HWND window = ::CreateWindowExW(WS_EX_TOPMOST, kMainWindowClassName, L"Plain", kFixedFrameStyle, origin.x,
                                    origin.y, size.cx, size.cy, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    const UniqueFont font = MakeFont(kLaunchButtonDesign.font, dpi);
    if (!AddControl(window, kLaunchButtonDesign, dpi, font.get())) return 1;
    ::ShowWindow(window, showCommand);
    return RunBaselineLoop();
}
