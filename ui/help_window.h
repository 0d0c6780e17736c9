// HelpWindow: the usage text, shown modally over the main window.
#pragma once

#include <windows.h>

// Builds the help window, owned by the given window, and runs its modal loop; returns once it has been
// closed. Owned, it gets no taskbar button of its own and lies above its owner in the z-order, also above an
// always-on-top owner such as the main window (Windows makes it always on top as well), where a window of
// its own would open behind it. The owner is disabled meanwhile and gets back its earlier enabled state. A
// quit request that arrives meanwhile closes the help window and stays queued for the main loop.
void ShowHelpWindowModal(HWND owner);
