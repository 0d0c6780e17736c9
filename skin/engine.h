// The engine's state inside the DLL: the attached skin, the thread it serves and the windows it draws.
// Everything here runs on that one thread, so nothing needs a lock.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "skin/attached_skin.h"
#include "skin/subclass.h"

enum class WindowKind { Frame, PushButton, EditBox, Label };

struct SkinnedWindow {
    bool inUse = false;
    HWND hwnd = nullptr;
    WindowKind kind = WindowKind::Frame;
    // Set once the engine let go of the window; its procedure may still be on the stack and must then
    // leave the window alone.
    bool retired = false;
    Subclass subclass;

    // Frames.
    bool active = false;
    LRESULT hotPart = HTNOWHERE;
    LRESULT pressedPart = HTNOWHERE;  // a caption button held down, tracked with the mouse captured
    bool pressedInside = false;

    // Push buttons.
    bool mouseOver = false;
    bool focused = false;  // kept from WM_SETFOCUS and WM_KILLFOCUS: asking the system costs a trip to it
    // Set while the button is kept from drawing itself, during the system's handling of a message that
    // changes its state; the engine then shows the outcome once.
    bool drawingHeld = false;
    // What the screen shows of the button; none when that is unknown and the next paint must not be left out.
    std::optional<ButtonLook> shown;
};

// The skin in use; null while the system's look applies.
const AttachedSkin* CurrentSkin();

// True while the window is still drawn by the engine.
inline bool IsSkinned(const SkinnedWindow& window) { return !window.retired && CurrentSkin() != nullptr; }

// Attaches to the calling thread, or replaces the skin there. False when another thread holds the
// engine, or a hook cannot be set.
bool AttachEngine(HMODULE module, skin::Skin look);
// Returns the calling thread's windows to the system's look. Does nothing on any other thread.
void DetachEngine();
// When the DLL is loaded: an engine attached to no thread.
void StartEngine();
// Before the DLL goes: detaches on the engine's thread; on any other thread, where the windows cannot be
// given back their procedures, they are left to forward every message to them. Then the engine's own
// resources go.
void UnloadEngine();

// Hands a message on to the window's own procedure.
LRESULT CallNext(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

// The engine's record of a window it draws; null for any other window.
SkinnedWindow* FindSkinned(HWND hwnd);

// Whether the window is of the named class, letter case aside.
bool ClassIs(HWND hwnd, const char* name);

// A push button kept from drawing itself draws again, and shows the state it is in now. Runs before a window
// of the engine handles a notification, so that a click's handler never finds its button hidden or stale.
void ShowHeldButton(SkinnedWindow& window);
// A push button kept from drawing itself draws again, without being painted: for the windows the engine lets go.
void LetButtonDraw(SkinnedWindow& window);

// What each kind of window does with a message while the engine draws it. One subclass procedure
// calls them: it keeps retired windows alive while it runs, hands every message of a window that is
// no longer drawn straight on, and lets go of the window at WM_NCDESTROY. A handler that calls
// CallNext must check IsSkinned again afterwards: the nested messages may have detached the engine.
LRESULT FrameMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PushButtonMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditBoxMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LabelMessage(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
