// Pieces both windows share: the frame, centring, fonts, and the keys handled in the message loop.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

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

// A font as designed at 96 DPI: a face name (one of the launcher's own texts), a character height (not cell
// height) and a weight. No face: the system's default GUI font.
struct FontDesign {
    const char* face = nullptr;
    int characterHeight = 0;
    int weight = FW_NORMAL;
};

// The font of a design that names a face, at a DPI, with the settings the launcher uses for every font it
// makes.
UniqueFont MakeFont(const FontDesign& design, UINT dpi);

// A child control as the 96-DPI design gives it.
struct ControlDesign {
    int id;
    const wchar_t* className;
    const char* text;  // one of the launcher's own texts
    DWORD style, exStyle;
    Place place;
    FontDesign font{};
};

// Creates the visible control at its design place scaled to the DPI, with its font; null when it cannot be
// created.
HWND AddControl(HWND parent, const ControlDesign& design, UINT dpi, HFONT font);

// A window's controls as designed at 96 DPI, laid out at the window's scale with fonts of that scale; the
// window's own font is the default GUI font. The fonts live as long as this, or until a new scale replaces
// them.
class DesignedControls {
public:
    explicit DesignedControls(std::span<const ControlDesign> designs) : designs_(designs) {}

    // Creates the controls at the window's DPI. A control that cannot be created is left out.
    void Create(HWND window, UINT dpi);
    // The window moved to a monitor of another scale: it takes the rectangle the system suggests, and the
    // controls move and take fonts of the new scale; the old fonts go once nothing uses them.
    void Rescale(HWND window, UINT dpi, const RECT& suggested);

private:
    // The fonts at one DPI: the GUI font, and each control's own where its design names one.
    struct Fonts {
        UniqueFont gui;
        std::vector<UniqueFont> own;
        HFONT For(std::size_t control) const { return own[control] ? own[control].get() : gui.get(); }
    };
    Fonts FontsAt(UINT dpi) const;

    std::span<const ControlDesign> designs_;
    Fonts fonts_;
};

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
