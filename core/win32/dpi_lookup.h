// The DPI the window system gives a program: the system's, and each window's where the system keeps one per
// window. Header only, shared by the launcher and its skin engine.
#pragma once

#include <windows.h>

#include "core/win32/unique_handle.h"

// The system's DPI, fixed for the process: the one the primary screen had when the user logged on. 96 when
// the screen cannot be asked.
inline UINT SystemDpi() {
    const UniqueScreenDc screen(::GetDC(nullptr));
    const int dpi = screen ? ::GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

// GetDpiForWindow comes with Windows 10 (1607); looked up at run time, so that the programs still start on
// older systems, where this gives null. Only kernel32 is called: it may run while a DLL is being loaded.
using DpiForWindowCall = UINT(WINAPI*)(HWND);
inline DpiForWindowCall FindDpiForWindowCall() {
    return reinterpret_cast<DpiForWindowCall>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
}

// The window's DPI where the system keeps one per window (`call` is GetDpiForWindow), the system's DPI, as
// `systemDpi` gives it, elsewhere.
inline UINT DpiOfWindow(DpiForWindowCall call, HWND window, UINT (*systemDpi)()) {
    const UINT dpi = call != nullptr ? call(window) : 0;
    return dpi != 0 ? dpi : systemDpi();
}
