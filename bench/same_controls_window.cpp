// The fair start-up floor: the launcher's own main window, built by the same code with the same frame,
// TOPMOST, controls and fonts, and the same manifest, but no skin, no settings file, no registry value and
// no descriptor: what the launcher's start-up would cost if all of those cost nothing.
#include <windows.h>

#include "core/win32/message_loop.h"
#include "ui/main_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (LoadMainWindow(MainWindowEvents{}) == nullptr) return 1;
    return RunMessageLoop();
}
