// The engine's record of each window it draws, and what each kind of window draws with: the skin in use, the
// window's own procedure, the engine's other windows. Everything here runs on the engine's one thread, so
// nothing needs a lock.
#pragma once

#include <windows.h>

#include <new>
#include <span>
#include <type_traits>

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
    // Room for the state the window's kind keeps (see KindState).
    alignas(void*) unsigned char kindState[4 * sizeof(void*)]{};
};

// Each kind of window keeps its state in a type of its own files, in the room its windows' records have for
// it: built when the engine takes a window on, dropped with the record, so without a destructor.
template <typename State>
constexpr bool kFitsKindState =
    sizeof(State) <= sizeof(SkinnedWindow::kindState) &&
    alignof(State) <= alignof(SkinnedWindow) && std::is_trivially_destructible_v<State>;

template <typename State>
State& BuildKindState(SkinnedWindow& window) {
    static_assert(kFitsKindState<State>);
    return *new (window.kindState) State{};
}

template <typename State>
State& KindState(SkinnedWindow& window) {
    static_assert(kFitsKindState<State>);
    return *std::launder(reinterpret_cast<State*>(window.kindState));
}

// The skin in use; null while the system's look applies.
const AttachedSkin* CurrentSkin();
// Set by the engine when it attaches a skin, and to null when it detaches.
void SetCurrentSkin(const AttachedSkin* skin);

// True while the window is still drawn by the engine.
inline bool IsSkinned(const SkinnedWindow& window) { return !window.retired && CurrentSkin() != nullptr; }

// Hands a message on to the window's own procedure. A handler that calls it must check IsSkinned again
// afterwards: the nested messages may have detached the engine.
LRESULT CallNext(SkinnedWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

// The engine's records, a fixed table: those in use and those free.
std::span<SkinnedWindow> AllRecords();

// The engine's record of a window it draws; null for any other window.
SkinnedWindow* FindSkinned(HWND hwnd);

// Whether the window is of the named class, letter case aside.
bool ClassIs(HWND hwnd, const char* name);

// Has the window drawn again whole: its frame, its client area and every window in it.
void RedrawWhole(HWND hwnd);

// What frames and labels answer to WM_ERASEBKGND: the client area in the skin's background.
LRESULT FillClientWithBackground(HWND hwnd, HDC dc);
