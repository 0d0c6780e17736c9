// Pieces both windows share: the frame, centring, fonts, and the keys handled in the message loop.
#pragma once

#include <windows.h>

#include "core/win32/event_gate.h"
#include "core/win32/message_loop.h"
#include "core/win32/unique_handle.h"
#include "core/win32/wide_text.h"
#include "ui/dpi.h"

// A fixed single frame with caption, system menu, close and minimise buttons; no maximise box.
constexpr DWORD kFixedFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

// Left and top that centre a window of this outer size on the primary screen; a screen smaller than the
// window gives negative values, which are kept.
POINT CenteredOrigin(SIZE outer);

// A font by face name (one of the launcher's own texts) and character height (not cell height), with the
// settings the launcher uses.
UniqueFont MakeFont(std::string_view face, int characterHeight, int weight);

// A child control as the 96-DPI design gives it.
struct ControlDesign {
    int id;
    const wchar_t* className;
    const char* text;  // one of the launcher's own texts
    DWORD style, exStyle;
    Place place;
};

// Creates the visible control at its design place scaled to the DPI, with its font; null when it cannot be
// created.
HWND AddControl(HWND parent, const ControlDesign& design, UINT dpi, HFONT font);

// Puts an existing control at its design place scaled to the DPI, with its font, and redraws it.
void PlaceControl(HWND parent, const ControlDesign& design, UINT dpi, HFONT font);

// A window moved to a monitor of another scale takes the rectangle the system suggests.
void TakeSuggestedRect(HWND window, const RECT& suggested);

// An error message box with no owner window under the launcher's caption; returns when the user has closed
// it. The text is one of the launcher's own, or already UTF-16.
void ShowErrorBox(std::string_view ownText);
void ShowErrorBox(const std::wstring& text);

// Marks a top-level window as closed by Esc; the message filter below acts on it.
void CloseOnEscape(HWND window);

// The loop's keyboard filter: Esc without Ctrl, Shift or Alt closes the marked top-level window that holds
// the focus; Tab and Shift+Tab move between the tab-stop controls.
bool FilterWindowKeys(const MSG& message);

// Loading a window: first the events already waiting are delivered; then the window is built with events
// held back, and the messages that arrived meanwhile are processed without their events.
template <typename Build>
HWND LoadWindow(Build build) {
    ProcessPendingMessages();
    EventsHeldBack holdBack;
    HWND window = build();
    ProcessPendingMessages();
    return window;
}
