// HelpWindow: the usage text, shown modally over the main window.
#pragma once

#include <windows.h>

// Builds the help window and runs its modal loop; returns once it has been closed. The window that was
// active is disabled meanwhile and gets back its earlier enabled state. A quit request that arrives
// meanwhile closes the help window and stays queued for the main loop.
void ShowHelpWindowModal(HWND disabledWhileOpen);
