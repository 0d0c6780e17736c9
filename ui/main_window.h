// MainWindow: the path field 编辑框1 and the four buttons.
#pragma once

#include <windows.h>

#include "core/pure/text.h"

// One routine per event of the main window.
struct MainWindowEvents {
    void (*created)();
    void (*getClientPathClicked)();   // 按钮2
    void (*launchInstanceClicked)();  // 按钮1
    void (*closeAllClicked)();        // 按钮3
    void (*helpClicked)();            // 按钮4
    void (*pathTextChanged)();        // 编辑框1
};

// Builds the window and its controls, raises the created event, then shows the window. Null when the
// window cannot be created; the created event is not raised then.
HWND LoadMainWindow(const MainWindowEvents& events);

HWND MainWindowHandle();

// The path field's current text; empty when the field has none (or the window is gone).
Text PathFieldText();

// Stores the text in the path field, then raises its text-changed event exactly once, also when the text
// is unchanged.
void SetPathFieldText(const Text& text);
