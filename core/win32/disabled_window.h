// A window that takes no input for a while: the owner of a modal window or of the system's consent prompt.
#pragma once

#include <windows.h>

// Disables the window for the guard's lifetime, then gives it back its earlier enabled state. An owner is
// re-enabled before its modal window is destroyed, so that the system activates it again; afterwards no window
// of the program would be active. A null window is left alone.
class DisabledWindow {
public:
    explicit DisabledWindow(HWND window) : window_(window) {
        // EnableWindow returns whether the window was disabled before.
        if (window_ != nullptr) wasEnabled_ = ::EnableWindow(window_, FALSE) == FALSE;
    }
    ~DisabledWindow() {
        if (window_ != nullptr) ::EnableWindow(window_, wasEnabled_ ? TRUE : FALSE);
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    const HWND window_;
    bool wasEnabled_ = true;
};
