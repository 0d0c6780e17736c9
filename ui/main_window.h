// MainWindow: the path field 编辑框1 and the four buttons.
#pragma once

#include <windows.h>

#include "core/pure/text.h"

// The path field as the routines of the window's events see it while they run.
class PathField {
public:
    // The field's current text; empty when the field has none (or the window is gone).
    virtual Text Read() const = 0;
    // Stores the text in the field, then raises its text-changed event exactly once, also when the text is
    // unchanged.
    virtual void Show(const Text& text) = 0;

protected:
    ~PathField() = default;
};

// One routine per event of the main window. The clicks that act on the path field's text get it as it reads
// at the click.
struct MainWindowEvents {
    void (*created)(HWND window, PathField& field);
    void (*getClientPathClicked)(PathField& field);   // 按钮2
    void (*launchInstanceClicked)(const Text& path);  // 按钮1
    void (*closeAllClicked)();                        // 按钮3
    void (*helpClicked)(HWND window);                 // 按钮4
    void (*pathTextChanged)(const Text& path);        // 编辑框1
    // Windows is logging the user off or shutting down: the process may be ended without its exit sequence
    // once this returns.
    void (*sessionEnding)();
};

// Builds the window and its controls, raises the created event, then shows the window. Null when the
// window cannot be created; the created event is not raised then. The window lives until it is destroyed,
// and the events are raised until then.
HWND LoadMainWindow(const MainWindowEvents& events);
