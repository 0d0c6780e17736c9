// The engine's state inside the DLL: the attached skin, the thread it serves and the windows it draws.
// Everything here runs on that one thread, so nothing needs a lock.
#pragma once

#include <windows.h>

#include <array>

#include "skin/attached_skin.h"

enum class WindowKind { Frame, PushButton, EditBox, Label };

// A caption button as the default hit test places it, in window coordinates.
struct CaptionButton {
    LRESULT hitCode = HTNOWHERE;
    int left = 0, right = 0;
};

struct SkinnedWindow {
    bool inUse = false;
    HWND hwnd = nullptr;
    WindowKind kind = WindowKind::Frame;
    // Set once the engine let go of the window; its procedure may still be on the stack and must then
    // leave the window alone.
    bool retired = false;

    // Frames.
    bool active = false;
    std::array<CaptionButton, 4> captionButtons{};
    int captionButtonCount = 0;
    bool captionButtonsMeasured = false;
    LRESULT hotPart = HTNOWHERE;
    LRESULT pressedPart = HTNOWHERE;  // a caption button held down, tracked with the mouse captured
    bool pressedInside = false;

    // Push buttons.
    bool mouseOver = false;
};

// The skin in use; null while the system's look applies.
const AttachedSkin* CurrentSkin();

// True while the window is still drawn by the engine.
inline bool IsSkinned(const SkinnedWindow& window) { return !window.retired && CurrentSkin() != nullptr; }

// Stops drawing a window that is being destroyed.
void ForgetWindow(SkinnedWindow& window);

// Every subclass procedure holds one while it runs, so that windows let go of meanwhile stay valid
// until the outermost procedure returns.
class ProcedureScope {
public:
    ProcedureScope();
    ProcedureScope(const ProcedureScope&) = delete;
    ProcedureScope& operator=(const ProcedureScope&) = delete;
    ~ProcedureScope();
};

// Attaches to the calling thread, or replaces the skin there. False when another thread holds the
// engine, or a hook cannot be set.
bool AttachEngine(HMODULE module, skin::Skin look);
// Returns the calling thread's windows to the system's look. Does nothing on any other thread.
void DetachEngine();

// The subclass procedures, one per kind of window.
LRESULT CALLBACK FrameProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK PushButtonProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK EditBoxProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK LabelProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
