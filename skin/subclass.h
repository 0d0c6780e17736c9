// Window subclassing without the common controls library. Every subclassed window gets a few bytes of
// code of its own as its window procedure: while the engine draws the window they call the engine's
// procedure with the window's record in place of its handle; once the engine lets go they hand every
// message straight to the procedure that was there before. So a window that was subclassed again after
// us keeps its whole chain, whatever the order of removal, and keeps working after this DLL is unloaded.
#pragma once

#include <windows.h>

struct SkinnedWindow;

using RecordProcedure = LRESULT(CALLBACK*)(SkinnedWindow* record, UINT message, WPARAM wParam, LPARAM lParam);

struct Subclass {
    void* entry = nullptr;       // the window's own code, its procedure while we are installed
    WNDPROC previous = nullptr;  // the procedure before ours
    // Installed, and called on, in the window's own character set, so that no text passes through the
    // ANSI code page on its way.
    bool unicode = false;
};

// Puts `procedure` in front of the window's procedure. False when the window cannot be subclassed (it
// belongs to another process) or there is no memory for its code.
bool InstallSubclass(HWND hwnd, SkinnedWindow* record, RecordProcedure procedure, Subclass& subclass);
// Gives the previous procedure back when ours is still the window's; when another was put over ours, the
// window's code forwards to the previous procedure from now on, and stays.
void RemoveSubclass(HWND hwnd, Subclass& subclass);
// Lets go without asking the window (it may belong to another thread): the window's code forwards to the
// previous procedure from now on.
void AbandonSubclass(Subclass& subclass);
LRESULT CallPrevious(const Subclass& subclass, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Frees the code pages that no window uses any more. Pages with code that still forwards stay.
void ReleaseUnusedCode();
